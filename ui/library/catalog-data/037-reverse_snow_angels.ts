import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'reverse_snow_angels',
  areas: ['back', 'shoulders'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['traps', 'delts'], extra: ['lowerBack'] },
  text: {
    en: {
      name: 'Reverse snow angels',
      aliases: ['Prone snow angels', 'Floor snow angels', 'Prone arm sweeps'],
      short: 'Lying face down with your chest slightly lifted, sweep your arms from your hips to overhead and back; 8 to 10 times.',
      setup:
        'Lie face down on a mat, legs straight, forehead on a folded towel or just above the floor. Arms by your sides, palms down, hands a few centimetres off the floor. At a desk, do wall slides instead.',
      steps: [
        'Draw your shoulder blades back and down and lift your chest just slightly, neck long and eyes on the floor.',
        'Keeping your arms straight and off the floor, sweep them out to the sides and up towards your head, as if making a snow angel.',
        'At the top, bring your hands close together in front of your head without shrugging.',
        'Sweep your arms slowly back down to your hips along the same path.',
        'Do 8 to 10 sweeps. Make the range smaller if your shoulders pinch or your lower back aches.',
      ],
      breathing: 'Breathe in as your arms sweep up and breathe out as they come back down.',
      mistakes: [
        'Lifting the chest high and arching the lower back, which strains the lower back.',
        'Shrugging the shoulders up to the ears as the arms go overhead.',
        'Resting the arms on the floor during the sweep.',
        'Lifting the head to look forward.',
      ],
    },
    ru: {
      name: 'Снежный ангел лёжа на животе',
      aliases: ['Обратный снежный ангел', 'Обратные снежные ангелы', 'Снежный ангел на полу'],
      short: 'Лёжа на животе, грудь чуть приподнята: ведите руки от бёдер за голову и обратно — 8–10 раз.',
      setup:
        'Лягте на живот на коврик, ноги прямые, лоб на сложенном полотенце или чуть над полом. Руки вдоль тела ладонями вниз, кисти в нескольких сантиметрах от пола. У стола вместо этого делайте скольжение руками по стене.',
      steps: [
        'Сведите лопатки назад и вниз и чуть приподнимите грудь; шея вытянута, взгляд в пол.',
        'Не касаясь пола, ведите прямые руки через стороны к голове, будто рисуете снежного ангела.',
        'Вверху сведите кисти перед головой, не поднимая плечи к ушам.',
        'Медленно верните руки к бёдрам по той же дуге.',
        'Сделайте 8–10 повторений. Если защемляет в плечах или ноет поясница, уменьшите амплитуду.',
      ],
      breathing: 'Вдох — когда руки идут вверх, выдох — когда возвращаются вниз.',
      mistakes: [
        'Грудь поднята высоко, поясница сильно прогнута — так она перегружается.',
        'Плечи поднимаются к ушам, когда руки над головой.',
        'Руки ложатся на пол по ходу движения.',
        'Голова задирается, взгляд вперёд.',
      ],
    },
  },
} satisfies CatalogRecord;
