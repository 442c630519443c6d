import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_snatch',
  areas: ['fullbody', 'shoulders', 'glutes'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['delts', 'glutes'], extra: ['traps', 'hamstrings'] },
  text: {
    en: {
      name: 'Kettlebell snatch',
      aliases: ['KB snatch', 'One-arm kettlebell snatch'],
      short: 'In one movement, swing a light kettlebell from between your legs to straight overhead, 5 per arm.',
      setup:
        'Learn the swing and the clean first and use a light kettlebell (6 to 8 kg). Clear the space around you and above you. Stand with your feet a little wider than your hips, the bell a short step ahead, and grip it in one hand with a straight back.',
      steps: [
        'Swing the bell back between your thighs, as in a swing.',
        'Drive your hips forward hard and let the bell float up close to your body, elbow bending and staying high.',
        'As the bell passes your face, punch your hand up through the handle so that the bell turns over softly onto the back of your forearm, arm straight overhead.',
        'Pause with the bell over your shoulder, then let it fall in an arc back between your thighs, hinging at the hips.',
        'Do 5 snatches, then switch hands; stop if your shoulder, wrist or back hurts or you feel dizzy.',
      ],
      breathing: 'Breathe in as the bell swings back and breathe out sharply as your hips drive it up.',
      mistakes: [
        'Letting the bell crash onto the forearm at the top.',
        'Pulling the bell up with the arm instead of driving with the hips.',
        'Leaning back or arching the lower back at the top.',
        'Rounding the back as the bell drops between the legs, which strains the lower back.',
      ],
    },
    ru: {
      name: 'Рывок гири',
      aliases: ['Рывок гири одной рукой', 'Гиревой рывок', 'Рывок гирей'],
      short: 'Одним движением поднимите лёгкую гирю махом из-под ног на прямую руку над головой — по 5 раз каждой рукой.',
      setup:
        'Сначала освойте махи и взятие на грудь; берите лёгкую гирю (6–8 кг). Освободите место вокруг и над собой. Стопы чуть шире таза, гиря в небольшом шаге впереди; с прямой спиной возьмитесь за дужку одной рукой.',
      steps: [
        'Заведите гирю назад между бёдер, как при махе.',
        'Резко подайте таз вперёд — гиря идёт вверх близко к телу, локоть сгибается и остаётся высоко.',
        'Когда гиря проходит лицо, протолкните кисть вверх сквозь дужку, чтобы гиря мягко перевернулась на тыльную сторону предплечья; рука прямая над головой.',
        'Задержитесь, гиря над плечом, затем опустите её по дуге между бёдер, отводя таз назад.',
        'Сделайте 5 рывков и смените руку. При боли в плече, запястье или спине и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — когда гиря уходит назад, резкий выдох — при толчке тазом.',
      mistakes: [
        'Гиря наверху с ударом падает на предплечье.',
        'Гиря тянется вверх рукой, а не посылается тазом.',
        'Наверху корпус отклоняется назад, поясница прогибается.',
        'Спина округляется, когда гиря уходит между ног, — так перегружается поясница.',
      ],
    },
  },
} satisfies CatalogRecord;
