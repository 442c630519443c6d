import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_single_leg_deadlift',
  areas: ['legs', 'glutes'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['hamstrings', 'glutes'], extra: ['lowerBack'] },
  text: {
    en: {
      name: 'Kettlebell single-leg deadlift',
      aliases: ['KB single-leg deadlift', 'Single-leg Romanian deadlift', 'One-leg kettlebell deadlift'],
      short: 'Stand on one leg and hinge forward, lowering the kettlebell along your shin, 5 times per leg.',
      setup:
        'Stand near a wall or desk you can touch for balance. Hold the kettlebell in your right hand, arm long, and stand on your left leg with the knee slightly bent. Start light: for most beginners that means a kettlebell of 6 to 8 kg.',
      steps: [
        'Brace your abs and keep your hips level, both pointing at the floor throughout.',
        'Hinge forward at the left hip, letting your right leg rise straight behind you as the bell lowers towards your left shin.',
        'Go down until your body is nearly level with the floor or you feel a strong stretch in the back of your left thigh, back straight.',
        'Drive your left hip forward to stand tall, squeezing your left buttock.',
        'Do 5 repetitions, then switch sides; touch the back foot down whenever you lose balance. Stop if your back or standing knee hurts or you feel dizzy.',
      ],
      breathing: 'Breathe in as you hinge down and breathe out as you stand up.',
      mistakes: [
        'Opening the hip, so that the body twists towards the raised leg.',
        'Rounding the back to reach lower, which strains the lower back.',
        'Locking the knee of the standing leg.',
        'Letting the kettlebell drift away from the leg.',
      ],
    },
    ru: {
      name: 'Становая тяга на одной ноге с гирей',
      aliases: ['Румынская тяга на одной ноге', 'Тяга гири на одной ноге', 'Наклон на одной ноге с гирей'],
      short: 'Стоя на одной ноге, наклоняйтесь вперёд, опуская гирю вдоль голени, — по 5 раз на каждую ногу.',
      setup:
        'Встаньте рядом со стеной или столом, чтобы можно было коснуться их для равновесия. Гиря в правой прямой руке; стойте на левой ноге, колено слегка согнуто. Начните с лёгкой гири: большинству новичков хватит 6–8 кг.',
      steps: [
        'Напрягите пресс; таз всё время ровный, обе его стороны смотрят в пол.',
        'Сгибаясь в левом тазобедренном суставе, наклонитесь вперёд; правая нога прямая и поднимается назад, гиря опускается к левой голени.',
        'Опускайтесь, пока корпус почти не станет параллелен полу или пока не почувствуете сильное растяжение задней поверхности левого бедра; спина прямая.',
        'Подайте таз вперёд и выпрямитесь, напрягая левую ягодицу.',
        'Сделайте 5 повторений и смените сторону. Если теряете равновесие, коснитесь пола задней ногой. При боли в спине или колене опорной ноги и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — на наклоне, выдох — на подъёме.',
      mistakes: [
        'Таз раскрывается, и корпус разворачивается в сторону поднятой ноги.',
        'Спина округляется, чтобы опуститься ниже, — так перегружается поясница.',
        'Колено опорной ноги зажато в замок.',
        'Гиря уходит далеко от ноги.',
      ],
    },
  },
} satisfies CatalogRecord;
