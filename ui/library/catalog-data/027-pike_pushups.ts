import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'pike_pushups',
  areas: ['shoulders'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['delts'], extra: ['chest', 'serratus'] },
  text: {
    en: {
      name: 'Pike push-ups',
      aliases: ['Pike press', 'Pike press-ups', 'Bodyweight shoulder press'],
      short: 'With your hips high in an upside-down V, bend your elbows to lower your head towards the floor; 6 to 10 times.',
      setup:
        'Start in a high plank, then walk your feet towards your hands and lift your hips high so that your body forms an upside-down V. Hands shoulder-width apart, knees straight or slightly bent. At a desk, put your hands on the edge of a sturdy desk instead of the floor.',
      steps: [
        'Shift your weight towards your hands, keeping your head in line with your arms.',
        'Bend your elbows back at about 45 degrees and lower the top of your head towards the floor a little in front of your hands.',
        'Stop a few centimetres above the floor; do not rest on your head.',
        'Press back up to straight arms, feeling your shoulders work.',
        'Do 6 to 10 repetitions. Go only halfway down if your shoulders or neck feel strained, and stop if you feel dizzy or the pressure in your head is unpleasant.',
      ],
      breathing: 'Breathe in as you lower and breathe out as you press up; do not hold your breath while your head is down.',
      mistakes: [
        'Letting the hips drop, so that it turns into an ordinary push-up.',
        'Flaring the elbows straight out to the sides.',
        'Touching down on the head or taking weight through the neck.',
        'Craning the neck to look forward.',
      ],
    },
    ru: {
      name: 'Отжимания уголком',
      aliases: ['Пайк-отжимания', 'Отжимания из позы горки', 'Отжимания на плечи'],
      short: 'Из положения «перевёрнутая V» сгибайте руки, опуская голову к полу, — 6–10 раз.',
      setup:
        'Из упора лёжа подшагните ногами к рукам и высоко поднимите таз, чтобы тело образовало перевёрнутую букву «V». Ладони на ширине плеч, колени прямые или слегка согнуты. У стола поставьте ладони на край устойчивого стола, а не на пол.',
      steps: [
        'Перенесите вес ближе к рукам; голова на одной линии с руками.',
        'Согните руки, уводя локти назад под углом около 45°, и опустите макушку к полу чуть впереди ладоней.',
        'Остановитесь в нескольких сантиметрах от пола; на голову не опирайтесь.',
        'Выпрямите руки и вернитесь вверх — работают плечи.',
        'Сделайте 6–10 повторений. Если напрягаются плечи или шея, опускайтесь только наполовину; при головокружении или неприятном давлении в голове остановитесь.',
      ],
      breathing: 'Вдох — при опускании, выдох — при подъёме. Не задерживайте дыхание, пока голова внизу.',
      mistakes: [
        'Таз опускается — получаются обычные отжимания.',
        'Локти разведены строго в стороны.',
        'Голова касается пола, вес уходит на шею.',
        'Голова задрана, чтобы смотреть вперёд.',
      ],
    },
  },
} satisfies CatalogRecord;
