import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'calf_raises',
  areas: ['legs'],
  kinds: ['gymnastics', 'warmup'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['calves'], extra: ['achilles'] },
  text: {
    en: {
      name: 'Calf raises',
      aliases: ['Heel raises', 'Standing calf raises', 'Tiptoe raises'],
      short: 'Rise onto the balls of your feet, pause at the top, then lower your heels slowly.',
      setup:
        'Stand with your feet hip-width apart and your toes pointing forward. Rest your fingertips on a desk, a chair back or a wall for balance.',
      steps: [
        'Press through the balls of your feet and lift your heels as high as you can.',
        'Keep your weight over the big and second toes so that your ankles do not roll outwards.',
        'Pause at the top for a second.',
        'Lower your heels slowly, over 2 to 3 seconds, until they touch the floor.',
        'Do 15 raises.',
      ],
      breathing: 'Breathe out as you rise and breathe in as you lower.',
      mistakes: [
        'Dropping the heels quickly or bouncing.',
        'Rolling the ankles outwards onto the little toes.',
        'Bending the knees or leaning forward instead of rising straight up.',
        'Lifting the heels only a little.',
      ],
    },
    ru: {
      name: 'Подъёмы на носки',
      aliases: ['Подъём на носки стоя', 'Подъём на цыпочки', 'Подъёмы пяток'],
      short: 'Поднимитесь на носки, задержитесь наверху и медленно опустите пятки.',
      setup:
        'Встаньте, стопы на ширине таза, носки смотрят вперёд. Для равновесия слегка обопритесь пальцами о стол, спинку стула или стену.',
      steps: [
        'Оттолкнитесь передней частью стопы и поднимите пятки как можно выше.',
        'Вес держите над большим и вторым пальцами, чтобы голеностоп не заваливался наружу.',
        'Задержитесь наверху на секунду.',
        'Медленно, за 2–3 секунды, опустите пятки до пола.',
        'Сделайте 15 подъёмов.',
      ],
      breathing: 'Выдох — на подъёме, вдох — при опускании.',
      mistakes: [
        'Пятки резко падают вниз или движение идёт с пружиной.',
        'Стопы заваливаются наружу, на мизинцы.',
        'Колени сгибаются или корпус наклоняется вперёд вместо подъёма строго вверх.',
        'Пятки отрываются от пола совсем немного.',
      ],
    },
  },
} satisfies CatalogRecord;
