import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_lateral_raise',
  areas: ['shoulders'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['delts'], extra: ['traps'] },
  text: {
    en: {
      name: 'Band lateral raise',
      aliases: ['Banded lateral raise', 'Band side raise', 'Resistance band side raise'],
      short: 'Stand on a band and raise your arms out to the sides to shoulder height, 10 to 12 times.',
      setup:
        'Stand on the middle of a band with your feet hip-width apart. Hold one end in each hand at your sides, palms facing in and elbows slightly bent. Choose a band light enough for smooth repetitions.',
      steps: [
        'Keep your chest up and your shoulders down, away from your ears.',
        'Raise your arms out to the sides up to shoulder height, leading with your elbows.',
        'Pause for a second with your hands no higher than your shoulders.',
        'Lower your arms slowly, over 2 to 3 seconds.',
        'Do 10 to 12 raises; give the band more slack if you cannot reach shoulder height, and stop if your shoulders or neck hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you raise your arms and breathe in as you lower them.',
      mistakes: [
        'Shrugging the shoulders up towards the ears.',
        'Swinging the body to throw the arms up.',
        'Raising the hands above the shoulders.',
        'Letting the arms drop quickly.',
      ],
    },
    ru: {
      name: 'Разведение рук в стороны с резинкой',
      aliases: ['Махи в стороны с резинкой', 'Подъём рук в стороны с эспандером', 'Боковые махи с резинкой'],
      short: 'Встаньте на резинку и 10–12 раз поднимите руки через стороны до уровня плеч.',
      setup:
        'Встаньте на середину резинки, стопы на ширине таза. Концы держите в руках по бокам, ладони обращены к телу, локти слегка согнуты. Возьмите лёгкую резинку, с которой все повторения идут плавно.',
      steps: [
        'Грудь раскрыта, плечи опущены и отведены от ушей.',
        'Поднимите руки через стороны до уровня плеч, ведя движение локтями.',
        'Задержитесь на секунду: кисти не выше плеч.',
        'Медленно, за 2–3 секунды, опустите руки.',
        'Сделайте 10–12 повторений. Если руки не поднимаются до уровня плеч, ослабьте натяжение резинки; при боли в плечах или шее и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — руки поднимаются, вдох — опускаются.',
      mistakes: [
        'Плечи поднимаются к ушам.',
        'Корпус раскачивается, руки забрасываются вверх рывком.',
        'Кисти поднимаются выше плеч.',
        'Руки быстро падают вниз.',
      ],
    },
  },
} satisfies CatalogRecord;
