import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'glute_bridge',
  areas: ['glutes'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['glutes'], extra: ['hamstrings', 'lowerBack'] },
  text: {
    en: {
      name: 'Glute bridge',
      aliases: ['Hip bridge', 'Bridge', 'Floor hip raise'],
      short: 'Lying on your back, lift your hips until your body is straight from knees to shoulders; 12 to 15 times.',
      setup:
        'Lie on your back on a mat, knees bent, feet flat and hip-width apart, heels about a hand’s length from your bottom. Rest your arms on the floor by your sides, palms down. At a desk, do standing hip extensions instead.',
      steps: [
        'Tilt your pelvis slightly to flatten your lower back and squeeze your glutes.',
        'Press through your heels and lift your hips until your knees, hips and shoulders are in one line.',
        'Hold for 2 seconds at the top, squeezing your glutes, without arching your lower back.',
        'Lower your hips slowly to the floor.',
        'Do 12 to 15 bridges. If you feel it mostly in your lower back, lift less high; if the back of your thighs cramps, bring your heels closer.',
      ],
      breathing: 'Breathe out as you lift and breathe in as you lower.',
      mistakes: [
        'Arching the lower back at the top instead of squeezing the glutes, which strains the lower back.',
        'Pushing through the toes so that the heels lift.',
        'Letting the knees fall outwards or cave in.',
        'Dropping the hips quickly.',
      ],
    },
    ru: {
      name: 'Ягодичный мостик',
      aliases: ['Мостик лёжа', 'Подъём таза лёжа', 'Глют бридж'],
      short: 'Лёжа на спине, поднимайте таз до прямой линии от коленей до плеч — 12–15 раз.',
      setup:
        'Лягте на спину на коврик, колени согнуты, стопы на полу на ширине таза, пятки примерно на ширину ладони от ягодиц. Руки на полу вдоль тела, ладонями вниз. У стола вместо этого делайте отведение ноги назад стоя.',
      steps: [
        'Слегка подкрутите таз, прижимая поясницу к полу, и напрягите ягодицы.',
        'Упираясь пятками, поднимите таз, пока колени, таз и плечи не окажутся на одной линии.',
        'Задержитесь наверху на 2 секунды, сжимая ягодицы, без прогиба в пояснице.',
        'Медленно опустите таз на пол.',
        'Сделайте 12–15 повторений. Если работает в основном поясница, поднимайтесь ниже; если сводит заднюю поверхность бедра, поставьте пятки ближе.',
      ],
      breathing: 'Выдох — на подъёме, вдох — при опускании.',
      mistakes: [
        'Прогиб в пояснице наверху вместо напряжения ягодиц — так перегружается поясница.',
        'Упор на носки, пятки отрываются от пола.',
        'Колени разваливаются в стороны или сводятся внутрь.',
        'Таз резко падает вниз.',
      ],
    },
  },
} satisfies CatalogRecord;
