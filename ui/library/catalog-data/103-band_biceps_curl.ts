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
      short: 'Stand on a band and curl the ends up to your shoulders 10 to 12 times, elbows at your sides.',
      setup:
        'Stand on the middle of a band with your feet hip-width apart. Hold one end in each hand, arms straight by your sides and palms facing forward. Choose a band light enough for smooth repetitions.',
      steps: [
        'Keep your elbows lightly against your sides and your shoulders down.',
        'Bend your elbows to bring your hands up towards your shoulders.',
        'Squeeze your biceps at the top for a second.',
        'Lower your hands slowly, over 2 to 3 seconds, until your arms are straight.',
        'Do 10 to 12 curls. Stop if your elbows or wrists hurt or you feel dizzy.',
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
      short: 'Встаньте на резинку и 10–12 раз согните руки, поднимая кисти к плечам; локти у боков.',
      setup:
        'Встаньте на середину резинки, стопы на ширине таза. Концы держите в руках, руки выпрямлены вдоль тела, ладони смотрят вперёд. Возьмите лёгкую резинку, с которой все повторения идут плавно.',
      steps: [
        'Локти слегка прижаты к бокам, плечи опущены.',
        'Согните руки в локтях, поднимая кисти к плечам.',
        'Наверху задержитесь на секунду, напрягая бицепс.',
        'Медленно, за 2–3 секунды, опустите кисти до полного выпрямления рук.',
        'Сделайте 10–12 повторений. При боли в локтях или запястьях и при головокружении остановитесь.',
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
