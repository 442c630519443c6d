import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'upper_trap_stretch',
  areas: ['shoulders'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'stretch', main: ['traps'], extra: ['delts'] },
  text: {
    en: {
      name: 'Upper trapezius stretch',
      aliases: ['Upper trap stretch', 'Side neck stretch', 'Ear-to-shoulder stretch'],
      short: 'Tilt your ear towards one shoulder, keep the other shoulder down and hold for 15 to 20 seconds per side.',
      setup:
        'Sit tall on a chair or stand with your shoulders relaxed. Hold the edge of the seat with your right hand, or let your right arm hang and reach towards the floor.',
      steps: [
        'Tilt your head slowly to the left, bringing your left ear towards your left shoulder without turning your face.',
        'Keep your right shoulder down; you should feel a stretch along the right side of your neck down to the shoulder.',
        'For a little more stretch, rest your left hand lightly on the right side of your head, without pulling.',
        'Hold for 15 to 20 seconds, then bring your head slowly back to the middle.',
        'Repeat on the other side; ease off if you feel tingling in your arm.',
      ],
      breathing: 'Breathe slowly and let the shoulder sink a little further with each breath out.',
      mistakes: [
        'Pulling the head down with the hand.',
        'Lifting the shoulder up towards the ear.',
        'Turning the face or tipping the head forward instead of tilting it sideways.',
        'Bouncing at the end of the stretch.',
      ],
    },
    ru: {
      name: 'Растяжка трапециевидной мышцы',
      aliases: ['Растяжка верхней трапеции', 'Наклон головы к плечу', 'Боковая растяжка шеи'],
      short: 'Наклоните голову ухом к плечу, второе плечо опущено, — держите по 15–20 секунд в каждую сторону.',
      setup:
        'Сядьте прямо на стул или встаньте, плечи расслаблены. Правой рукой возьмитесь за край сиденья или просто опустите её и тянитесь пальцами к полу.',
      steps: [
        'Медленно наклоните голову влево, ухом к левому плечу, не поворачивая лицо.',
        'Правое плечо опущено: растяжение ощущается по правой стороне шеи до плеча.',
        'Чтобы немного усилить растяжку, положите левую ладонь на правую сторону головы — без нажима.',
        'Задержитесь на 15–20 секунд, затем медленно верните голову в центр.',
        'Повторите в другую сторону; при покалывании в руке ослабьте растяжку.',
      ],
      breathing: 'Дышите медленно; на каждом выдохе плечо опускается чуть ниже.',
      mistakes: [
        'Голову тянут вниз рукой.',
        'Плечо поднимается к уху.',
        'Лицо поворачивается или голова наклоняется вперёд вместо наклона вбок.',
        'Пружинящие движения в конце растяжки.',
      ],
    },
  },
} satisfies CatalogRecord;
