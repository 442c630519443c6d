import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'pullups',
  areas: ['back'],
  kinds: ['gymnastics'],
  equipment: ['pullup_bar'],
  muscles: { view: 'back', main: ['lats'], extra: ['delts', 'forearms'] },
  text: {
    en: {
      name: 'Pull-ups',
      aliases: ['Pull ups', 'Overhand pull-ups'],
      short: 'Hang from a bar, palms facing away, and pull your chin above it 3 to 8 times without swinging.',
      setup:
        'Hang from a pull-up bar with your hands a little wider than your shoulders, palms facing away from you and arms straight. Cross your ankles or keep your legs straight together.',
      steps: [
        'Draw your shoulders down and back, away from your ears, before you bend your arms.',
        'Pull yourself up by driving your elbows down towards your ribs until your chin is above the bar.',
        'Keep your chest up and your body still, without swinging or kicking.',
        'Lower yourself slowly until your arms are straight again.',
        'Do 3 to 8 clean pull-ups; if you cannot do one yet, jump to the top and lower yourself slowly over 3 to 5 seconds. Stop if your shoulders or elbows hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you pull up and breathe in as you lower.',
      mistakes: [
        'Swinging or kicking the legs to get up.',
        'Straining the neck to get the chin over the bar.',
        'Dropping quickly into a loose hang at the bottom.',
        'Carrying on through pain in the elbows or shoulders.',
      ],
    },
    ru: {
      name: 'Подтягивания',
      aliases: ['Подтягивания на турнике', 'Подтягивания прямым хватом'],
      short: 'Повисните на турнике хватом сверху и 3–8 раз подтянитесь подбородком над перекладиной без раскачки.',
      setup:
        'Повисните на турнике хватом сверху чуть шире плеч, ладони от себя, руки прямые. Ноги скрестите или держите прямыми вместе.',
      steps: [
        'Перед тем как сгибать руки, опустите плечи и сведите лопатки.',
        'Подтянитесь, ведя локти вниз к рёбрам, пока подбородок не окажется над перекладиной.',
        'Грудь раскрыта, тело неподвижно — без раскачки и рывков ногами.',
        'Медленно опуститесь до прямых рук.',
        'Сделайте 3–8 чистых подтягиваний. Если пока не получается ни одного, запрыгивайте наверх и медленно опускайтесь за 3–5 секунд. При боли в плечах или локтях и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на подъёме, вдох — на опускании.',
      mistakes: [
        'Раскачка и рывки ногами, чтобы подняться.',
        'Шея тянется вверх, чтобы достать подбородком перекладину.',
        'Тело быстро падает вниз в расслабленный вис.',
        'Упражнение продолжается через боль в локтях или плечах.',
      ],
    },
  },
} satisfies CatalogRecord;
