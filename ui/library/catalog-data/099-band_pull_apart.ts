import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_pull_apart',
  areas: ['shoulders', 'back'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['delts', 'traps'] },
  text: {
    en: {
      name: 'Band pull-apart',
      aliases: ['Banded pull-apart', 'Resistance band pull-apart', 'Band pull apart'],
      short: 'Hold a band at shoulder height with straight arms and pull it apart to your chest 10 to 12 times.',
      setup:
        'Stand tall with your feet hip-width apart. Hold a light band in front of you at shoulder height, hands shoulder-width apart and palms down, arms straight but not locked.',
      steps: [
        'Draw your shoulders down, away from your ears.',
        'Pull the band apart by moving your hands out to the sides until it touches your chest, squeezing your shoulder blades together.',
        'Pause for a second and feel the backs of your shoulders and your upper back working.',
        'Bring your hands slowly back to the front, keeping the band taut.',
        'Do 10 to 12 repetitions. Stop if your shoulders hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you pull the band apart and breathe in as you bring your hands back.',
      mistakes: [
        'Bending the elbows to make it easier.',
        'Shrugging the shoulders up.',
        'Arching the lower back and pushing the ribs forward.',
        'Letting the band snap back.',
      ],
    },
    ru: {
      name: 'Разведение резинки перед грудью',
      aliases: ['Растягивание резинки перед собой', 'Пул-апарт с резинкой', 'Разведение эспандера в стороны'],
      short: 'Держа резинку прямыми руками на уровне плеч, 10–12 раз растяните её до груди.',
      setup:
        'Встаньте прямо, стопы на ширине таза. Возьмите лёгкую резинку хватом сверху на ширине плеч и вытяните руки перед собой на уровне плеч; локти не зажаты.',
      steps: [
        'Опустите плечи, уведите их от ушей.',
        'Разведите руки в стороны, растягивая резинку, пока она не коснётся груди; лопатки сводятся.',
        'Задержитесь на секунду — работают задние дельты и верх спины.',
        'Медленно верните руки вперёд, не ослабляя натяжения.',
        'Сделайте 10–12 повторений. При боли в плечах и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — при разведении рук, вдох — при возвращении.',
      mistakes: [
        'Локти сгибаются, чтобы облегчить движение.',
        'Плечи поднимаются к ушам.',
        'Поясница прогибается, рёбра выталкиваются вперёд.',
        'Резинка резко возвращает руки.',
      ],
    },
  },
} satisfies CatalogRecord;
