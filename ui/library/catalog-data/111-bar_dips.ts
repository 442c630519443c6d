import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'bar_dips',
  areas: ['arms'],
  kinds: ['gymnastics'],
  equipment: ['dip_bars'],
  muscles: { view: 'back', main: ['triceps'], extra: ['delts'] },
  text: {
    en: {
      name: 'Parallel bar dips',
      aliases: ['Bar dips', 'Dips on parallel bars', 'Upright dips'],
      short: 'On parallel bars, lower yourself until your elbows are at 90 degrees and press back up, 5 to 10 times.',
      setup:
        'Grip the parallel bars and jump or step up so that you support yourself on straight arms, shoulders above your hands and drawn down away from your ears. Bend your knees and cross your ankles if you like.',
      steps: [
        'Keep your body upright and your elbows pointing back, close to your sides.',
        'Bend your elbows to lower yourself slowly until they are bent to about 90 degrees, or less if your shoulders complain.',
        'Press through your palms to straighten your arms and rise back up.',
        'Keep your shoulders down and your chest open all the way up.',
        'Do 5 to 10 dips; if that is too hard, rest your feet on a box to take some weight, or do slow lowerings only. Stop if the front of your shoulders or your elbows hurt or you feel dizzy.',
      ],
      breathing: 'Breathe in as you lower and breathe out as you push up.',
      mistakes: [
        'Sinking too deep, so that the shoulders roll forward and strain.',
        'Flaring the elbows out to the sides.',
        'Shrugging the shoulders up to the ears.',
        'Swinging the legs to bounce out of the bottom.',
      ],
    },
    ru: {
      name: 'Отжимания на брусьях',
      aliases: ['Брусья', 'Отжимания на брусьях на трицепс', 'Отжимания на параллельных брусьях'],
      short: 'В упоре на брусьях опуститесь до угла 90° в локтях и вернитесь вверх — 5–10 раз.',
      setup:
        'Возьмитесь за брусья и запрыгните или поднимитесь в упор на прямых руках: плечи над кистями и опущены подальше от ушей. Ноги можно согнуть и скрестить.',
      steps: [
        'Корпус вертикально, локти смотрят назад и идут вдоль туловища.',
        'Сгибая руки, медленно опуститесь, пока угол в локтях не станет около 90°, — или меньше, если в плечевых суставах неприятно.',
        'Упираясь ладонями в брусья, выпрямите руки и поднимитесь.',
        'Плечи опущены, грудь раскрыта на всём подъёме.',
        'Сделайте 5–10 повторений. Если тяжело, поставьте ноги на подставку, чтобы снять часть веса, или выполняйте только медленные опускания. При боли в передней части плеч или в локтях и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — на опускании, выдох — на подъёме.',
      mistakes: [
        'Опускание слишком глубокое: плечи заваливаются вперёд и перегружаются.',
        'Локти разводятся в стороны.',
        'Плечи поднимаются к ушам.',
        'Ноги раскачиваются, чтобы оттолкнуться из нижней точки.',
      ],
    },
  },
} satisfies CatalogRecord;
