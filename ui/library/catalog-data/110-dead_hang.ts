import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'dead_hang',
  areas: ['arms', 'back'],
  kinds: ['gymnastics'],
  equipment: ['pullup_bar'],
  muscles: { view: 'back', main: ['forearms', 'lats'], extra: ['delts'] },
  text: {
    en: {
      name: 'Dead hang',
      aliases: ['Bar hang', 'Passive hang', 'Hanging from a bar'],
      short: 'Hang from a bar with straight arms for 20 to 40 seconds, breathing slowly.',
      setup:
        'Stand under a pull-up bar, on a sturdy step if you cannot reach it. Grip the bar with your palms facing away and your hands shoulder-width apart, thumbs wrapped around it. If you are new to hanging, start with short hangs or keep your toes on the step.',
      steps: [
        'Lift your feet or bend your knees so that you hang with straight arms.',
        'Let your body hang long and relaxed, keeping a little tension in your shoulders so that they do not sink into your ears.',
        'Keep your legs still and your neck relaxed, looking straight ahead.',
        'Hang for 20 to 40 seconds and feel the stretch along your sides and the work in your grip.',
        'Put your feet down before your grip gives out rather than dropping off the bar. Stop if your shoulders hurt, your hands go numb or you feel dizzy.',
      ],
      breathing: 'Breathe slowly and deeply throughout the hang.',
      mistakes: [
        'Hanging until the grip fails and the hands slip off.',
        'Swinging or kicking the legs.',
        'Holding the breath.',
        'Carrying on through pain or tingling in the shoulders or hands.',
      ],
    },
    ru: {
      name: 'Вис на турнике',
      aliases: ['Вис на перекладине', 'Пассивный вис', 'Вис на прямых руках'],
      short: 'Повисите на турнике на прямых руках 20–40 секунд, дыша медленно и спокойно.',
      setup:
        'Встаньте под турником, при необходимости — на устойчивую подставку. Возьмитесь за перекладину хватом сверху на ширине плеч, обхватив её большими пальцами. Если вы только начинаете, висите недолго или оставьте носки на подставке.',
      steps: [
        'Поднимите стопы или согните колени, чтобы повиснуть на прямых руках.',
        'Тело вытянуто и расслаблено, но в плечах остаётся небольшое напряжение, чтобы они не проваливались к ушам.',
        'Ноги неподвижны, шея расслаблена, взгляд вперёд.',
        'Висите 20–40 секунд: бока растягиваются, работает хват.',
        'Встаньте на ноги до того, как хват ослабнет, а не срывайтесь с перекладины. Если заболят плечи, онемеют кисти или закружится голова, остановитесь.',
      ],
      breathing: 'Дышите медленно и глубоко всё время виса.',
      mistakes: [
        'Вис длится, пока руки не соскользнут с перекладины.',
        'Ноги раскачиваются или болтаются.',
        'Дыхание задерживается.',
        'Упражнение продолжается через боль или покалывание в плечах или кистях.',
      ],
    },
  },
} satisfies CatalogRecord;
