import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'seated_pelvic_tilt',
  areas: ['core', 'back'],
  kinds: ['warmup'],
  equipment: ['furniture'],
  muscles: { view: 'front', type: 'mobility', extra: ['abs', 'hips'], joints: ['hips', 'spine'] },
  text: {
    en: {
      name: 'Seated pelvic tilts',
      aliases: ['Chair pelvic tilts', 'Seated pelvic rocks', 'Sitting pelvic tilt'],
      short: 'Sitting on a chair, slowly rock your pelvis forward and back 10 to 15 times.',
      setup:
        'Sit near the front edge of a stable chair with your feet flat on the floor, hip-width apart, and your knees above your ankles. Rest your hands on your thighs and sit tall.',
      steps: [
        'Roll your pelvis forward so that your lower back arches gently and you sit on the front of your sitting bones.',
        'Roll your pelvis back so that your lower back rounds and you sit on the back of your sitting bones, drawing your stomach in.',
        'Keep your shoulders and head quiet over your hips; the movement comes from the pelvis.',
        'Rock slowly back and forth 10 to 15 times, then settle in the middle, sitting tall.',
      ],
      breathing: 'Breathe in as you roll forward and breathe out as you roll back.',
      mistakes: [
        'Rocking the shoulders and head instead of the pelvis.',
        'Forcing the ends of the range.',
        'Lifting the feet or pushing with the legs.',
        'Holding the breath.',
      ],
    },
    ru: {
      name: 'Наклоны таза сидя',
      aliases: ['Покачивание таза на стуле', 'Перекаты таза сидя', 'Подкручивание таза сидя'],
      short: 'Сидя на стуле, медленно покачивайте таз вперёд и назад — 10–15 раз.',
      setup:
        'Сядьте ближе к переднему краю устойчивого стула, стопы на полу на ширине таза, колени над щиколотками. Руки на бёдрах, спина прямая.',
      steps: [
        'Наклоните таз вперёд: поясница мягко прогибается, вы садитесь на передний край седалищных костей.',
        'Наклоните таз назад: поясница округляется, живот подтягивается, вы перекатываетесь на задний край седалищных костей.',
        'Плечи и голова спокойно остаются над тазом — двигается только таз.',
        'Медленно покачивайтесь вперёд-назад 10–15 раз, затем остановитесь в середине и сядьте прямо.',
      ],
      breathing: 'Вдох — таз уходит вперёд, выдох — назад.',
      mistakes: [
        'Раскачиваются плечи и голова, а не таз.',
        'Крайние положения доводятся через силу.',
        'Стопы отрываются от пола или помогают ноги.',
        'Дыхание задерживается.',
      ],
    },
  },
} satisfies CatalogRecord;
