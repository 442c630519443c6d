import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_biceps_curl',
  areas: ['arms'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['biceps'], extra: ['forearms'] },
  text: {
    en: {
      name: 'Dumbbell biceps curl',
      aliases: ['DB curl', 'Dumbbell curl', 'Standing dumbbell curl', 'Bicep curl with dumbbells'],
      short:
        'With your elbows at your sides, curl the dumbbells up to your shoulders and lower slowly, 10 to 12 times.',
      setup:
        'Stand with your feet hip-width apart and your knees soft. Hold a dumbbell in each hand, arms straight at your sides, palms facing forward. Keep your shoulders down and back. Start light: dumbbells you could lift 20 times with good form.',
      steps: [
        'Keep your elbows close to your sides throughout.',
        'Bend your elbows and curl the dumbbells up towards your shoulders, keeping your wrists straight.',
        'Squeeze your biceps at the top for a second without letting your elbows drift forward.',
        'Lower the dumbbells slowly, over 2 to 3 seconds, until your arms are straight again.',
        'Do 10 to 12 repetitions; take lighter dumbbells if you have to swing to lift them. Stop if your elbows, shoulders or back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you curl and breathe in as you lower.',
      mistakes: [
        'Swinging the body to throw the weight up.',
        'Elbows moving forward or away from the sides.',
        'Bending the wrists back or curling them in, which strains the wrist.',
        'Lowering only halfway.',
      ],
    },
    ru: {
      name: 'Сгибание рук с гантелями на бицепс',
      aliases: ['Подъём гантелей на бицепс', 'Сгибание рук с гантелями стоя', 'Бицепс с гантелями'],
      short: 'Прижав локти к корпусу, согните руки с гантелями к плечам и медленно опустите — 10–12 раз.',
      setup:
        'Встаньте, стопы на ширине таза, колени не зажаты. Гантели в прямых руках вдоль тела, ладони смотрят вперёд. Плечи опущены и отведены назад. Начните с лёгких гантелей — таких, которые вы подняли бы 20 раз без потери техники.',
      steps: [
        'Локти всё время прижаты к бокам.',
        'Согните руки и поднимите гантели к плечам; запястья прямые.',
        'Наверху на секунду напрягите бицепс, не выводя локти вперёд.',
        'Медленно, за 2–3 секунды, опустите гантели до прямых рук.',
        'Сделайте 10–12 повторений. Если без раскачки не получается, возьмите гантели полегче. При боли в локтях, плечах или спине и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на подъёме, вдох — при опускании.',
      mistakes: [
        'Корпус раскачивается, вес забрасывается рывком.',
        'Локти уходят вперёд или отходят от корпуса.',
        'Запястья заламываются назад или подгибаются — так перегружаются связки запястья.',
        'Руки опускаются только до половины.',
      ],
    },
  },
} satisfies CatalogRecord;
