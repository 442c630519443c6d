import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'jumping_jacks',
  areas: ['fullbody', 'legs', 'shoulders'],
  kinds: ['gymnastics', 'warmup'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads', 'delts'], extra: ['shins', 'adductors'] },
  text: {
    en: {
      name: 'Jumping jacks',
      aliases: ['Star jumps', 'Side straddle hops'],
      short: 'Jump your feet apart as your arms rise overhead, then jump back; 30 to 45 seconds at an easy pace.',
      setup:
        'Stand tall with your feet together and your arms by your sides. Wear shoes if you can and clear some space around you. If jumping is not an option for you today, do step jacks instead.',
      steps: [
        'Jump your feet out a little wider than your shoulders while sweeping your straight arms out to the sides and up over your head.',
        'Land softly on the balls of your feet with your knees slightly bent, letting your heels touch down.',
        'Jump your feet back together as your arms come down to your sides.',
        'Keep an even rhythm, your back upright and your eyes forward, for 30 to 45 seconds.',
        'Slow down or switch to stepping out one foot at a time if you are out of breath; stop if your knees, ankles or back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe rhythmically and keep a pace at which you could still say a few words.',
      mistakes: [
        'Landing heavily on the heels with straight knees.',
        'Letting the knees cave inwards on landing, which strains the knee ligaments.',
        'Hunching the shoulders up to the ears as the arms rise.',
        'Starting at full speed instead of building up over the first few jumps.',
      ],
    },
    ru: {
      name: 'Прыжки «ноги врозь — ноги вместе»',
      aliases: ['Джампинг джек', 'Прыжки звёздочкой', 'Прыжки с хлопком над головой'],
      short: 'Прыжком расставляйте ноги, поднимая руки над головой, и возвращайтесь — 30–45 секунд в лёгком темпе.',
      setup:
        'Встаньте прямо, стопы вместе, руки опущены вдоль тела. Лучше в обуви и на свободном месте. Если сегодня прыгать нельзя, выберите шаги в стороны с подъёмом рук.',
      steps: [
        'Прыжком расставьте ноги чуть шире плеч и одновременно через стороны поднимите прямые руки над головой.',
        'Приземляйтесь мягко, на переднюю часть стопы, колени слегка согнуты, пятки касаются пола.',
        'Следующим прыжком соберите ноги вместе и опустите руки вдоль тела.',
        'Держите ровный ритм 30–45 секунд: спина прямая, взгляд вперёд.',
        'Если сбивается дыхание, снизьте темп или перейдите на шаги в стороны без прыжков; при боли в коленях, голеностопах или спине и при головокружении остановитесь.',
      ],
      breathing: 'Дышите ритмично. Темп такой, чтобы вы могли произнести пару слов.',
      mistakes: [
        'Жёсткое приземление на пятки на прямых ногах.',
        'Колени заваливаются внутрь при приземлении — так перегружаются связки колена.',
        'Плечи поднимаются к ушам вместе с руками.',
        'Сразу максимальный темп, без плавного разгона в первых прыжках.',
      ],
    },
  },
} satisfies CatalogRecord;
