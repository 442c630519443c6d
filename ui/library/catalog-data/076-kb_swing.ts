import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_swing',
  areas: ['fullbody', 'glutes', 'legs'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['glutes', 'hamstrings'], extra: ['lowerBack'] },
  text: {
    en: {
      name: 'Kettlebell swing',
      aliases: ['KB swing', 'Two-hand kettlebell swing', 'Russian kettlebell swing'],
      short: 'Snap your hips forward to swing the kettlebell up to chest height, 10 to 15 times.',
      setup:
        'Clear the space around you. Stand with your feet a little wider than your hips and the kettlebell on the floor about 30 cm in front of you. Hinge at the hips with a straight back and grip the handle with both hands. Start light: for most beginners that means a kettlebell of 8 to 12 kg.',
      steps: [
        'Pull the kettlebell back between your thighs, high above your knees, with your back straight.',
        'Drive your hips forward hard and stand tall, squeezing your buttocks, so that the bell floats up to about chest height.',
        'Keep your arms straight and relaxed: your hips lift the bell, not your shoulders.',
        'As the bell falls, push your hips back and guide it between your thighs again, without squatting.',
        'Do 10 to 15 swings, then let the bell swing back once more and set it down in front of you. Stop if your lower back, knees or shoulders hurt or you feel dizzy.',
      ],
      breathing: 'Breathe in as the bell swings back and breathe out sharply as your hips snap forward.',
      mistakes: [
        'Squatting down instead of pushing the hips back.',
        'Rounding the lower back at the bottom of the swing, which strains the lower back.',
        'Lifting the bell with the arms and shoulders.',
        'Leaning back at the top instead of standing straight.',
      ],
    },
    ru: {
      name: 'Махи гирей',
      aliases: ['Свинг с гирей', 'Мах гирей двумя руками', 'Русский мах гирей'],
      short: 'Резким движением таза вперёд раскачивайте гирю до уровня груди — 10–15 раз.',
      setup:
        'Освободите место вокруг. Встаньте, стопы чуть шире таза; гиря на полу примерно в 30 см впереди. Отведите таз назад, наклонитесь с прямой спиной и возьмитесь за дужку обеими руками. Начните с лёгкой гири: большинству новичков хватит 8–12 кг.',
      steps: [
        'С прямой спиной заведите гирю назад между бёдер, высоко над коленями.',
        'Резко подайте таз вперёд и выпрямитесь, сжав ягодицы, — гиря взлетит примерно до уровня груди.',
        'Руки прямые и расслабленные: гирю поднимает таз, а не плечи.',
        'Когда гиря пойдёт вниз, отведите таз назад и снова проведите её между бёдер, не приседая.',
        'Сделайте 10–15 махов, затем пропустите гирю назад ещё раз и поставьте её на пол перед собой. При боли в пояснице, коленях или плечах и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — когда гиря уходит назад, короткий резкий выдох — при толчке тазом.',
      mistakes: [
        'Присед вместо отведения таза назад.',
        'Поясница округляется в нижней точке — так перегружаются межпозвоночные диски.',
        'Гиря поднимается руками и плечами.',
        'Наверху корпус отклоняется назад.',
      ],
    },
  },
} satisfies CatalogRecord;
