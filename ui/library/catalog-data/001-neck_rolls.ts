import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'neck_rolls',
  areas: ['shoulders'],
  kinds: ['warmup'],
  equipment: ['none'],
  muscles: { view: 'front', type: 'mobility', extra: ['neck'], joints: ['neck'] },
  text: {
    en: {
      name: 'Neck rolls',
      aliases: ['Neck circles', 'Head rolls', 'Head circles'],
      short: 'Roll your head slowly in a half circle in front, from shoulder to shoulder, 5 times each way.',
      setup:
        'Sit tall or stand with your feet hip-width apart. Let your shoulders drop away from your ears and your arms hang loosely. Look straight ahead.',
      steps: [
        'Tilt your head to the right, bringing your right ear towards your right shoulder.',
        'Roll your chin slowly down and across your chest until your left ear is over your left shoulder.',
        'Roll back the same way to the right; your head stays in front and never tips back.',
        'Make 5 slow half circles each way. Make them smaller, or stop, if you feel dizzy or if pain or tingling spreads into an arm.',
      ],
      breathing: 'Breathe slowly and evenly through your nose. Never hold your breath.',
      mistakes: [
        'Taking the head back or round behind you, which squeezes the back of the neck.',
        'Moving quickly or in jerks instead of a smooth arc.',
        'Lifting the shoulders towards the ears.',
        'Pressing the chin hard into the chest.',
      ],
    },
    ru: {
      name: 'Круговые движения головой',
      aliases: ['Вращение головой', 'Круги головой', 'Вращение шеей'],
      short: 'Медленно перекатывайте голову полукругом спереди, от плеча к плечу, — по 5 раз в каждую сторону.',
      setup:
        'Сядьте или встаньте прямо, стопы на ширине таза. Плечи опущены и расслаблены, руки свободно опущены, взгляд перед собой.',
      steps: [
        'Наклоните голову вправо, ухом к правому плечу.',
        'Медленно перекатите голову вниз: подбородок проходит над грудью, пока левое ухо не окажется над левым плечом.',
        'Так же вернитесь вправо: голова всё время остаётся впереди и не запрокидывается.',
        'Сделайте по 5 медленных полукругов в каждую сторону. Если кружится голова или боль либо покалывание отдаёт в руку, уменьшите амплитуду или остановитесь.',
      ],
      breathing: 'Дышите носом, спокойно и ровно. Не задерживайте дыхание.',
      mistakes: [
        'Голова запрокидывается или уходит по кругу назад — это пережимает шею сзади.',
        'Движение быстрое или рывками, а не плавное.',
        'Плечи поднимаются к ушам.',
        'Подбородок с силой вдавливается в грудь.',
      ],
    },
  },
} satisfies CatalogRecord;
