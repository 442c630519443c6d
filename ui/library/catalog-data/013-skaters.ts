import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'skaters',
  areas: ['fullbody', 'glutes'],
  kinds: ['gymnastics', 'warmup'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['glutes', 'abductors'], extra: ['hamstrings', 'calves'] },
  text: {
    en: {
      name: 'Skater jumps',
      aliases: ['Skaters', 'Speed skaters', 'Lateral bounds', 'Skater hops'],
      short: 'Leap sideways from one foot to the other like a speed skater, 10 to 12 times to each side.',
      setup:
        'Stand on your right foot with the knee slightly bent and the left foot lifted behind you. Lean your chest a little forward, back flat. Clear about a metre of space to each side and keep your leaps within it.',
      steps: [
        'Push off your right foot and leap sideways to the left.',
        'Land softly on your left foot with the knee bent over the toes, sweeping the right foot behind the left ankle.',
        'Swing your arms across your body for balance, like a speed skater, keeping your back flat.',
        'Hold the landing for a moment, then leap back to the right.',
        'Do 10 to 12 leaps to each side. For a quieter version, take wide steps instead of jumping. Stop if your knees, ankles or back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you push off and breathe in as you land and settle.',
      mistakes: [
        'Landing on a straight leg or letting the knee cave inwards, which strains the knee.',
        'Rounding the back instead of leaning forward with a flat back.',
        'Jumping further than you can land under control.',
        'Landing heavily on the heel.',
      ],
    },
    ru: {
      name: 'Конькобежец',
      aliases: ['Прыжки конькобежца', 'Скейтер', 'Боковые прыжки с ноги на ногу'],
      short: 'Прыгайте с ноги на ногу из стороны в сторону, как конькобежец, — по 10–12 раз в каждую сторону.',
      setup:
        'Встаньте на правую ногу, колено слегка согнуто, левая нога отведена назад. Корпус немного наклонён вперёд, спина прямая. Освободите около метра с каждой стороны и прыгайте в этих пределах.',
      steps: [
        'Оттолкнитесь правой ногой и прыгните в сторону, влево.',
        'Мягко приземлитесь на левую ногу, колено согнуто над носком; правую ногу заведите за левую лодыжку.',
        'Руки маховым движением уходят поперёк корпуса, как у конькобежца, и помогают держать равновесие; спина остаётся прямой.',
        'Задержитесь в приземлении на мгновение и прыгните обратно вправо.',
        'Сделайте по 10–12 прыжков в каждую сторону. Тихий вариант — широкие шаги вместо прыжков. При боли в коленях, голеностопах или спине и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на толчке, вдох — при приземлении.',
      mistakes: [
        'Приземление на прямую ногу, колено заваливается внутрь — так травмируют колено.',
        'Спина округляется вместо наклона с прямой спиной.',
        'Прыжок дальше, чем получается приземлиться под контролем.',
        'Жёсткое приземление на пятку.',
      ],
    },
  },
} satisfies CatalogRecord;
