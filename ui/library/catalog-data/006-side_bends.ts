import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'side_bends',
  areas: ['core'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'front', type: 'stretch', main: ['obliques'], extra: ['serratus'] },
  text: {
    en: {
      name: 'Standing side bends',
      aliases: ['Side bends', 'Standing side stretch', 'Lateral bends'],
      short: 'Reach one arm overhead and bend gently to the opposite side to stretch along your waist.',
      setup:
        'Stand with your feet hip-width apart and your knees soft. Rest your left hand on your hip and let your right arm hang at your side.',
      steps: [
        'Raise your right arm overhead and first lengthen upwards.',
        'Bend slowly to the left, reaching over with your right arm until you feel a stretch along your right side.',
        'Keep your body in one plane, without leaning forward or back, and keep your weight on both feet.',
        'Hold for 2 or 3 calm breaths, then come back up slowly.',
        'Switch sides. Do 2 bends to each side.',
      ],
      breathing: 'Breathe out as you bend, breathe slowly while you hold, and breathe in as you come back up.',
      mistakes: [
        'Leaning forward or twisting instead of bending straight to the side.',
        'Bouncing to go deeper.',
        'Shifting all the weight onto one leg.',
        'Hunching the raised shoulder up to the ear.',
      ],
    },
    ru: {
      name: 'Наклоны в стороны',
      aliases: ['Боковые наклоны', 'Боковые наклоны стоя', 'Растяжка боков'],
      short: 'Поднимите руку над головой и плавно наклонитесь в противоположную сторону, растягивая бок.',
      setup:
        'Встаньте, стопы на ширине таза, колени слегка согнуты. Левую руку положите на пояс, правая свободно опущена.',
      steps: [
        'Поднимите правую руку над головой и сначала потянитесь вверх.',
        'Медленно наклонитесь влево, вытягивая правую руку над головой, пока не почувствуете растяжение в правом боку.',
        'Наклоняйтесь строго в сторону, не заваливаясь вперёд или назад; вес остаётся на обеих ногах.',
        'Задержитесь на 2–3 спокойных вдоха и медленно выпрямитесь.',
        'Смените сторону. Сделайте по 2 наклона в каждую сторону.',
      ],
      breathing: 'На выдохе наклоняйтесь, в наклоне дышите медленно, на вдохе возвращайтесь.',
      mistakes: [
        'Корпус уходит вперёд или скручивается вместо чистого наклона в сторону.',
        'Пружинящие движения, чтобы наклониться глубже.',
        'Весь вес переносится на одну ногу.',
        'Плечо поднятой руки прижимается к уху.',
      ],
    },
  },
} satisfies CatalogRecord;
