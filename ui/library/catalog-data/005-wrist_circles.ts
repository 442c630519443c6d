import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'wrist_circles',
  areas: ['arms'],
  kinds: ['warmup'],
  equipment: ['none'],
  muscles: { view: 'front', type: 'mobility', extra: ['forearms'], joints: ['wrists'] },
  text: {
    en: {
      name: 'Wrist circles',
      aliases: ['Wrist rolls', 'Wrist rotations'],
      short: 'Circle your wrists slowly through their full range in both directions to ease typing tension.',
      setup:
        'Sit or stand tall. Bend your elbows and raise your forearms in front of you, hands relaxed, fingers loosely curled.',
      steps: [
        'Keep your forearms still so that only the hands move.',
        'Draw slow, wide circles with both hands, 10 times outwards.',
        'Change direction and make 10 circles inwards.',
        'Finish by opening your hands wide and making loose fists 5 times.',
      ],
      breathing: 'Breathe calmly and evenly throughout.',
      mistakes: [
        'Turning the whole forearm instead of moving at the wrist.',
        'Making small, hurried circles.',
        'Clenching the fists tightly.',
        'Carrying on through sharp pain, tingling or numbness.',
      ],
    },
    ru: {
      name: 'Вращение кистями',
      aliases: ['Круговые движения кистями', 'Разминка запястий', 'Вращение запястьями'],
      short: 'Медленно вращайте кистями с полной амплитудой в обе стороны, чтобы снять напряжение от печати.',
      setup:
        'Сядьте или встаньте прямо. Согните руки в локтях и поднимите предплечья перед собой. Кисти расслаблены, пальцы слегка согнуты.',
      steps: [
        'Предплечья держите неподвижно — двигаются только кисти.',
        'Описывайте кистями медленные широкие круги, 10 раз наружу.',
        'Смените направление и сделайте 10 кругов внутрь.',
        'В конце 5 раз широко раскройте ладони и мягко сожмите кулаки.',
      ],
      breathing: 'Дышите спокойно и ровно.',
      mistakes: [
        'Вращается всё предплечье, а не запястье.',
        'Круги мелкие и торопливые.',
        'Кулаки сжаты слишком сильно.',
        'Упражнение продолжается, несмотря на резкую боль, покалывание или онемение.',
      ],
    },
  },
} satisfies CatalogRecord;
