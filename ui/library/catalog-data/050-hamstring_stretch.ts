import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'hamstring_stretch',
  areas: ['legs'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'stretch', main: ['hamstrings'], extra: ['calves'] },
  text: {
    en: {
      name: 'Standing hamstring stretch',
      aliases: ['Hamstring stretch', 'Heel-forward hamstring stretch', 'Back-of-thigh stretch'],
      short: 'Rest one heel forward, toes up, and hinge at the hips to stretch the back of the thigh; 15 to 20 seconds per leg.',
      setup:
        'Stand tall with your feet hip-width apart, near a desk or wall you can touch for balance. Place your right foot about half a step forward, resting on its heel with the toes pointing up.',
      steps: [
        'Bend your left knee slightly and rest your hands on your left thigh.',
        'Keeping your back long, hinge forward at the hips as if bowing, pushing your hips back.',
        'Stop when you feel a gentle stretch along the back of your right thigh and into your calf.',
        'Hold for 15 to 20 seconds without bouncing.',
        'Come up slowly and stretch the other leg the same way.',
      ],
      breathing: 'Breathe slowly and evenly; with each breath out, let the stretch ease a little deeper.',
      mistakes: [
        'Rounding the back to reach further down.',
        'Locking the knee of the front leg hard.',
        'Bouncing to go deeper.',
        'Pulling into sharp or burning pain, or into tingling down the leg.',
      ],
    },
    ru: {
      name: 'Растяжка задней поверхности бедра стоя',
      aliases: ['Растяжка бицепса бедра', 'Растяжка подколенных сухожилий', 'Наклон к ноге на пятке'],
      short: 'Выставьте ногу на пятку и наклонитесь с прямой спиной — по 15–20 секунд на каждую ногу.',
      setup:
        'Встаньте прямо, стопы на ширине таза, рядом со столом или стеной, чтобы держать равновесие. Выставьте правую ногу на полшага вперёд на пятку, носок тяните на себя.',
      steps: [
        'Слегка согните левое колено и положите ладони на левое бедро.',
        'Сохраняя спину прямой, отведите таз назад и наклонитесь вперёд, как в поклоне.',
        'Остановитесь, когда почувствуете лёгкое растяжение по задней поверхности правого бедра и в икре.',
        'Задержитесь на 15–20 секунд без пружинящих движений.',
        'Медленно выпрямитесь и так же растяните другую ногу.',
      ],
      breathing: 'Дышите медленно и ровно; с каждым выдохом чуть глубже уходите в растяжку.',
      mistakes: [
        'Спина округляется, чтобы наклониться ниже.',
        'Колено передней ноги жёстко зажато в замок.',
        'Пружинящие движения, чтобы наклониться глубже.',
        'Растяжка доводится до резкой или жгучей боли либо до покалывания в ноге.',
      ],
    },
  },
} satisfies CatalogRecord;
