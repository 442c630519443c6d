import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_step_up',
  areas: ['glutes'],
  kinds: ['strength'],
  equipment: ['dumbbells', 'furniture'],
  muscles: { view: 'back', main: ['glutes'], extra: ['hamstrings', 'calves'] },
  text: {
    en: {
      name: 'Dumbbell step-up',
      aliases: ['DB step-up', 'Step-ups with dumbbells', 'Chair step-up with dumbbells'],
      short: 'With a dumbbell in each hand, step up onto a sturdy chair or step and lower slowly, 8 per leg.',
      setup:
        'Push a sturdy chair without wheels against a wall, or use a low bench or step no higher than your knee. Stand facing it, a dumbbell in each hand. Start light: dumbbells you could lift 20 times with good form.',
      steps: [
        'Place your whole right foot on the seat.',
        'Lean slightly forward and drive through your right heel to stand up on the seat, squeezing your right buttock.',
        'Bring your left foot up beside the right, or keep it hovering, and stand tall for a moment.',
        'Step down slowly with the left foot, then the right, under control.',
        'Do 8 step-ups leading with the right leg, then 8 with the left. Stop if your knees or back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you step up and breathe in as you step down.',
      mistakes: [
        'Pushing off the bottom foot instead of driving through the top leg.',
        'The working knee caving inwards on the way up, which strains the knee ligaments.',
        'Using a chair on wheels or a surface that can tip.',
        'Dropping down from the top instead of lowering slowly.',
      ],
    },
    ru: {
      name: 'Зашагивания на стул с гантелями',
      aliases: ['Зашагивания с гантелями', 'Подъёмы на платформу с гантелями', 'Степ-ап с гантелями'],
      short: 'С гантелями в руках поднимитесь на устойчивый стул или ступеньку и медленно сойдите — по 8 раз на ногу.',
      setup:
        'Придвиньте устойчивый стул без колёсиков вплотную к стене или возьмите низкую скамью либо ступеньку не выше колена. Встаньте лицом к опоре, в каждой руке гантель. Начните с лёгких гантелей — таких, которые вы подняли бы 20 раз без потери техники.',
      steps: [
        'Поставьте на сиденье всю правую стопу.',
        'Слегка наклоните корпус вперёд и, отталкиваясь правой пяткой, встаньте на опору, напрягая правую ягодицу.',
        'Приставьте левую ногу или держите её на весу; на мгновение выпрямитесь.',
        'Медленно и подконтрольно сойдите вниз сначала левой, затем правой ногой.',
        'Сделайте 8 подъёмов с правой ноги, затем 8 с левой. При боли в коленях или спине и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на подъёме, вдох — на спуске.',
      mistakes: [
        'Толчок идёт нижней ногой, а не верхней.',
        'Колено рабочей ноги заваливается внутрь при подъёме — так перегружаются связки колена.',
        'Опора на колёсиках или неустойчивая поверхность.',
        'Спрыгивание вниз вместо медленного спуска.',
      ],
    },
  },
} satisfies CatalogRecord;
