import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'shoulder_rolls',
  areas: ['shoulders'],
  kinds: ['warmup'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'mobility', extra: ['delts', 'traps'], joints: ['shoulders'] },
  text: {
    en: {
      name: 'Shoulder rolls',
      aliases: ['Shoulder circles', 'Shoulder rotations'],
      short: 'Roll your shoulders up, back and down in slow circles, then reverse the direction.',
      setup:
        'Stand or sit tall with your arms hanging loosely at your sides. Keep your neck long and your chin level.',
      steps: [
        'Lift both shoulders up towards your ears.',
        'Draw them back, gently bringing your shoulder blades together.',
        'Lower them down, away from your ears.',
        'Bring them forward to close the circle, and make 10 slow circles this way.',
        'Reverse the direction and make 10 circles forward.',
      ],
      breathing: 'Breathe in as your shoulders rise and out as they roll back and down.',
      mistakes: [
        'Making small, hurried circles instead of using the full range.',
        'Pushing the head forward or tilting it as the shoulders move.',
        'Swinging the arms or bending the elbows instead of moving from the shoulders.',
        'Arching the lower back as the shoulders roll back.',
      ],
    },
    ru: {
      name: 'Вращение плечами',
      aliases: ['Круговые движения плечами', 'Круги плечами'],
      short: 'Медленно вращайте плечами: вверх, назад и вниз, а затем в обратную сторону.',
      setup:
        'Встаньте или сядьте прямо, руки свободно опущены вдоль тела. Шея вытянута, подбородок параллелен полу.',
      steps: [
        'Поднимите оба плеча к ушам.',
        'Отведите плечи назад, мягко сближая лопатки.',
        'Опустите плечи вниз, подальше от ушей.',
        'Выведите плечи вперёд, замыкая круг. Сделайте так 10 медленных кругов.',
        'Смените направление и сделайте 10 кругов вперёд.',
      ],
      breathing: 'Вдох — когда плечи поднимаются, выдох — когда они уходят назад и вниз.',
      mistakes: [
        'Круги мелкие и торопливые вместо полной амплитуды.',
        'Голова подаётся вперёд или наклоняется вслед за плечами.',
        'Руки раскачиваются или сгибаются в локтях, хотя работать должны только плечи.',
        'Поясница прогибается, когда плечи уходят назад.',
      ],
    },
  },
} satisfies CatalogRecord;
