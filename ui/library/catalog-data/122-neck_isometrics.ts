import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'neck_isometrics',
  areas: ['shoulders'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['neck'], extra: ['delts'] },
  text: {
    en: {
      name: 'Neck isometrics',
      aliases: ['Isometric neck exercises', 'Static neck exercises', 'Neck strengthening'],
      short: 'Press your head gently into your hand to the front, back and each side, twice for 5 seconds each.',
      setup:
        'Sit or stand tall with your shoulders relaxed and your chin level. Your head stays in the middle throughout; only the effort changes.',
      steps: [
        'Place your palm on your forehead and press your head gently into it, resisting with the hand so that nothing moves. Hold for 5 seconds.',
        'Place both hands on the back of your head and press gently into them the same way.',
        'Press the side of your head into your right palm the same way, then into your left.',
        'Use only light effort and release slowly; go round all four directions twice.',
        'Stop if you feel pain, dizziness or tingling in an arm, or if you get a headache.',
      ],
      breathing: 'Keep breathing evenly while you press; never hold your breath.',
      mistakes: [
        'Pressing so hard that the head moves or shakes.',
        'Holding the breath while pressing.',
        'Hunching the shoulders up to the ears.',
        'Jerking into the press instead of building the effort up slowly.',
      ],
    },
    ru: {
      name: 'Изометрия для шеи',
      aliases: ['Статические упражнения для шеи', 'Изометрические упражнения для шеи', 'Давление головой на ладонь'],
      short: 'Мягко давите головой на ладонь — вперёд, назад и в каждую сторону, дважды по 5 секунд.',
      setup:
        'Сядьте или встаньте прямо, плечи расслаблены, подбородок параллелен полу. Голова всё время остаётся в центре — меняется только усилие.',
      steps: [
        'Положите ладонь на лоб и мягко давите на неё головой, сопротивляясь рукой так, чтобы голова не двигалась. Удерживайте 5 секунд.',
        'Положите обе ладони на затылок и так же мягко давите на них затылком.',
        'Так же давите боковой стороной головы на правую ладонь, затем на левую.',
        'Усилие лёгкое, расслабляйтесь медленно; пройдите все четыре направления дважды.',
        'Если появится боль, головокружение, покалывание в руке или заболит голова, остановитесь.',
      ],
      breathing: 'Во время давления дышите ровно, не задерживая дыхание.',
      mistakes: [
        'Давление настолько сильное, что голова сдвигается или дрожит.',
        'Дыхание задерживается во время давления.',
        'Плечи поднимаются к ушам.',
        'Усилие включается рывком, а не нарастает плавно.',
      ],
    },
  },
} satisfies CatalogRecord;
