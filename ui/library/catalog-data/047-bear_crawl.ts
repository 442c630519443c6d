import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'bear_crawl',
  areas: ['fullbody', 'shoulders', 'legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['delts', 'quads'], extra: ['abs'] },
  text: {
    en: {
      name: 'Bear crawl',
      aliases: ['Bear walk', 'Hover crawl', 'Crawling on hands and feet'],
      short: 'On hands and feet with your knees hovering just off the floor, crawl 4 steps forward and 4 back.',
      setup:
        'Kneel on all fours with your hands under your shoulders and your knees under your hips. Tuck your toes under and lift your knees 2 to 5 centimetres off the floor. Keep your back flat and your head in line with it. At a desk, do mountain climbers with your hands on its edge instead.',
      steps: [
        'Brace your abs so that your back stays flat, like a table top.',
        'Move your right hand and left foot forward a short way at the same time.',
        'Then move your left hand and right foot, keeping your knees low and your hips level.',
        'Crawl 4 steps forward and 4 steps back, and keep going for 30 to 40 seconds.',
        'Rest on your knees whenever your back or wrists tire.',
      ],
      breathing: 'Breathe steadily throughout the crawl and do not hold your breath.',
      mistakes: [
        'Pushing the hips up higher than the shoulders.',
        'Letting the lower back sag or the hips sway from side to side, which strains the lower back.',
        'Taking long steps that pull the body out of position.',
        'Dropping the head or craning it up to look far ahead.',
      ],
    },
    ru: {
      name: 'Медвежья походка',
      aliases: ['Ходьба медведем', 'Медвежий шаг', 'Медвежье ползание'],
      short: 'В упоре на ладонях и носках, колени над самым полом, сделайте 4 шага вперёд и 4 назад.',
      setup:
        'Встаньте на четвереньки: ладони под плечами, колени под тазобедренными суставами. Упритесь носками в пол и приподнимите колени на 2–5 см. Спина ровная, голова на одной линии с ней. У стола вместо этого делайте скалолаза, упираясь ладонями в край стола.',
      steps: [
        'Напрягите пресс, чтобы спина оставалась ровной, как столешница.',
        'Одновременно переставьте немного вперёд правую руку и левую ногу.',
        'Затем — левую руку и правую ногу. Колени держите низко, таз ровно.',
        'Сделайте 4 шага вперёд и 4 назад и продолжайте так 30–40 секунд.',
        'Как только устанут спина или запястья, опуститесь на колени и отдохните.',
      ],
      breathing: 'Дышите ровно, не задерживая дыхание.',
      mistakes: [
        'Таз задирается выше плеч.',
        'Таз раскачивается из стороны в сторону, поясница провисает — так она перегружается.',
        'Шаги слишком длинные, и тело теряет положение.',
        'Голова опущена или задрана, чтобы смотреть далеко вперёд.',
      ],
    },
  },
} satisfies CatalogRecord;
