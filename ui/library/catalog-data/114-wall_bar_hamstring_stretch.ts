import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'wall_bar_hamstring_stretch',
  areas: ['legs'],
  kinds: ['stretch'],
  equipment: ['wall_bars'],
  muscles: { view: 'back', type: 'stretch', main: ['hamstrings'], extra: ['calves'] },
  text: {
    en: {
      name: 'Wall bar hamstring stretch',
      aliases: ['Stall bar hamstring stretch', 'Hamstring stretch on wall bars', 'Swedish ladder hamstring stretch'],
      short: 'Rest one heel on a rung and lean forward with a straight back for 15 to 20 seconds per leg.',
      setup:
        'Face the wall bars and rest one heel on a rung at hip height or lower, leg straight and toes up. The standing foot points forward, knee soft. Hold a rung at chest height.',
      steps: [
        'Lengthen your back and lift your chest, keeping your hips square to the bars.',
        'Lean forward from the hips towards the raised leg with a straight back until you feel a stretch along the back of the thigh.',
        'For more stretch in the calf, draw the toes of the raised foot towards you.',
        'Hold for 15 to 20 seconds without bouncing, then switch legs.',
        'Choose a lower rung if you feel pulling behind the knee or tingling down the leg. Stop if your back or knee hurts or you feel dizzy.',
      ],
      breathing: 'Breathe slowly; with each breath out, let the stretch deepen a little.',
      mistakes: [
        'Rounding the back to reach further.',
        'Bouncing into the stretch.',
        'Resting the heel so high that the pelvis tucks under and the back rounds.',
        'Turning the hips away from the bars.',
      ],
    },
    ru: {
      name: 'Растяжка ноги на шведской стенке',
      aliases: ['Нога на шведской стенке', 'Наклон к ноге на шведской стенке', 'Растяжка бицепса бедра у стенки'],
      short: 'Положите пятку на перекладину и наклонитесь вперёд с прямой спиной — по 15–20 секунд на ногу.',
      setup:
        'Встаньте лицом к шведской стенке, положите пятку на перекладину на уровне таза или ниже: нога прямая, носок вверх. Опорная стопа смотрит вперёд, колено не зажато. Держитесь за перекладину на уровне груди.',
      steps: [
        'Вытяните спину и раскройте грудь; таз развёрнут прямо к стенке.',
        'Отведите таз назад и наклонитесь с прямой спиной к поднятой ноге, пока не почувствуете растяжение по задней поверхности бедра.',
        'Чтобы сильнее растянуть икру, потяните носок поднятой ноги на себя.',
        'Задержитесь на 15–20 секунд без пружинящих движений, затем смените ногу.',
        'Если тянет под коленом или покалывает по ноге, возьмите перекладину ниже. При боли в спине или колене и при головокружении остановитесь.',
      ],
      breathing: 'Дышите медленно; на каждом выдохе чуть углубляйте растяжку.',
      mistakes: [
        'Спина округляется, чтобы дотянуться дальше.',
        'Пружинящие движения в растяжке.',
        'Пятка стоит так высоко, что таз подворачивается и спина округляется.',
        'Таз разворачивается в сторону от стенки.',
      ],
    },
  },
} satisfies CatalogRecord;
