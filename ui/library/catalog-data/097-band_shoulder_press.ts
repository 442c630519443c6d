import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_shoulder_press',
  areas: ['shoulders'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'front', main: ['delts'], extra: ['serratus'] },
  text: {
    en: {
      name: 'Band shoulder press',
      aliases: ['Banded overhead press', 'Resistance band shoulder press', 'Band overhead press'],
      short: 'Stand on a band and press the ends from your shoulders straight overhead 10 to 12 times.',
      setup:
        'Stand on the middle of a long band with your feet hip-width apart. Hold the ends at shoulder height, palms facing forward and elbows slightly in front of your body. Choose a band light enough for smooth repetitions.',
      steps: [
        'Brace your stomach and squeeze your buttocks so that your lower back does not arch.',
        'Press your hands straight up until your arms are almost straight above your shoulders.',
        'Keep your neck long and your head still; at the top your ears are between your arms.',
        'Lower your hands slowly back to shoulder height.',
        'Do 10 to 12 presses; stop if your shoulder pinches or hurts or you feel dizzy.',
      ],
      breathing: 'Breathe out as you press up and breathe in as you lower.',
      mistakes: [
        'Arching the lower back and leaning back to press, which strains the lower back.',
        'Pushing the head forward.',
        'Pressing the hands forward instead of straight up.',
        'Locking the elbows hard at the top.',
      ],
    },
    ru: {
      name: 'Жим вверх с резинкой',
      aliases: ['Жим над головой с эспандером', 'Жим резинки стоя', 'Армейский жим с резинкой'],
      short: 'Встаньте на резинку и 10–12 раз выжмите её концы от плеч вверх над головой.',
      setup:
        'Встаньте на середину длинной резинки, стопы на ширине таза. Концы держите на уровне плеч, ладони смотрят вперёд, локти чуть впереди корпуса. Возьмите лёгкую резинку, с которой все повторения идут плавно.',
      steps: [
        'Напрягите пресс и ягодицы, чтобы поясница не прогибалась.',
        'Выжмите руки вверх, пока они почти не выпрямятся над плечами.',
        'Шея вытянута, голова неподвижна; наверху уши оказываются между руками.',
        'Медленно опустите руки до уровня плеч.',
        'Сделайте 10–12 повторений. Если в плече защемляет или болит либо кружится голова, остановитесь.',
      ],
      breathing: 'Выдох — на жиме вверх, вдох — при опускании.',
      mistakes: [
        'Поясница прогибается, корпус отклоняется назад — так перегружается поясница.',
        'Голова подаётся вперёд.',
        'Руки уходят вперёд, а не строго вверх.',
        'Локти наверху с силой выпрямляются в замок.',
      ],
    },
  },
} satisfies CatalogRecord;
