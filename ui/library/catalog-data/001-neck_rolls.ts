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
      short: 'Slowly roll your head in a circle, 5 times each direction.',
      setup:
        'Sit tall or stand with your feet hip-width apart. Let your shoulders drop away from your ears and your arms hang loosely. Look straight ahead.',
      steps: [
        'Lower your chin gently towards your chest.',
        'Roll your head to the right, bringing your right ear towards your right shoulder.',
        'Carry on around the back with only a slight lift of the chin, then over to the left shoulder and down to your chest again.',
        'Make 5 slow, smooth circles, then 5 in the other direction.',
      ],
      breathing: 'Breathe slowly and evenly through your nose. Never hold your breath.',
      mistakes: [
        'Dropping the head far back, which squeezes the back of the neck.',
        'Moving quickly or in jerks instead of a smooth circle.',
        'Lifting the shoulders towards the ears.',
        'Carrying on through pain or dizziness instead of making the circle smaller or stopping.',
      ],
    },
    ru: {
      name: 'Круговые движения головой',
      aliases: ['Вращение головой', 'Круги головой', 'Вращение шеей'],
      short: 'Медленно вращайте головой по кругу — по 5 раз в каждую сторону.',
      setup:
        'Сядьте или встаньте прямо, стопы на ширине таза. Плечи опущены и расслаблены, руки свободно опущены, взгляд перед собой.',
      steps: [
        'Плавно опустите подбородок к груди.',
        'Плавно ведите голову вправо, ухом к правому плечу.',
        'Продолжайте круг назад, лишь слегка приподняв подбородок, затем к левому плечу и снова вниз к груди.',
        'Сделайте 5 медленных плавных кругов, затем 5 в обратную сторону.',
      ],
      breathing: 'Дышите носом, спокойно и ровно. Не задерживайте дыхание.',
      mistakes: [
        'Голова сильно запрокидывается назад — это пережимает шею сзади.',
        'Движение быстрое или рывками, а не плавное.',
        'Плечи поднимаются к ушам.',
        'Упражнение продолжается через боль или головокружение — в этом случае уменьшите круг или остановитесь.',
      ],
    },
  },
} satisfies CatalogRecord;
