import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'squats',
  areas: ['legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors', 'abs'] },
  text: {
    en: {
      name: 'Bodyweight squats',
      aliases: ['Squats', 'Air squats'],
      short: 'Sit your hips back and down as if onto a chair, then stand up again; 12 to 15 times.',
      setup:
        'Stand with your feet shoulder-width apart and your toes turned out slightly. Hold your arms out in front or cross them over your chest. Keep your back straight and your weight spread over the whole foot.',
      steps: [
        'Push your hips back and bend your knees, as if sitting down onto a chair behind you.',
        'Lower yourself until your thighs are about parallel to the floor, or as low as you can go with your heels down and your back straight.',
        'Let your knees travel in line with your toes, not inwards.',
        'Press through your whole foot to stand up, squeezing your glutes at the top without locking your knees.',
        'Do 12 to 15 squats at a steady pace. Squat less deeply if your knees hurt.',
      ],
      breathing: 'Breathe in as you lower and breathe out as you stand up.',
      mistakes: [
        'Letting the knees cave inwards, which strains the knee ligaments.',
        'Lifting the heels off the floor.',
        'Rounding the back or dropping the chest towards the knees.',
        'Dropping fast into the bottom and bouncing out of it.',
      ],
    },
    ru: {
      name: 'Приседания',
      aliases: ['Приседания без веса', 'Приседания с собственным весом', 'Классические приседания'],
      short: 'Отводите таз назад и вниз, будто садитесь на стул, и вставайте — 12–15 раз.',
      setup:
        'Встаньте, стопы на ширине плеч, носки слегка развёрнуты наружу. Руки вытяните перед собой или скрестите на груди. Спина прямая, вес распределён по всей стопе.',
      steps: [
        'Отведите таз назад и согните колени, будто садитесь на стул позади себя.',
        'Опуститесь до параллели бёдер с полом или настолько, насколько получается без отрыва пяток и с прямой спиной.',
        'Колени идут по линии носков и не заваливаются внутрь.',
        'Оттолкнитесь всей стопой и встаньте; наверху напрягите ягодицы, но не выпрямляйте колени в замок.',
        'Сделайте 12–15 приседаний в ровном темпе. При боли в коленях приседайте менее глубоко.',
      ],
      breathing: 'Вдох — при опускании, выдох — при подъёме.',
      mistakes: [
        'Колени сводятся внутрь — так перегружаются связки колена.',
        'Пятки отрываются от пола.',
        'Спина округляется, грудь падает к коленям.',
        'Резкий провал вниз и отскок из нижней точки.',
      ],
    },
  },
} satisfies CatalogRecord;
