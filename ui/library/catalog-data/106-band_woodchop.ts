import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_woodchop',
  areas: ['core'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'front', main: ['obliques'], extra: ['delts', 'abs'] },
  text: {
    en: {
      name: 'Band woodchop',
      aliases: ['Banded wood chop', 'Resistance band woodchopper', 'Band diagonal chop'],
      short: 'With a band under one foot, pull it diagonally up across your body, turning your chest; 10 per side.',
      setup:
        'Stand with your feet wider than your hips and one end of a band under your left foot. Hold the other end with both hands beside your left knee: knees bent, back straight, body turned slightly to the left. Choose a band light enough for smooth repetitions.',
      steps: [
        'Brace your stomach and keep your arms almost straight.',
        'Pull the band diagonally up across your body to above your right shoulder, turning your chest and hips to the right.',
        'Keep your left foot flat on the band and let your right knee and foot turn with you, so that your lower back does not twist on its own.',
        'Return slowly along the same line to your left knee.',
        'Do 10 chops, then switch sides. Stop if your back or shoulders hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you pull up and across, and breathe in as you return.',
      mistakes: [
        'Twisting only at the waist while the hips stay locked, which strains the lower back.',
        'Rounding the back at the bottom.',
        'Pulling with bent arms instead of turning the body.',
        'Jerking the band instead of moving smoothly.',
      ],
    },
    ru: {
      name: 'Дровосек с резинкой',
      aliases: ['Рубка дров с резинкой', 'Диагональная тяга резинки', 'Вудчоп с эспандером'],
      short:
        'Прижав резинку стопой, тяните её по диагонали вверх через корпус с поворотом — по 10 раз в каждую сторону.',
      setup:
        'Встаньте, стопы шире таза, конец резинки прижат левой стопой. Другой конец возьмите двумя руками у левого колена: колени согнуты, спина прямая, корпус слегка развёрнут влево. Возьмите лёгкую резинку, с которой все повторения идут плавно.',
      steps: [
        'Напрягите пресс, руки почти прямые.',
        'Вытяните резинку по диагонали через корпус вверх над правым плечом, разворачивая грудь и таз вправо.',
        'Левая стопа плотно прижимает резинку, а правое колено и стопа поворачиваются вслед за корпусом — так поясница не скручивается в одиночку.',
        'Медленно вернитесь по той же линии к левому колену.',
        'Сделайте 10 повторений и смените сторону. При боли в спине или плечах и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на тяге вверх, вдох — при возвращении.',
      mistakes: [
        'Скручивается только поясница, а таз стоит на месте — так перегружаются межпозвоночные диски.',
        'Спина округляется в нижней точке.',
        'Резинку тянут согнутыми руками, а корпус не разворачивается.',
        'Резинку дёргают рывками вместо плавного движения.',
      ],
    },
  },
} satisfies CatalogRecord;
