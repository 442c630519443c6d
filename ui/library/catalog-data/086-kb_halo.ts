import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_halo',
  areas: ['shoulders'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['delts'], extra: ['traps'] },
  text: {
    en: {
      name: 'Kettlebell halo',
      aliases: ['KB halo', 'Kettlebell halos', 'Halo around the head'],
      short: 'Hold a light kettlebell upside down and circle it slowly around your head, 5 times each way.',
      setup:
        'Stand with your feet hip-width apart and your knees soft. Hold a light kettlebell (4 to 8 kg) by the horns, bottom up, in front of your chest.',
      steps: [
        'Brace your abs and squeeze your buttocks so that your lower back stays still.',
        'Move the bell round the right side of your head, close to your ear, and behind your head at neck level.',
        'Bring it round the left side and back in front of your chest, keeping your head still and upright.',
        'Make 5 slow circles in one direction, then 5 in the other.',
        'Take a lighter bell if your shoulders pinch or you have to duck your head. Stop if your shoulders or neck hurt or you feel dizzy.',
      ],
      breathing: 'Breathe evenly throughout and do not hold your breath as the bell passes behind your head.',
      mistakes: [
        'Ducking or tilting the head out of the bell’s way.',
        'Arching the lower back as the bell passes behind the head, which strains the lower back.',
        'Moving fast and letting the bell swing.',
        'Shrugging the shoulders up to the ears.',
      ],
    },
    ru: {
      name: 'Гало с гирей',
      aliases: ['Вращение гири вокруг головы', 'Круги гирей вокруг головы'],
      short: 'Держа лёгкую гирю донцем вверх, медленно обводите её вокруг головы — по 5 раз в каждую сторону.',
      setup:
        'Встаньте, стопы на ширине таза, колени не зажаты. Возьмите лёгкую гирю (4–8 кг) за «рога» донцем вверх и держите перед грудью.',
      steps: [
        'Напрягите пресс и ягодицы, чтобы поясница оставалась неподвижной.',
        'Проведите гирю мимо правой стороны головы, близко к уху, и за голову на уровне шеи.',
        'Выведите её мимо левой стороны головы обратно к груди; голова всё время прямо и неподвижна.',
        'Сделайте 5 медленных кругов в одну сторону и 5 в другую.',
        'Если в плечах защемляет или приходится пригибать голову, возьмите гирю полегче. При боли в плечах или шее и при головокружении остановитесь.',
      ],
      breathing: 'Дышите ровно, не задерживайте дыхание, когда гиря проходит за головой.',
      mistakes: [
        'Голова пригибается или наклоняется, уходя от гири.',
        'Поясница прогибается, когда гиря проходит за головой, — так она перегружается.',
        'Движение быстрое, гиря раскачивается.',
        'Плечи поднимаются к ушам.',
      ],
    },
  },
} satisfies CatalogRecord;
