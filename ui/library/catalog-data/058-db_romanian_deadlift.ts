import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_romanian_deadlift',
  areas: ['legs', 'glutes'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['hamstrings', 'glutes'], extra: ['lowerBack'] },
  text: {
    en: {
      name: 'Dumbbell Romanian deadlift',
      aliases: ['DB RDL', 'Dumbbell RDL', 'Romanian deadlift with dumbbells'],
      short: 'Hinge at the hips with the dumbbells sliding down your thighs, then stand tall; 10 to 12 times.',
      setup:
        'Stand with your feet hip-width apart and your knees slightly bent. Hold a dumbbell in each hand in front of your thighs, palms facing you. Draw your shoulders back and down. Start light: dumbbells you could lift 20 times with good form.',
      steps: [
        'Brace your abs and keep your back straight from head to hips.',
        'Push your hips back and let the dumbbells slide down close to your thighs, keeping the slight bend in your knees.',
        'Lower until you feel a strong stretch in the back of your thighs, usually around knee height or just below, without rounding your back.',
        'Drive your hips forward to stand tall and squeeze your buttocks, without leaning back at the top.',
        'Do 10 to 12 repetitions; stop if your lower back hurts or you feel dizzy.',
      ],
      breathing: 'Breathe in as you hinge down and breathe out as you stand up.',
      mistakes: [
        'Rounding the back to get the dumbbells lower, which strains the lower back.',
        'Bending the knees into a squat instead of pushing the hips back.',
        'Letting the dumbbells drift away from the legs.',
        'Leaning back and arching the lower back at the top.',
      ],
    },
    ru: {
      name: 'Румынская тяга с гантелями',
      aliases: ['Румынская становая тяга с гантелями', 'Румынская становая с гантелями', 'РДЛ с гантелями'],
      short: 'Отводите таз назад, ведя гантели вдоль бёдер, и выпрямляйтесь — 10–12 раз.',
      setup:
        'Встаньте, стопы на ширине таза, колени слегка согнуты. В каждой руке гантель перед бёдрами, ладони к себе. Плечи отведены назад и опущены. Начните с лёгких гантелей — таких, которые вы подняли бы 20 раз без потери техники.',
      steps: [
        'Напрягите пресс; спина прямая от головы до таза.',
        'Отводите таз назад, ведя гантели вниз близко к бёдрам; колени остаются слегка согнутыми.',
        'Опускайтесь, пока не почувствуете сильное растяжение задней поверхности бедра — обычно до уровня колен или чуть ниже, — не округляя спину.',
        'Подайте таз вперёд и выпрямитесь, сжав ягодицы; наверху не отклоняйтесь назад.',
        'Сделайте 10–12 повторений. При боли в пояснице и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — на наклоне, выдох — на подъёме.',
      mistakes: [
        'Спина округляется, чтобы опустить гантели ниже, — так перегружается поясница.',
        'Колени сгибаются, как в приседе, а таз не уходит назад.',
        'Гантели отходят от ног.',
        'Наверху корпус отклоняется назад, поясница прогибается.',
      ],
    },
  },
} satisfies CatalogRecord;
