import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'standing_hip_flexor_stretch',
  areas: ['core', 'legs'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'front', type: 'stretch', main: ['hips'], extra: ['quads', 'abs'] },
  text: {
    en: {
      name: 'Standing hip flexor stretch',
      aliases: ['Standing lunge stretch', 'Split-stance hip flexor stretch', 'Standing psoas stretch'],
      short: 'In a split stance, tuck your pelvis and ease your hips forward for 15 to 20 seconds per leg.',
      setup:
        'Stand tall and take a long step back with your right foot into a split stance, feet hip-width apart and both pointing forward. Rest your hands on your hips or hold a desk for balance.',
      steps: [
        'Lift your right heel and bend your front knee slightly, keeping it over the ankle.',
        'Tuck your pelvis under by squeezing your right buttock and drawing your lower belly in; you may already feel the stretch here.',
        'Ease your hips forward until you feel a stretch at the front of your right hip and thigh, keeping your upper body upright.',
        'For more stretch, reach your right arm up and slightly to the left.',
        'Hold for 15 to 20 seconds, then switch legs.',
      ],
      breathing: 'Breathe slowly and evenly while you hold.',
      mistakes: [
        'Arching the lower back instead of tucking the pelvis under.',
        'Letting the front knee travel past the toes.',
        'Leaning the upper body forward.',
        'Turning the back foot and the hips out to the side.',
      ],
    },
    ru: {
      name: 'Растяжка сгибателей бедра стоя',
      aliases: [
        'Растяжка в выпаде стоя',
        'Растяжка подвздошно-поясничной мышцы стоя',
        'Растяжка сгибателей бедра в шаге',
      ],
      short: 'В разножке подкрутите таз и мягко подайте его вперёд — по 15–20 секунд на каждую ногу.',
      setup:
        'Встаньте прямо и сделайте широкий шаг правой ногой назад: стопы на ширине таза, обе смотрят вперёд. Руки на поясе, или держитесь за стол для равновесия.',
      steps: [
        'Оторвите правую пятку от пола, переднее колено слегка согните — оно над щиколоткой.',
        'Подкрутите таз: напрягите правую ягодицу и подтяните низ живота. Растяжение может появиться уже здесь.',
        'Мягко подайте таз вперёд, пока не почувствуете растяжение спереди правого бедра; корпус вертикально.',
        'Чтобы усилить растяжку, потянитесь правой рукой вверх и чуть влево.',
        'Задержитесь на 15–20 секунд и смените ногу.',
      ],
      breathing: 'Во время удержания дышите медленно и ровно.',
      mistakes: [
        'Поясница прогибается вместо подкрученного таза.',
        'Переднее колено уходит за носок.',
        'Корпус наклоняется вперёд.',
        'Задняя стопа и таз разворачиваются в сторону.',
      ],
    },
  },
} satisfies CatalogRecord;
