import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_overhead_extension',
  areas: ['arms'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['triceps'], extra: ['delts'] },
  text: {
    en: {
      name: 'Dumbbell overhead triceps extension',
      aliases: [
        'DB overhead extension',
        'Overhead triceps extension',
        'Dumbbell French press',
        'Standing French press',
      ],
      short:
        'Hold a dumbbell overhead with both hands, lower it behind your head and straighten your arms, 10 to 12 times.',
      setup:
        'Stand with your feet hip-width apart and your knees soft. Hold one dumbbell with both hands under its top end and press it straight overhead, elbows close to your head. Start light: a dumbbell you could lift 20 times with good form.',
      steps: [
        'Brace your abs and keep your ribs down so that your lower back does not arch.',
        'Bend your elbows and lower the dumbbell slowly behind your head, keeping your upper arms still and close to your ears.',
        'Go down only as far as your shoulders and elbows allow comfortably.',
        'Straighten your arms to raise the dumbbell overhead again, squeezing the backs of your arms.',
        'Do 10 to 12 repetitions; take a lighter dumbbell if your elbows or shoulders ache, and stop if they hurt or you feel dizzy.',
      ],
      breathing: 'Breathe in as you lower the dumbbell and breathe out as you straighten your arms.',
      mistakes: [
        'Arching the lower back and pushing the ribs forward, which strains the lower back.',
        'Elbows flaring wide to the sides.',
        'Moving the upper arms instead of bending only at the elbows.',
        'Dropping the dumbbell quickly behind the head.',
      ],
    },
    ru: {
      name: 'Французский жим с гантелью стоя',
      aliases: [
        'Французский жим с гантелью',
        'Разгибание рук с гантелью из-за головы',
        'Трицепс с гантелью из-за головы',
      ],
      short: 'Держа гантель над головой обеими руками, опустите её за голову и выпрямите руки — 10–12 раз.',
      setup:
        'Встаньте, стопы на ширине таза, колени не зажаты. Возьмите одну гантель обеими руками под верхний диск и выжмите её вверх над головой; локти у головы. Начните с лёгкой гантели — такой, которую вы подняли бы 20 раз без потери техники.',
      steps: [
        'Напрягите пресс и опустите рёбра, чтобы поясница не прогибалась.',
        'Сгибая локти, медленно опустите гантель за голову; плечи неподвижны и остаются у ушей.',
        'Опускайте её ровно настолько, насколько удобно плечам и локтям.',
        'Разогните руки и поднимите гантель над головой, напрягая заднюю поверхность рук.',
        'Сделайте 10–12 повторений. Если ноют локти или плечи, возьмите гантель полегче; при боли и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — при опускании гантели, выдох — при разгибании рук.',
      mistakes: [
        'Рёбра выталкиваются вперёд, поясница прогибается — так она перегружается.',
        'Локти широко расходятся в стороны.',
        'Двигаются плечи, а не только локтевые суставы.',
        'Гантель резко падает за голову.',
      ],
    },
  },
} satisfies CatalogRecord;
