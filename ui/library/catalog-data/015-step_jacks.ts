import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'step_jacks',
  areas: ['fullbody', 'shoulders', 'legs'],
  kinds: ['gymnastics', 'warmup'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['delts', 'adductors'], extra: ['quads', 'shins'] },
  text: {
    en: {
      name: 'Step jacks',
      aliases: ['Low-impact jumping jacks', 'Side step jacks', 'No-jump jacks'],
      short: 'Step one foot out to the side as your arms rise overhead, then step back; alternate sides for 45 to 60 seconds.',
      setup:
        'Stand tall with your feet together, knees soft and arms by your sides. This is the quiet version of jumping jacks, with no jumping: kind to the knees and to the neighbours downstairs.',
      steps: [
        'Step your right foot out wide to the side, bending the knees slightly, while sweeping your straight arms out and up overhead.',
        'Step the right foot back in as your arms come down to your sides.',
        'Repeat with the left foot.',
        'Keep alternating at a brisk pace for 45 to 60 seconds, back straight and shoulders away from your ears.',
      ],
      breathing: 'Breathe in as your arms go up and out as they come down.',
      mistakes: [
        'Shrugging the shoulders towards the ears as the arms rise.',
        'Letting the knee of the stepping leg cave inwards.',
        'Arching the lower back when the arms are overhead.',
        'Moving so slowly that the heart rate hardly rises.',
      ],
    },
    ru: {
      name: 'Шаги в стороны с подъёмом рук',
      aliases: ['Джампинг джек без прыжков', 'Степ-джек', 'Шаговый джампинг джек'],
      short: 'Поочерёдно шагайте в стороны, поднимая руки над головой, — 45–60 секунд.',
      setup:
        'Встаньте прямо, стопы вместе, колени не зажаты, руки опущены. Это тихий вариант прыжков «ноги врозь — ноги вместе», без прыжков: бережёт колени и соседей снизу.',
      steps: [
        'Широко шагните правой ногой в сторону, слегка согнув колени, и одновременно через стороны поднимите прямые руки над головой.',
        'Приставьте правую ногу обратно и опустите руки.',
        'Повторите то же левой ногой.',
        'Чередуйте стороны в бодром темпе 45–60 секунд; спина прямая, плечи опущены.',
      ],
      breathing: 'Вдох — руки идут вверх, выдох — опускаются.',
      mistakes: [
        'Плечи поднимаются к ушам вместе с руками.',
        'Колено шагающей ноги заваливается внутрь.',
        'Поясница прогибается, когда руки над головой.',
        'Темп настолько медленный, что пульс почти не растёт.',
      ],
    },
  },
} satisfies CatalogRecord;
