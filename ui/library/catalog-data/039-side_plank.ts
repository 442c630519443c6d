import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'side_plank',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['obliques'], extra: ['abs', 'delts'] },
  text: {
    en: {
      name: 'Side plank',
      aliases: ['Side bridge', 'Forearm side plank', 'Lateral plank'],
      short: 'On one forearm, lift your hips so your body forms a straight line and hold for 15 to 20 seconds per side.',
      setup:
        'Lie on your right side on a mat, legs straight and stacked, right elbow under your shoulder and forearm pointing forward. For an easier version, bend your knees and keep them on the floor. At a desk, do the wall side plank instead.',
      steps: [
        'Press your forearm into the floor and lift your hips until your body forms one straight line from head to feet.',
        'Keep your hips stacked and pressed forward, neither sagging towards the floor nor sticking back.',
        'Rest your free hand on your hip or reach it up, and keep your neck in line with your spine.',
        'Hold for 15 to 20 seconds, feeling the lower side of your waist work.',
        'Lower slowly and switch sides. Come down early if your shoulder hurts or your hips start to sink.',
      ],
      breathing: 'Breathe calmly and evenly throughout the hold.',
      mistakes: [
        'Letting the hips sag towards the floor.',
        'Pushing the bottom back so that the body folds.',
        'Sinking into the supporting shoulder instead of pushing the floor away.',
        'Holding the breath.',
      ],
    },
    ru: {
      name: 'Боковая планка',
      aliases: ['Планка на боку', 'Боковая планка на предплечье', 'Боковой мост'],
      short: 'Опираясь на предплечье, поднимите таз, чтобы тело вытянулось в линию, — по 15–20 секунд на каждую сторону.',
      setup:
        'Лягте на правый бок на коврик, ноги прямые, одна на другой, правый локоть под плечом, предплечье направлено вперёд. Облегчённый вариант — колени согнуты и остаются на полу. У стола вместо этого делайте боковую планку у стены.',
      steps: [
        'Упритесь предплечьем в пол и поднимите таз, чтобы тело вытянулось в прямую линию от головы до стоп.',
        'Таз не провисает к полу и не уходит назад; бёдра одно над другим.',
        'Свободную руку положите на пояс или вытяните вверх; шея продолжает линию позвоночника.',
        'Держите 15–20 секунд — работают мышцы нижнего бока.',
        'Медленно опуститесь и смените сторону. При боли в плече или если таз начинает проседать, закончите раньше.',
      ],
      breathing: 'Дышите спокойно и ровно на протяжении всего удержания.',
      mistakes: [
        'Таз провисает к полу.',
        'Таз уходит назад, тело сгибается.',
        'Корпус проваливается в опорное плечо.',
        'Дыхание задерживается.',
      ],
    },
  },
} satisfies CatalogRecord;
