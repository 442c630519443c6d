import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'chair_thoracic_extension',
  areas: ['back'],
  kinds: ['warmup', 'stretch'],
  equipment: ['furniture'],
  muscles: { view: 'back', type: 'mobility', extra: ['traps', 'lats'], joints: ['spine'] },
  text: {
    en: {
      name: 'Chair thoracic extension',
      aliases: ['Seated thoracic extension', 'Chair backbend', 'Upper back extension over a chair'],
      short: 'Sitting, lean your upper back over the top of the backrest and come back up, 8 to 10 times.',
      setup:
        'Sit tall on a chair with a firm backrest that reaches about your shoulder blades; not an office chair that rolls or reclines. Feet flat on the floor. Clasp your hands behind your head, elbows pointing forward.',
      steps: [
        'Support your head with your hands and keep your neck relaxed.',
        'Lean back over the top of the backrest, lifting your chest and elbows towards the ceiling, so that the bend happens in your upper back.',
        'Keep your lower back against the chair and your ribs down, so that the lower back does not arch.',
        'Pause for 2 to 3 seconds, then return upright.',
        'Do 8 to 10 slow repetitions, and stop if you feel sharp pain or dizziness.',
      ],
      breathing: 'Breathe in as you lean back and breathe out as you return upright.',
      mistakes: [
        'Arching the lower back instead of bending the upper back over the backrest.',
        'Pulling the head with the hands or dropping it back.',
        'Using a chair that rolls or tilts.',
        'Leaning back quickly or bouncing.',
      ],
    },
    ru: {
      name: 'Разгибание грудного отдела на стуле',
      aliases: ['Прогиб через спинку стула', 'Разгибание грудного отдела сидя', 'Мобилизация грудного отдела на стуле'],
      short: 'Сидя, прогнитесь верхней частью спины через спинку стула и вернитесь — 8–10 раз.',
      setup:
        'Сядьте прямо на стул с жёсткой спинкой примерно до лопаток — не на офисное кресло, которое катится или отклоняется. Стопы на полу. Сцепите руки в замок за головой, локти смотрят вперёд.',
      steps: [
        'Поддерживайте голову руками, шея расслаблена.',
        'Отклонитесь назад через верхний край спинки, поднимая грудь и локти к потолку: прогиб идёт в верхней части спины.',
        'Поясница прижата к спинке, рёбра не выпячиваются — поясница не прогибается.',
        'Задержитесь на 2–3 секунды и вернитесь в вертикальное положение.',
        'Сделайте 8–10 медленных повторений; при резкой боли или головокружении остановитесь.',
      ],
      breathing: 'Вдох — при прогибе назад, выдох — при возвращении.',
      mistakes: [
        'Прогибается поясница, а не верхняя часть спины через спинку.',
        'Голову тянут руками или запрокидывают.',
        'Стул катится или отклоняется.',
        'Прогиб выполняется резко или с пружиной.',
      ],
    },
  },
} satisfies CatalogRecord;
