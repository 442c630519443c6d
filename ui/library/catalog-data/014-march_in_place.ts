import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'march_in_place',
  areas: ['core', 'legs'],
  kinds: ['gymnastics', 'warmup'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['hips', 'quads'], extra: ['shins'] },
  text: {
    en: {
      name: 'March in place',
      aliases: ['Marching on the spot', 'Standing march', 'Spot marching'],
      short: 'March briskly on the spot, lifting your knees to hip height and swinging your arms, for 45 to 60 seconds.',
      setup:
        'Stand tall with your feet hip-width apart, shoulders relaxed and arms bent at your sides. Rest one hand on your desk if you need help with balance.',
      steps: [
        'Lift your right knee towards hip height while swinging your left arm forward.',
        'Lower the foot softly and lift the left knee, swapping arms.',
        'Keep your back straight and your abs lightly braced; do not lean back as the knee rises.',
        'March at a brisk, steady pace for 45 to 60 seconds.',
      ],
      breathing: 'Breathe freely and evenly, in time with your steps.',
      mistakes: [
        'Leaning back or rounding the back to lift the knee.',
        'Shuffling with the feet barely leaving the floor.',
        'Stamping the feet down heavily.',
        'Keeping the arms tense and still.',
      ],
    },
    ru: {
      name: 'Ходьба на месте',
      aliases: ['Марш на месте', 'Маршировка на месте', 'Шаг на месте'],
      short: 'Энергично шагайте на месте, поднимая колени до уровня таза и работая руками, 45–60 секунд.',
      setup:
        'Встаньте прямо, стопы на ширине таза, плечи расслаблены, руки согнуты в локтях. Если нужно, придерживайтесь рукой за стол для равновесия.',
      steps: [
        'Поднимите правое колено к уровню таза, левая рука уходит вперёд.',
        'Мягко опустите стопу и поднимите левое колено, меняя руки.',
        'Спина прямая, мышцы живота слегка напряжены; не отклоняйтесь назад, поднимая колено.',
        'Шагайте в бодром ровном темпе 45–60 секунд.',
      ],
      breathing: 'Дышите свободно и ровно, в такт шагам.',
      mistakes: [
        'Корпус отклоняется назад или спина округляется при подъёме колена.',
        'Стопы едва отрываются от пола — шарканье вместо шага.',
        'Стопы с силой топают по полу.',
        'Руки напряжены и не двигаются.',
      ],
    },
  },
} satisfies CatalogRecord;
