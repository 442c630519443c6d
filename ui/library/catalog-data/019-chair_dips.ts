import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'chair_dips',
  areas: ['arms'],
  kinds: ['gymnastics'],
  equipment: ['furniture'],
  muscles: { view: 'back', main: ['triceps'], extra: ['delts'] },
  text: {
    en: {
      name: 'Chair dips',
      aliases: ['Bench dips', 'Chair triceps dips', 'Reverse dips'],
      short: 'With your hands on the seat of a sturdy chair behind you, bend and straighten your elbows 10 to 12 times.',
      setup:
        'Use a stable chair without wheels, pushed back against a wall. Sit on the front edge, hands beside your hips, fingers over the edge. Slide your bottom off the seat, knees bent at a right angle, feet flat.',
      steps: [
        'Straighten your arms without locking the elbows, shoulders down away from your ears and chest open.',
        'Bend your elbows straight back, not out to the sides, and lower your hips close to the chair.',
        'Go down until your upper arms are about parallel to the floor, or less if the front of your shoulders feels strained.',
        'Press through the heels of your hands to straighten your arms, feeling the backs of your arms work.',
        'Do 10 to 12 dips. Stop on sharp pain in the shoulder, elbow or wrist.',
      ],
      breathing: 'Breathe in as you lower and breathe out as you press up.',
      mistakes: [
        'Using an office chair on wheels or a chair that can tip.',
        'Dropping too low, so that the shoulders roll forward and strain.',
        'Shrugging the shoulders up to the ears.',
        'Pushing up with the legs instead of the arms.',
      ],
    },
    ru: {
      name: 'Обратные отжимания от стула',
      aliases: ['Отжимания от стула', 'Обратные отжимания', 'Отжимания на трицепс от стула'],
      short: 'Упритесь руками в сиденье устойчивого стула за спиной и сгибайте-разгибайте руки 10–12 раз.',
      setup:
        'Возьмите устойчивый стул без колёсиков и придвиньте его к стене. Сядьте на край, ладони рядом с бёдрами, пальцы вперёд. Сдвиньтесь с сиденья вперёд; колени согнуты под прямым углом, стопы на полу.',
      steps: [
        'Выпрямите руки, не зажимая локти; плечи опущены, грудь раскрыта.',
        'Сгибайте руки, уводя локти назад, а не в стороны, и опускайте таз вдоль сиденья.',
        'Опуститесь, пока плечи не станут примерно параллельны полу, или остановитесь выше, если тянет переднюю часть плеча.',
        'Упираясь основаниями ладоней, выпрямите руки и вернитесь вверх; работает задняя поверхность рук.',
        'Сделайте 10–12 повторений. При резкой боли в плече, локте или запястье остановитесь.',
      ],
      breathing: 'Вдох — при опускании, выдох — при подъёме.',
      mistakes: [
        'Стул на колёсиках или неустойчивый стул.',
        'Слишком глубокое опускание — плечи заваливаются вперёд и перегружаются.',
        'Плечи поднимаются к ушам.',
        'Подъём за счёт ног, а не рук.',
      ],
    },
  },
} satisfies CatalogRecord;
