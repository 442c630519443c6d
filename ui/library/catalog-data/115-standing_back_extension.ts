import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'standing_back_extension',
  areas: ['back'],
  kinds: ['warmup'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'mobility', extra: ['lowerBack'], joints: ['spine'] },
  text: {
    en: {
      name: 'Standing back extension',
      aliases: ['Standing backbend', 'Standing lumbar extension', 'Hands-on-hips backbend'],
      short: 'With your hands on your lower back, lean back gently and return, 8 to 10 slow times.',
      setup:
        'Stand with your feet hip-width apart and your knees soft. Place your palms on your lower back or the backs of your hips, fingers pointing down.',
      steps: [
        'Stand tall and lightly tighten your buttocks.',
        'Push your hips gently forward and lean your upper body back, letting your hands support your lower back.',
        'Go only as far as is comfortable, keeping your chin level or slightly tucked rather than throwing your head back.',
        'Pause for 1 to 2 seconds, then return to upright.',
        'Do 8 to 10 slow repetitions; make the movement smaller or stop if pain spreads into a leg or you feel dizzy.',
      ],
      breathing: 'Breathe out as you lean back and breathe in as you return upright.',
      mistakes: [
        'Dropping the head far back.',
        'Bending the knees deeply instead of leaning back through the spine.',
        'Forcing the range into pain.',
        'Moving in jerks.',
      ],
    },
    ru: {
      name: 'Прогиб назад стоя',
      aliases: ['Разгибание спины стоя', 'Прогиб стоя с руками на пояснице', 'Лёгкий прогиб назад'],
      short: 'Ладони на пояснице: мягко прогнитесь назад и вернитесь — 8–10 медленных повторений.',
      setup:
        'Встаньте, стопы на ширине таза, колени слегка согнуты. Положите ладони на поясницу или на заднюю поверхность таза, пальцы смотрят вниз.',
      steps: [
        'Выпрямитесь и слегка напрягите ягодицы.',
        'Мягко подайте таз вперёд и отклоните корпус назад, поддерживая поясницу руками.',
        'Прогибайтесь только в пределах комфорта: подбородок ровно или чуть опущен, голову не запрокидывайте.',
        'Задержитесь на 1–2 секунды и вернитесь в вертикальное положение.',
        'Сделайте 8–10 медленных повторений. Если боль отдаёт в ногу или кружится голова, уменьшите амплитуду или остановитесь.',
      ],
      breathing: 'Выдох — при прогибе, вдох — при возвращении.',
      mistakes: [
        'Голова сильно запрокидывается назад.',
        'Колени глубоко сгибаются вместо прогиба в спине.',
        'Прогиб доводится через боль.',
        'Движение рывками.',
      ],
    },
  },
} satisfies CatalogRecord;
