import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_press',
  areas: ['shoulders'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'front', main: ['delts'], extra: ['serratus'] },
  text: {
    en: {
      name: 'Kettlebell overhead press',
      aliases: ['KB press', 'Kettlebell press', 'One-arm kettlebell press', 'Kettlebell military press'],
      short: 'From the rack at your shoulder, press the kettlebell straight overhead and lower slowly, 6 to 8 per arm.',
      setup:
        'Stand with your feet hip-width apart. Lift the kettlebell with both hands into the rack at your right shoulder: handle in your palm, bell resting on your forearm, wrist straight, elbow tucked in. Start light: for most beginners that means a kettlebell of 6 to 8 kg.',
      steps: [
        'Brace your abs and squeeze your buttocks so that your body stays upright and your lower back does not arch.',
        'Press the bell up, turning your palm forward as it rises, until your arm is straight with the biceps beside your ear.',
        'Hold for a moment with your wrist straight and the bell over your shoulder.',
        'Pull the bell back down to the rack under control, elbow close to your ribs.',
        'Do 6 to 8 presses, then switch arms; stop if your shoulder or lower back hurts or you feel dizzy.',
      ],
      breathing: 'Breathe out as you press and breathe in as you lower.',
      mistakes: [
        'Leaning back or to the side to finish the press, which strains the lower back.',
        'Bending the wrist back under the bell.',
        'Letting the elbow flare out wide at the start.',
        'Letting the bell drop from overhead.',
      ],
    },
    ru: {
      name: 'Жим гири одной рукой',
      aliases: ['Жим гири стоя', 'Жим гири вверх', 'Армейский жим гири'],
      short: 'Выжмите гирю от плеча вертикально вверх и медленно опустите — по 6–8 раз каждой рукой.',
      setup:
        'Встаньте, стопы на ширине таза. Поднимите гирю обеими руками на грудь к правому плечу: дужка в ладони, гиря лежит на предплечье, запястье прямое, локоть прижат. Начните с лёгкой гири: большинству новичков хватит 6–8 кг.',
      steps: [
        'Напрягите пресс и ягодицы, чтобы корпус оставался вертикальным, а поясница не прогибалась.',
        'Выжмите гирю вверх, по ходу разворачивая ладонь вперёд, до прямой руки; бицепс у уха.',
        'Задержитесь на мгновение: запястье прямое, гиря над плечом.',
        'Подконтрольно опустите гирю обратно на грудь, локоть идёт к рёбрам.',
        'Сделайте 6–8 повторений и смените руку. При боли в плече или пояснице и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на жиме, вдох — при опускании.',
      mistakes: [
        'Корпус отклоняется назад или в сторону, чтобы дожать гирю, — так перегружается поясница.',
        'Запястье заламывается назад под гирей.',
        'Локоть в начале жима уходит широко в сторону.',
        'Гиря падает сверху без контроля.',
      ],
    },
  },
} satisfies CatalogRecord;
