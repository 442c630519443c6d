import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_biceps_curl',
  areas: ['arms'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'front', main: ['biceps'], extra: ['forearms'] },
  text: {
    en: {
      name: 'Band biceps curl',
      aliases: ['Banded biceps curl', 'Resistance band curl', 'Band curl'],
      short: 'Stand on a band and curl the ends up to your shoulders 12 to 15 times, elbows at your sides.',
      setup:
        'Stand on the middle of a band with your feet hip-width apart. Hold one end in each hand, arms straight by your sides and palms facing forward.',
      steps: [
        'Keep your elbows lightly against your sides and your shoulders down.',
        'Bend your elbows to bring your hands up towards your shoulders.',
        'Squeeze your biceps at the top for a second.',
        'Lower your hands slowly, over 2 to 3 seconds, until your arms are straight.',
        'Do 12 to 15 curls.',
      ],
      breathing: 'Breathe out as you curl up and breathe in as you lower.',
      mistakes: [
        'Moving the elbows forward or away from the body.',
        'Swinging the body to help the arms.',
        'Bending the wrists back.',
        'Dropping the hands quickly instead of lowering them.',
      ],
    },
    ru: {
      name: 'Сгибание рук с резинкой',
      aliases: ['Подъём на бицепс с резинкой', 'Сгибания рук с эспандером', 'Бицепс с резинкой'],
      short: 'Встаньте на резинку и 12–15 раз согните руки, поднимая кисти к плечам; локти у боков.',
      setup:
        'Встаньте на середину резинки, стопы на ширине таза. Концы держите в руках, руки выпрямлены вдоль тела, ладони смотрят вперёд.',
      steps: [
        'Локти слегка прижаты к бокам, плечи опущены.',
        'Согните руки в локтях, поднимая кисти к плечам.',
        'Наверху задержитесь на секунду, напрягая бицепс.',
        'Медленно, за 2–3 секунды, опустите кисти до полного выпрямления рук.',
        'Сделайте 12–15 повторений.',
      ],
      breathing: 'Выдох — на подъёме, вдох — на опускании.',
      mistakes: [
        'Локти уходят вперёд или отходят от корпуса.',
        'Корпус раскачивается, помогая рукам.',
        'Запястья загибаются назад.',
        'Руки падают вниз вместо медленного опускания.',
      ],
    },
  },
} satisfies CatalogRecord;
