import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_shoulder_press',
  areas: ['shoulders'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['delts'], extra: ['serratus'] },
  text: {
    en: {
      name: 'Dumbbell shoulder press',
      aliases: ['DB shoulder press', 'Dumbbell overhead press', 'Standing dumbbell press', 'Dumbbell military press'],
      short: 'Press two dumbbells from shoulder height straight overhead and lower them slowly, 10 to 12 times.',
      setup:
        'Stand with your feet hip-width apart and your knees soft. Hold a dumbbell in each hand at shoulder height, palms facing forward or towards each other, elbows under your wrists. Start light: dumbbells you could lift 20 times with good form.',
      steps: [
        'Brace your abs and squeeze your buttocks lightly so that your lower back does not arch.',
        'Press the dumbbells up until your arms are straight, passing close to your ears.',
        'Finish with the dumbbells over your shoulders, arms straight but elbows not locked hard.',
        'Lower them slowly, over 2 to 3 seconds, back to shoulder height.',
        'Do 10 to 12 repetitions; stop if your shoulders or lower back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you press up and breathe in as you lower.',
      mistakes: [
        'Arching the lower back and leaning back to push the weight up, which strains the lower back.',
        'Pushing the head forward.',
        'Letting the elbows drift back behind the body.',
        'Dropping the dumbbells quickly to the shoulders.',
      ],
    },
    ru: {
      name: 'Жим гантелей стоя',
      aliases: ['Жим гантелей над головой', 'Армейский жим с гантелями', 'Жим гантелей вверх'],
      short: 'Выжмите гантели от плеч вертикально вверх и медленно опустите — 10–12 раз.',
      setup:
        'Встаньте, стопы на ширине таза, колени не зажаты. Гантели у плеч, ладони смотрят вперёд или друг на друга, локти под запястьями. Начните с лёгких гантелей — таких, которые вы подняли бы 20 раз без потери техники.',
      steps: [
        'Напрягите пресс и слегка ягодицы, чтобы поясница не прогибалась.',
        'Выжмите гантели вверх до прямых рук; руки проходят рядом с ушами.',
        'Наверху гантели над плечами, руки прямые, но локти не зажаты в замок.',
        'Медленно, за 2–3 секунды, опустите гантели к плечам.',
        'Сделайте 10–12 повторений. При боли в плечах или пояснице и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на жиме, вдох — при опускании.',
      mistakes: [
        'Корпус отклоняется назад, чтобы дожать вес, поясница прогибается — так она перегружается.',
        'Голова подаётся вперёд.',
        'Локти уходят назад за линию корпуса.',
        'Гантели резко падают к плечам.',
      ],
    },
  },
} satisfies CatalogRecord;
