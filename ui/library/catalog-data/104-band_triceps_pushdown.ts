import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_triceps_pushdown',
  areas: ['arms'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['triceps'] },
  text: {
    en: {
      name: 'Band triceps pushdown',
      aliases: ['Banded triceps pushdown', 'Band triceps extension', 'Resistance band pushdown'],
      short: 'Push a band anchored overhead down until your arms are straight, elbows at your sides, 12 to 15 times.',
      setup:
        'Anchor a band high, for example over the top of a door or a pull-up bar, and hold one end in each hand. Stand facing it with your elbows bent and tucked against your sides, hands at chest height. Choose a band light enough for smooth repetitions.',
      steps: [
        'Lean forward slightly from the hips with a straight back and keep your shoulders down.',
        'Push your hands down by straightening your elbows until your arms are straight beside your thighs.',
        'Pause for a second and feel the backs of your upper arms tighten.',
        'Let your hands rise slowly back to chest height, keeping your elbows still at your sides.',
        'Do 12 to 15 repetitions. Stop if your elbows or shoulders hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you push down and breathe in as your hands come up.',
      mistakes: [
        'Letting the elbows drift forward or out to the sides.',
        'Leaning over the hands and pushing down with body weight.',
        'Rounding the shoulders forward.',
        'Letting the band pull the hands up fast.',
      ],
    },
    ru: {
      name: 'Разгибание рук вниз с резинкой',
      aliases: ['Разгибания на трицепс с резинкой', 'Трицепс с резинкой', 'Жим вниз с эспандером'],
      short: 'Разгибайте руки вниз против закреплённой вверху резинки, локти у боков, — 12–15 раз.',
      setup:
        'Закрепите резинку высоко — например, за верх двери или турник — и возьмите концы в руки. Встаньте лицом к креплению, локти согнуты и прижаты к бокам, кисти на уровне груди. Возьмите лёгкую резинку, с которой все повторения идут плавно.',
      steps: [
        'Слегка отведите таз назад и наклонитесь вперёд с прямой спиной, плечи опущены.',
        'Разгибая руки в локтях, опустите кисти вниз, пока руки не выпрямятся вдоль бёдер.',
        'Задержитесь на секунду — напрягается задняя поверхность плеча.',
        'Медленно верните кисти к груди; локти остаются у боков.',
        'Сделайте 12–15 повторений. При боли в локтях или плечах и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — при разгибании рук, вдох — когда кисти поднимаются.',
      mistakes: [
        'Локти уходят вперёд или в стороны.',
        'Корпус наваливается на руки и давит весом тела.',
        'Плечи округляются вперёд.',
        'Резинка быстро тянет кисти вверх.',
      ],
    },
  },
} satisfies CatalogRecord;
