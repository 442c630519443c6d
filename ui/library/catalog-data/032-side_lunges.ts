import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'side_lunges',
  areas: ['legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['adductors', 'quads'], extra: ['hips'] },
  text: {
    en: {
      name: 'Side lunges',
      aliases: ['Lateral lunges', 'Side-to-side lunges', 'Lateral squats'],
      short: 'Step wide to one side and sit back onto that leg, keeping the other straight; 8 times to each side.',
      setup:
        'Stand with your feet together and your hands clasped in front of your chest. Clear about a metre of space to each side.',
      steps: [
        'Take a wide step to the right, toes pointing forward or slightly out.',
        'Push your hips back and bend your right knee, keeping the left leg straight and both feet flat on the floor.',
        'Lower until you feel a stretch along the inside of your left thigh, back straight and right knee over the right foot.',
        'Push off the right foot to return to the start.',
        'Do 8 lunges to each side, alternating or one side at a time. Take a narrower step and a shallower lunge if the knee or groin hurts.',
      ],
      breathing: 'Breathe in as you step and lower, and breathe out as you push back.',
      mistakes: [
        'Letting the bent knee cave inwards or shoot far past the toes.',
        'Lifting the heel of the bent leg.',
        'Rounding the back and looking down.',
        'Bending the straight leg, so that the inner thigh does not stretch.',
      ],
    },
    ru: {
      name: 'Боковые выпады',
      aliases: ['Выпады в сторону', 'Латеральные выпады', 'Приседания с переносом веса в сторону'],
      short: 'Широко шагните в сторону и сядьте на эту ногу, вторая остаётся прямой, — по 8 раз в каждую сторону.',
      setup:
        'Встаньте, стопы вместе, кисти сцеплены перед грудью. Освободите около метра по сторонам.',
      steps: [
        'Широко шагните вправо; носки смотрят вперёд или слегка наружу.',
        'Отведите таз назад и согните правое колено; левая нога прямая, обе стопы полностью на полу.',
        'Опуститесь, пока не почувствуете растяжение по внутренней поверхности левого бедра; спина прямая, правое колено над стопой.',
        'Оттолкнитесь правой ногой и вернитесь в исходное положение.',
        'Сделайте по 8 выпадов в каждую сторону — поочерёдно или сначала в одну. При боли в колене или паху шагайте уже и опускайтесь не так глубоко.',
      ],
      breathing: 'Вдох — на шаге и опускании, выдох — когда отталкиваетесь обратно.',
      mistakes: [
        'Согнутое колено заваливается внутрь или уходит далеко за носок.',
        'Пятка опорной ноги отрывается от пола.',
        'Спина округляется, взгляд в пол.',
        'Прямая нога сгибается, и внутренняя поверхность бедра не растягивается.',
      ],
    },
  },
} satisfies CatalogRecord;
