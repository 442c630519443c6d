import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'standing_hip_abduction',
  areas: ['glutes'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['abductors', 'glutes'], extra: ['lowerBack'] },
  text: {
    en: {
      name: 'Standing hip abduction',
      aliases: ['Standing side leg raise', 'Standing leg lift to the side', 'Side leg raise at the desk'],
      short: 'Holding a desk, lift one straight leg out to the side and lower it slowly, 8 to 10 times per leg.',
      setup:
        'Stand tall side-on to a desk or a wall, feet together, and rest your near hand on it for balance. Keep your standing knee soft and your stomach lightly braced.',
      steps: [
        'Shift your weight onto the leg nearer the desk.',
        'Lift your other leg straight out to the side, toes pointing forward, only as high as you can without tilting your body.',
        'Keep your upper body upright, without leaning away or hitching the hip up.',
        'Lower the leg slowly, without resting the foot on the floor.',
        'Do 8 to 10 lifts, then turn round and work the other leg.',
      ],
      breathing: 'Breathe out as you lift and breathe in as you lower.',
      mistakes: [
        'Leaning the upper body to the opposite side to lift the leg higher.',
        'Turning the toes up so that the leg rotates outwards.',
        'Swinging the leg instead of lifting it under control.',
        'Hitching the hip up towards the ribs.',
      ],
    },
    ru: {
      name: 'Отведение ноги в сторону стоя',
      aliases: ['Махи ногой в сторону стоя', 'Подъём ноги в сторону стоя', 'Отведение бедра стоя'],
      short: 'Держась за стол, поднимите прямую ногу в сторону и медленно опустите — по 8–10 раз на каждую ногу.',
      setup:
        'Встаньте прямо боком к столу или стене, стопы вместе, ближней рукой обопритесь для равновесия. Колено опорной ноги слегка согнуто, пресс слегка напряжён.',
      steps: [
        'Перенесите вес на ногу, которая ближе к опоре.',
        'Поднимите другую ногу прямо в сторону, носок смотрит вперёд, — настолько, насколько получается без наклона корпуса.',
        'Корпус вертикально: не отклоняйтесь в сторону и не подтягивайте бедро к рёбрам.',
        'Медленно опустите ногу, не ставя стопу на пол.',
        'Сделайте 8–10 повторений, затем развернитесь и поработайте другой ногой.',
      ],
      breathing: 'Выдох — на подъёме ноги, вдох — при опускании.',
      mistakes: [
        'Корпус отклоняется в противоположную сторону, чтобы поднять ногу выше.',
        'Носок разворачивается вверх, нога выворачивается наружу.',
        'Нога делает мах по инерции вместо подконтрольного подъёма.',
        'Бедро подтягивается вверх к рёбрам.',
      ],
    },
  },
} satisfies CatalogRecord;
