import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_squat',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors'] },
  text: {
    en: {
      name: 'Band squat',
      aliases: ['Banded squat', 'Resistance band squat', 'Squat with a band'],
      short: 'Stand on a band with the ends at your shoulders and squat 12 to 15 times, knees over your toes.',
      setup:
        'Stand on the middle of a long band with your feet shoulder-width apart. Hold one end in each hand at shoulder height, elbows tucked in close to your body. Choose a band light enough for smooth repetitions.',
      steps: [
        'Brace your stomach and keep your chest up and your back straight.',
        'Push your hips back and bend your knees, lowering yourself as far as is comfortable, ideally until your thighs are parallel to the floor.',
        'Keep your knees in line with your toes and your heels on the floor.',
        'Push through your whole foot to stand up against the band, without locking your knees at the top.',
        'Do 12 to 15 squats at a steady pace; squat less deeply if your knees ache, and stop if they or your back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe in as you lower and breathe out as you stand up.',
      mistakes: [
        'Letting the knees cave inwards, which strains the knee ligaments.',
        'Lifting the heels and shifting the weight onto the toes.',
        'Rounding the back or dropping the chest forward.',
        'Letting the band pull the hands forward, away from the shoulders.',
      ],
    },
    ru: {
      name: 'Приседания с резинкой',
      aliases: ['Приседания с эспандером', 'Присед с резинкой', 'Приседания с ленточным эспандером'],
      short: 'Встаньте на резинку, концы держите у плеч, и сделайте 12–15 приседаний, колени — по линии носков.',
      setup:
        'Встаньте на середину длинной резинки, стопы на ширине плеч. Концы резинки держите в руках на уровне плеч, локти прижаты к корпусу. Возьмите лёгкую резинку, с которой все повторения идут плавно.',
      steps: [
        'Напрягите пресс, грудь раскрыта, спина прямая.',
        'Отведите таз назад и согните колени, опускаясь настолько, насколько удобно, — в идеале до параллели бёдер с полом.',
        'Колени идут по линии носков, пятки не отрываются от пола.',
        'Оттолкнитесь всей стопой и встаньте, преодолевая сопротивление резинки; наверху колени в замок не выпрямляйте.',
        'Сделайте 12–15 приседаний в ровном темпе. Если ноют колени, приседайте менее глубоко; при боли в коленях или спине и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — на опускании, выдох — на подъёме.',
      mistakes: [
        'Колени заваливаются внутрь — так перегружаются связки колена.',
        'Пятки отрываются от пола, вес уходит на носки.',
        'Спина округляется, корпус падает вперёд.',
        'Резинка уводит руки вперёд от плеч.',
      ],
    },
  },
} satisfies CatalogRecord;
