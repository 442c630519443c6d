import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'quad_stretch',
  areas: ['legs'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'front', type: 'stretch', main: ['quads'], extra: ['hips'] },
  text: {
    en: {
      name: 'Standing quad stretch',
      aliases: ['Quad stretch', 'Quadriceps stretch', 'Standing thigh stretch'],
      short: 'Holding a desk for balance, draw one heel towards your buttock and hold for 15 to 20 seconds per leg.',
      setup:
        'Stand tall next to a desk, chair back or wall and rest one hand on it for balance. Keep your feet hip-width apart and the knee of your standing leg soft.',
      steps: [
        'Bend your right knee and take hold of your right ankle or trouser leg behind you with your right hand.',
        'Draw the heel gently towards your buttock, keeping your knees close together and the bent knee pointing at the floor.',
        'Tuck your tailbone slightly under and squeeze your right buttock until you feel a stretch along the front of the thigh.',
        'Hold for 15 to 20 seconds, standing upright.',
        'Lower the foot slowly and stretch the other leg the same way.',
      ],
      breathing: 'Breathe slowly and evenly while you hold the stretch.',
      mistakes: [
        'Arching the lower back and tipping the pelvis forward.',
        'Letting the bent knee drift out to the side or forward.',
        'Yanking the heel hard against the buttock, which strains the knee.',
        'Leaning the upper body forward.',
      ],
    },
    ru: {
      name: 'Растяжка передней поверхности бедра стоя',
      aliases: ['Растяжка квадрицепса', 'Растяжка квадрицепса стоя', 'Растяжка передней части бедра'],
      short: 'Держась за стол, подтяните пятку к ягодице и задержитесь на 15–20 секунд на каждую ногу.',
      setup:
        'Встаньте прямо рядом со столом, спинкой стула или стеной и обопритесь на неё одной рукой. Стопы на ширине таза, колено опорной ноги не зажато.',
      steps: [
        'Согните правую ногу и возьмитесь правой рукой за голеностоп или штанину за спиной.',
        'Мягко подтяните пятку к ягодице: колени рядом, согнутое колено смотрит в пол.',
        'Слегка подкрутите таз, направив копчик вниз, и напрягите правую ягодицу — растяжение почувствуется по передней поверхности бедра.',
        'Задержитесь на 15–20 секунд, корпус прямой.',
        'Медленно опустите ногу и так же растяните другую.',
      ],
      breathing: 'Дышите медленно и ровно, пока держите растяжку.',
      mistakes: [
        'Поясница прогибается, таз заваливается вперёд.',
        'Согнутое колено уходит в сторону или вперёд.',
        'Пятка с силой притягивается к ягодице, и колено перегружается.',
        'Корпус наклоняется вперёд.',
      ],
    },
  },
} satisfies CatalogRecord;
