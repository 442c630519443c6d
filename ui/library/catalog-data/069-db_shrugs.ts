import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_shrugs',
  areas: ['back'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['traps'], extra: ['forearms'] },
  text: {
    en: {
      name: 'Dumbbell shrugs',
      aliases: ['DB shrugs', 'Dumbbell shoulder shrugs', 'Weighted shrugs'],
      short:
        'Holding dumbbells at your sides, lift your shoulders straight up to your ears and lower slowly, 12 to 15 times.',
      setup:
        'Stand tall with your feet hip-width apart and your knees soft. Hold a dumbbell in each hand at your sides, palms facing in, arms straight. Keep your chin level. Start light: dumbbells you could lift 20 times with good form.',
      steps: [
        'Lift your shoulders straight up towards your ears as high as you can.',
        'Hold the top for 1 to 2 seconds, keeping your arms long and relaxed.',
        'Lower your shoulders slowly all the way down.',
        'Keep your head still and your neck long throughout.',
        'Do 12 to 15 repetitions; stop if your neck or shoulders hurt, your hands tingle or you feel dizzy.',
      ],
      breathing: 'Breathe out as you lift your shoulders and breathe in as you lower them.',
      mistakes: [
        'Rolling the shoulders in circles under the weight, which strains the shoulder joints.',
        'Bending the elbows to help the lift.',
        'Pushing the head forward or dropping the chin.',
        'Bouncing through short, quick repetitions.',
      ],
    },
    ru: {
      name: 'Шраги с гантелями',
      aliases: ['Пожимания плечами с гантелями', 'Подъёмы плеч с гантелями'],
      short: 'С гантелями в опущенных руках поднимите плечи к ушам и медленно опустите — 12–15 раз.',
      setup:
        'Встаньте прямо, стопы на ширине таза, колени не зажаты. В каждой руке гантель, руки прямые вдоль тела, ладони внутрь. Подбородок параллелен полу. Начните с лёгких гантелей — таких, которые вы подняли бы 20 раз без потери техники.',
      steps: [
        'Поднимите плечи строго вверх к ушам как можно выше.',
        'Задержитесь наверху на 1–2 секунды; руки прямые и расслабленные.',
        'Медленно опустите плечи до конца вниз.',
        'Голова всё время неподвижна, шея вытянута.',
        'Сделайте 12–15 повторений. Если заболели шея или плечи, покалывает в кистях или кружится голова, остановитесь.',
      ],
      breathing: 'Выдох — на подъёме плеч, вдох — при опускании.',
      mistakes: [
        'Плечи вращаются по кругу под весом — это лишняя нагрузка на плечевые суставы.',
        'Локти сгибаются, помогая поднять вес.',
        'Голова подаётся вперёд или опускается подбородок.',
        'Повторения короткие и быстрые, с пружиной.',
      ],
    },
  },
} satisfies CatalogRecord;
