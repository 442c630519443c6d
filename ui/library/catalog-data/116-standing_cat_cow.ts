import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'standing_cat_cow',
  areas: ['back', 'core'],
  kinds: ['warmup'],
  equipment: ['furniture'],
  muscles: { view: 'back', type: 'mobility', extra: ['lowerBack'], joints: ['spine', 'hips'] },
  text: {
    en: {
      name: 'Standing cat-cow',
      aliases: ['Desk cat-cow', 'Standing cat camel', 'Cat-cow at the desk'],
      short: 'With your hands on a desk, slowly arch and round your back, 8 to 10 times.',
      setup:
        'Stand about a step away from a desk with your feet hip-width apart and knees slightly bent. Lean forward from the hips and rest your hands on the edge of the desk, arms straight and back flat.',
      steps: [
        'Breathing in, tip your pelvis back and let your stomach sink towards the floor, opening your chest and looking slightly forward.',
        'Breathing out, tuck your pelvis under, round your back towards the ceiling and let your head drop between your arms.',
        'Move slowly, so that the motion rolls through the whole spine from the tailbone to the neck.',
        'Do 8 to 10 slow repetitions in a comfortable range, and stop if you feel pain.',
      ],
      breathing: 'Breathe in as you arch and breathe out as you round your back.',
      mistakes: [
        'Moving only the neck or the shoulders instead of the whole spine.',
        'Throwing the head far back in the arch.',
        'Locking the knees.',
        'Rushing through the movement.',
      ],
    },
    ru: {
      name: 'Кошка стоя у стола',
      aliases: ['Кошка-корова стоя', 'Кошка у стола', 'Прогиб и округление спины стоя'],
      short: 'Опираясь руками о стол, медленно прогибайте и округляйте спину — 8–10 раз.',
      setup:
        'Встаньте примерно в шаге от стола, стопы на ширине таза, колени слегка согнуты. Сгибаясь в тазобедренных суставах, наклонитесь и обопритесь ладонями о край стола: руки прямые, спина ровная.',
      steps: [
        'На вдохе отведите таз назад и мягко опустите живот к полу; грудь раскрывается, взгляд чуть вперёд.',
        'На выдохе подкрутите таз, округлите спину к потолку и опустите голову между руками.',
        'Двигайтесь медленно, чтобы волна проходила по всему позвоночнику — от копчика до шеи.',
        'Сделайте 8–10 медленных повторений в комфортной амплитуде; при боли остановитесь.',
      ],
      breathing: 'Вдох — прогиб, выдох — округление спины.',
      mistakes: [
        'Двигаются только шея или плечи, а не весь позвоночник.',
        'Голова сильно запрокидывается в прогибе.',
        'Колени выпрямлены в замок.',
        'Движение торопливое.',
      ],
    },
  },
} satisfies CatalogRecord;
