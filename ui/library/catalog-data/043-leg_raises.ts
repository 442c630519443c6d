import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'leg_raises',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['abs', 'hips'], extra: ['quads'] },
  text: {
    en: {
      name: 'Lying leg raises',
      aliases: ['Leg raises', 'Floor leg raises', 'Supine leg raises'],
      short: 'Lying on your back, raise your straight legs to vertical and lower them slowly with your back flat; 8 to 12 times.',
      setup:
        'Lie on your back on a mat, legs straight and together, arms by your sides with palms down, or hands under your buttocks for extra support. Press your lower back into the floor. At a desk, sit on the front edge of a chair and slowly raise both knees instead.',
      steps: [
        'Brace your abs and lift both legs, straight or slightly bent, until they point at the ceiling.',
        'Lower them slowly, over 3 seconds, keeping your lower back pressed into the floor.',
        'Stop just above the floor, or higher as soon as your lower back starts to lift.',
        'Raise them again without swinging.',
        'Do 8 to 12 raises. Bend your knees to make it easier; stop if your lower back hurts.',
      ],
      breathing: 'Breathe out as you lift your legs and breathe in as you lower them.',
      mistakes: [
        'Letting the lower back arch off the floor as the legs go down, which strains the lower back.',
        'Swinging the legs up with momentum.',
        'Dropping the legs quickly.',
        'Tensing the neck and pushing the head into the floor.',
      ],
    },
    ru: {
      name: 'Подъём ног лёжа',
      aliases: ['Подъёмы ног лёжа на спине', 'Подъём прямых ног лёжа', 'Подъёмы ног на пресс'],
      short: 'Лёжа на спине, поднимите прямые ноги вертикально и медленно опустите, не отрывая поясницу, — 8–12 раз.',
      setup:
        'Лягте на спину на коврик, ноги прямые и вместе, руки вдоль тела ладонями вниз или под ягодицами для опоры. Прижмите поясницу к полу. У стола сядьте на край стула и вместо этого медленно поднимайте оба колена.',
      steps: [
        'Напрягите пресс и поднимите обе ноги, прямые или слегка согнутые, пока они не будут смотреть в потолок.',
        'Медленно, за 3 секунды, опускайте их, прижимая поясницу к полу.',
        'Остановитесь чуть выше пола — или раньше, как только поясница начнёт отрываться.',
        'Поднимите ноги снова, без маха.',
        'Сделайте 8–12 подъёмов. Облегчённый вариант — с согнутыми коленями; при боли в пояснице остановитесь.',
      ],
      breathing: 'Выдох — при подъёме ног, вдох — при опускании.',
      mistakes: [
        'Поясница отрывается от пола при опускании ног — так она перегружается.',
        'Ноги забрасываются вверх махом.',
        'Ноги резко падают вниз.',
        'Шея напряжена, голова вдавлена в пол.',
      ],
    },
  },
} satisfies CatalogRecord;
