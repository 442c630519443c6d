import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'mountain_climbers',
  areas: ['fullbody', 'core', 'legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['abs', 'quads'], extra: ['delts', 'chest'] },
  text: {
    en: {
      name: 'Mountain climbers',
      aliases: ['Running plank', 'Plank knee drives', 'Climbers'],
      short: 'From a high plank, drive your knees towards your chest one after the other for 20 to 30 seconds.',
      setup:
        'Get into a high plank: hands under your shoulders, arms straight, body in one line from head to heels. For an easier version, put your hands on the edge of a sturdy desk that will not slide.',
      steps: [
        'Brace your abs and keep your hips level with your shoulders.',
        'Pull your right knee in towards your chest, then return the foot to the plank.',
        'Bring the left knee in as the right foot goes back.',
        'Keep switching legs at a pace you can control, shoulders over your hands, for 20 to 30 seconds.',
        'Slow down or stop if your lower back sags, your wrists hurt or you feel dizzy.',
      ],
      breathing: 'Breathe quickly and evenly in rhythm with your legs; do not hold your breath.',
      mistakes: [
        'Letting the hips sag so that the lower back arches, which strains the lower back.',
        'Pushing the hips high into a pike.',
        'Letting the shoulders drift back behind the hands.',
        'Bouncing on the toes without really bringing the knees in.',
      ],
    },
    ru: {
      name: 'Скалолаз',
      aliases: ['Альпинист', 'Бег в упоре лёжа', 'Бег в планке'],
      short: 'В упоре лёжа поочерёдно подтягивайте колени к груди в течение 20–30 секунд.',
      setup:
        'Примите упор лёжа: ладони под плечами, руки прямые, тело — ровная линия от головы до пяток. Облегчённый вариант — руки на краю устойчивого стола, который не сдвинется.',
      steps: [
        'Напрягите пресс; таз держите на уровне плеч.',
        'Подтяните правое колено к груди и верните стопу назад в упор.',
        'Вместе с возвратом правой ноги подтяните левое колено.',
        'Меняйте ноги в темпе, который можете контролировать, плечи над ладонями. Продолжайте 20–30 секунд.',
        'Снизьте темп или остановитесь, если поясница проваливается, болят запястья или кружится голова.',
      ],
      breathing: 'Дышите часто и ровно, в ритме ног, не задерживая дыхание.',
      mistakes: [
        'Таз провисает, поясница прогибается — так она перегружается.',
        'Таз задран высоко вверх.',
        'Плечи уходят назад за линию ладоней.',
        'Подпрыгивание на носках без настоящего подтягивания коленей.',
      ],
    },
  },
} satisfies CatalogRecord;
