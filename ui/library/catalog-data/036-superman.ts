import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'superman',
  areas: ['back'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['lowerBack'], extra: ['glutes', 'traps'] },
  text: {
    en: {
      name: 'Superman',
      aliases: ['Superman hold', 'Prone back extension', 'Prone arm and leg raise'],
      short: 'Lying face down, lift your arms, chest and legs a little off the floor and hold for 3 seconds; 8 to 10 times.',
      setup:
        'Lie face down on a mat, legs straight and hip-width apart, arms stretched forward, or bent with the hands by your temples for an easier version. Rest your forehead on the floor. At a desk, do the desk bird dog instead.',
      steps: [
        'Squeeze your glutes and draw your shoulder blades lightly back and down.',
        'Lift your arms, chest and legs a few centimetres off the floor at the same time, keeping your knees straight.',
        'Keep your neck long and your eyes on the floor rather than looking forward.',
        'Hold for 3 seconds, then lower slowly.',
        'Do 8 to 10 lifts. Lift lower, or lift only the arms or only the legs, if your lower back pinches; stop on sharp pain.',
      ],
      breathing: 'Breathe out as you lift, keep breathing while you hold, and breathe in as you lower.',
      mistakes: [
        'Lifting as high as possible and pinching the lower back.',
        'Throwing the head back to look forward.',
        'Jerking up instead of lifting smoothly.',
        'Holding the breath at the top.',
      ],
    },
    ru: {
      name: 'Супермен',
      aliases: ['Лодочка', 'Лодочка на животе', 'Гиперэкстензия на полу'],
      short: 'Лёжа на животе, оторвите руки, грудь и ноги от пола и задержитесь на 3 секунды — 8–10 раз.',
      setup:
        'Лягте на живот на коврик, ноги прямые на ширине таза, руки вытянуты вперёд (облегчённый вариант — согнуты, кисти у висков). Лоб на полу. Вместо этого можно сделать птицу-собаку у стола.',
      steps: [
        'Напрягите ягодицы и слегка сведите лопатки назад и вниз.',
        'Одновременно оторвите руки, грудь и ноги от пола на несколько сантиметров; колени прямые.',
        'Шея вытянута, взгляд в пол, а не вперёд.',
        'Задержитесь на 3 секунды и медленно опуститесь.',
        'Сделайте 8–10 повторений. Если поясницу защемляет, поднимайтесь ниже или поднимайте только руки либо только ноги; при резкой боли остановитесь.',
      ],
      breathing: 'Выдох — на подъёме, в удержании дышите ровно, вдох — при опускании.',
      mistakes: [
        'Подъём как можно выше с пережатием поясницы.',
        'Голова запрокидывается, взгляд вперёд.',
        'Подъём рывком вместо плавного движения.',
        'Задержка дыхания наверху.',
      ],
    },
  },
} satisfies CatalogRecord;
