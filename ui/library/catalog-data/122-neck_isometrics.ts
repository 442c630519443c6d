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
      aliases: ['Isometric neck exercises', 'Neck press holds', 'Hand-resisted neck holds'],
      short: 'Press your head gently into your hand forward, back and to each side, holding 5 to 7 seconds each.',
      setup:
        'Sit or stand tall with your shoulders relaxed and your chin level. Your head stays in the middle throughout; only the effort changes.',
      steps: [
        'Place your palm on your forehead and press your head gently into it, resisting with the hand so that nothing moves. Hold for 5 to 7 seconds.',
        'Place both hands on the back of your head and press back into them the same way.',
        'Place your right palm on the right side of your head and press sideways into it, then do the same on the left.',
        'Use about a third of your full strength, release slowly, and do each direction 3 times.',
      ],
      breathing: 'Keep breathing evenly while you press; never hold your breath.',
      mistakes: [
        'Pressing so hard that the head moves or shakes.',
        'Holding the breath while pressing.',
        'Hunching the shoulders up to the ears.',
        'Carrying on through neck pain, a headache or dizziness.',
      ],
    },
    ru: {
      name: 'Изометрия для шеи',
      aliases: ['Статические упражнения для шеи', 'Изометрические упражнения для шеи', 'Давление головой на ладонь'],
      short: 'Мягко давите головой в ладонь — вперёд, назад и в стороны, удерживая по 5–7 секунд.',
      setup:
        'Сядьте или встаньте прямо, плечи расслаблены, подбородок параллелен полу. Голова всё время остаётся в центре — меняется только усилие.',
      steps: [
        'Положите ладонь на лоб и мягко давите в неё головой, сопротивляясь рукой так, чтобы голова не двигалась. Удерживайте 5–7 секунд.',
        'Положите ладони на затылок и так же давите головой назад.',
        'Положите правую ладонь на правый висок и давите головой в сторону, затем то же слева.',
        'Давите примерно на треть силы, расслабляйтесь медленно; сделайте по 3 раза в каждом направлении.',
      ],
      breathing: 'Во время давления дышите ровно, не задерживая дыхание.',
      mistakes: [
        'Давление настолько сильное, что голова сдвигается или дрожит.',
        'Дыхание задерживается во время давления.',
        'Плечи поднимаются к ушам.',
        'Упражнение продолжается через боль в шее, головную боль или головокружение.',
      ],
    },
  },
} satisfies CatalogRecord;
