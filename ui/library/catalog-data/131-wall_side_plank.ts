import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'wall_side_plank',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['obliques'], extra: ['abs', 'delts'] },
  text: {
    en: {
      name: 'Wall side plank',
      aliases: ['Side plank against a wall', 'Wall side bridge', 'Leaning side plank'],
      short: 'Lean on a wall with one forearm and hold your body straight for 15 to 20 seconds per side.',
      setup:
        'Stand with your right side to a wall. Place your right forearm on the wall at shoulder height, elbow under your shoulder, then walk your feet out until your body leans in one straight line, feet together.',
      steps: [
        'Brace your stomach and squeeze your buttocks so that your body is straight from head to heels.',
        'Push the wall away through your forearm, keeping your shoulder down, away from your ear.',
        'Lift your hips slightly away from the wall so that they do not sag towards it, and hold for 15 to 20 seconds.',
        'Walk your feet back in and switch sides; set your feet further out to make it harder.',
      ],
      breathing: 'Breathe steadily while you hold; do not hold your breath.',
      mistakes: [
        'Letting the hips sag towards the wall.',
        'Shrugging the supporting shoulder up to the ear.',
        'Bending at the waist and pushing the bottom back.',
        'Holding the breath.',
      ],
    },
    ru: {
      name: 'Боковая планка у стены',
      aliases: ['Боковая планка стоя', 'Боковая планка с опорой на стену', 'Боковой упор о стену'],
      short: 'Обопритесь предплечьем о стену и держите тело прямым 15–20 секунд на каждую сторону.',
      setup:
        'Встаньте правым боком к стене. Поставьте правое предплечье на стену на уровне плеча, локоть под плечом, и отставьте стопы от стены, чтобы тело наклонилось одной прямой линией. Стопы вместе.',
      steps: [
        'Напрягите пресс и ягодицы: тело прямое от головы до пяток.',
        'Отталкивайтесь от стены предплечьем, плечо опущено подальше от уха.',
        'Слегка отведите таз от стены, чтобы он не провисал к ней, и удерживайте 15–20 секунд.',
        'Подойдите ближе к стене и смените сторону; чтобы усложнить, отставьте стопы дальше.',
      ],
      breathing: 'В удержании дышите ровно, не задерживая дыхание.',
      mistakes: [
        'Таз провисает к стене.',
        'Опорное плечо поднимается к уху.',
        'Тело сгибается в поясе, таз уходит назад.',
        'Дыхание задерживается.',
      ],
    },
  },
} satisfies CatalogRecord;
