import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'sumo_squats',
  areas: ['legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['adductors', 'quads'], extra: ['abs'] },
  text: {
    en: {
      name: 'Sumo squats',
      aliases: ['Wide-stance squats', 'Plié squats', 'Wide squats'],
      short: 'With your feet wide and toes turned out, squat straight down between your heels; 12 to 15 times.',
      setup:
        'Stand with your feet about twice shoulder-width apart and your toes turned out at about 45 degrees. Clasp your hands in front of your chest. Keep your chest up and your back straight.',
      steps: [
        'Bend your knees and lower your hips straight down, keeping your torso upright.',
        'Push your knees out so that they track over your toes.',
        'Go down until your thighs are about parallel to the floor, or as far as your hips and knees allow, feeling your inner thighs work.',
        'Press through your heels to stand up, squeezing your glutes at the top.',
        'Do 12 to 15 squats. Narrow your stance or squat less deeply if your knees or groin hurt.',
      ],
      breathing: 'Breathe in as you lower and breathe out as you stand up.',
      mistakes: [
        'Letting the knees cave inwards, which strains the knee ligaments.',
        'Leaning far forward instead of staying upright.',
        'Lifting the heels.',
        'Pointing the knees forward while the toes point out.',
      ],
    },
    ru: {
      name: 'Приседания сумо',
      aliases: ['Плие', 'Приседания плие', 'Широкие приседания', 'Приседания с широкой постановкой ног'],
      short: 'Поставьте стопы широко, носки наружу, и приседайте строго вниз между пятками — 12–15 раз.',
      setup:
        'Встаньте, стопы примерно в два раза шире плеч, носки развёрнуты наружу примерно на 45°. Кисти сцеплены перед грудью, грудь раскрыта, спина прямая.',
      steps: [
        'Согните колени и опускайте таз строго вниз, сохраняя корпус вертикальным.',
        'Разводите колени в стороны, чтобы они шли по линии носков.',
        'Опуститесь до параллели бёдер с полом или насколько позволяют тазобедренные и коленные суставы — работает внутренняя поверхность бедра.',
        'Упираясь пятками, встаньте и наверху напрягите ягодицы.',
        'Сделайте 12–15 приседаний. При боли в коленях или паху поставьте стопы уже или приседайте менее глубоко.',
      ],
      breathing: 'Вдох — при опускании, выдох — при подъёме.',
      mistakes: [
        'Колени заваливаются внутрь — так перегружаются связки колена.',
        'Корпус сильно наклоняется вперёд.',
        'Пятки отрываются от пола.',
        'Носки смотрят в стороны, а колени — вперёд.',
      ],
    },
  },
} satisfies CatalogRecord;
