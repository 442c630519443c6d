import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'chinups',
  areas: ['arms'],
  kinds: ['gymnastics'],
  equipment: ['pullup_bar'],
  muscles: { view: 'front', main: ['biceps'], extra: ['forearms', 'delts'] },
  text: {
    en: {
      name: 'Chin-ups',
      aliases: ['Chin ups', 'Underhand pull-ups', 'Reverse-grip pull-ups'],
      short: 'Hang from a bar, palms facing you, and pull your chin above it 3 to 8 times, lowering slowly.',
      setup:
        'Hang from a pull-up bar with your hands shoulder-width apart, palms facing you, arms straight and legs together.',
      steps: [
        'Set your shoulders down, away from your ears, and brace your stomach.',
        'Pull yourself up, bending your elbows and bringing them down in front of your body, until your chin clears the bar.',
        'Squeeze at the top for a moment without tipping your head back.',
        'Lower yourself slowly, over 2 to 3 seconds, to straight arms.',
        'Do 3 to 8 chin-ups; if you cannot do one yet, jump to the top and lower yourself slowly. Stop if your shoulders or elbows hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you pull up and breathe in as you lower.',
      mistakes: [
        'Swinging the body to get up.',
        'Tipping the head back to reach the bar.',
        'Letting the shoulders creep up to the ears at the bottom.',
        'Carrying on through pain in the elbows or wrists.',
      ],
    },
    ru: {
      name: 'Подтягивания обратным хватом',
      aliases: ['Подтягивания хватом снизу', 'Обратные подтягивания', 'Подтягивания на бицепс'],
      short:
        'Повисните на турнике ладонями к себе и 3–8 раз подтянитесь подбородком над перекладиной, опускаясь медленно.',
      setup: 'Повисните на турнике хватом снизу на ширине плеч, ладони к себе, руки прямые, ноги вместе.',
      steps: [
        'Опустите плечи подальше от ушей и напрягите пресс.',
        'Подтянитесь, сгибая руки и ведя локти вниз перед корпусом, пока подбородок не окажется над перекладиной.',
        'Наверху задержитесь на мгновение, не запрокидывая голову.',
        'Медленно, за 2–3 секунды, опуститесь до прямых рук.',
        'Сделайте 3–8 повторений. Если пока не получается ни одного, запрыгивайте наверх и медленно опускайтесь. При боли в плечах или локтях и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на подъёме, вдох — на опускании.',
      mistakes: [
        'Тело раскачивается, чтобы подняться.',
        'Голова запрокидывается, чтобы дотянуться до перекладины.',
        'Внизу плечи поднимаются к ушам.',
        'Упражнение продолжается через боль в локтях или запястьях.',
      ],
    },
  },
} satisfies CatalogRecord;
