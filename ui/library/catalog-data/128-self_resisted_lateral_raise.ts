import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'self_resisted_lateral_raise',
  areas: ['shoulders'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['delts'], extra: ['traps'] },
  text: {
    en: {
      name: 'Self-resisted lateral raise',
      aliases: ['Manual resistance lateral raise', 'No-equipment lateral raise', 'Hand-resisted side raise'],
      short: 'Raise one arm out to the side while your other hand presses down on it, 6 times per arm.',
      setup:
        'Stand or sit tall with your shoulders relaxed. Let your right arm hang at your side with the elbow slightly bent, and place your left palm on top of your right arm, just above the elbow.',
      steps: [
        'Keep your chest open and your neck relaxed.',
        'Raise your right arm out to the side while your left hand presses down on it, so that it rises slowly against steady resistance, no higher than your shoulder.',
        'Lower the arm slowly while the left hand keeps pressing gently.',
        'Use moderate effort that lets the arm move smoothly; do 6 raises, then switch arms.',
      ],
      breathing: 'Breathe out as the arm rises and breathe in as it lowers.',
      mistakes: [
        'Shrugging the working shoulder up towards the ear.',
        'Leaning the body away from the raised arm.',
        'Pressing so hard that the arm shakes or stalls.',
        'Raising the arm above shoulder height.',
      ],
    },
    ru: {
      name: 'Отведение руки с сопротивлением',
      aliases: ['Махи в стороны с сопротивлением рукой', 'Отведение руки в сторону без инвентаря'],
      short: 'Поднимайте руку в сторону, пока другая ладонь давит на неё сверху, — по 6 раз каждой рукой.',
      setup:
        'Встаньте или сядьте прямо, плечи расслаблены. Правая рука опущена вдоль тела, локоть слегка согнут. Левую ладонь положите сверху на правую руку чуть выше локтя.',
      steps: [
        'Грудь раскрыта, шея расслаблена.',
        'Поднимайте правую руку в сторону, а левой ладонью давите на неё сверху, чтобы рука шла медленно, преодолевая постоянное сопротивление, — не выше уровня плеча.',
        'Медленно опустите руку, продолжая мягко давить левой ладонью.',
        'Усилие умеренное, чтобы рука двигалась плавно. Сделайте 6 повторений и смените руку.',
      ],
      breathing: 'Выдох — рука поднимается, вдох — опускается.',
      mistakes: [
        'Плечо рабочей руки поднимается к уху.',
        'Корпус отклоняется в сторону от поднимаемой руки.',
        'Давление такое сильное, что рука дрожит или останавливается.',
        'Рука поднимается выше уровня плеча.',
      ],
    },
  },
} satisfies CatalogRecord;
