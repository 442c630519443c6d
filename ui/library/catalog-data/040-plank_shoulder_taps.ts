import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'plank_shoulder_taps',
  areas: ['core', 'shoulders'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['abs', 'delts'], extra: ['obliques'] },
  text: {
    en: {
      name: 'Plank shoulder taps',
      aliases: ['Shoulder taps', 'High plank shoulder taps', 'Plank taps'],
      short: 'In a high plank, tap each hand to the opposite shoulder without letting your hips rock; 10 to 20 taps.',
      setup:
        'Get into a high plank, hands under your shoulders and feet a little wider than your hips. Body straight from head to heels, abs and glutes braced. Knees on the floor make it easier. At a desk, do the taps with your hands on the edge of a sturdy desk.',
      steps: [
        'Shift your weight slightly onto your left hand without moving your hips.',
        'Lift your right hand, tap your left shoulder and put the hand back down.',
        'Repeat with the left hand to the right shoulder.',
        'Keep your hips level and still, as if balancing a glass of water on your lower back.',
        'Do 10 to 20 taps in total, slowly. Widen your feet or drop to your knees if your hips rock; stop if your wrists hurt.',
      ],
      breathing: 'Breathe evenly throughout; do not hold your breath.',
      mistakes: [
        'Rocking the hips from side to side.',
        'Letting the hips sag or rise, which strains the lower back.',
        'Tapping fast and sloppily.',
        'Keeping the feet so close together that the body tips with every tap.',
      ],
    },
    ru: {
      name: 'Планка с касанием плеч',
      aliases: ['Касания плеч в планке', 'Планка с касанием противоположного плеча', 'Шолдер тапы'],
      short: 'В упоре лёжа поочерёдно касайтесь рукой противоположного плеча, не раскачивая таз, — 10–20 касаний.',
      setup:
        'Примите упор лёжа: ладони под плечами, стопы чуть шире таза. Тело прямое от головы до пяток, живот и ягодицы напряжены. Облегчённый вариант — с опорой на колени. У стола делайте касания, упираясь ладонями в край устойчивого стола.',
      steps: [
        'Слегка перенесите вес на левую руку, не сдвигая таз.',
        'Оторвите правую руку, коснитесь левого плеча и верните ладонь на пол.',
        'Повторите левой рукой, коснувшись правого плеча.',
        'Таз ровный и неподвижный, будто на пояснице стоит стакан с водой.',
        'Сделайте всего 10–20 касаний в медленном темпе. Если таз раскачивается, расставьте стопы шире или встаньте на колени; при боли в запястьях остановитесь.',
      ],
      breathing: 'Дышите ровно, не задерживая дыхание.',
      mistakes: [
        'Таз раскачивается из стороны в сторону.',
        'Таз провисает или поднимается вверх — так перегружается поясница.',
        'Касания быстрые и небрежные.',
        'Стопы слишком близко, и тело заваливается при каждом касании.',
      ],
    },
  },
} satisfies CatalogRecord;
