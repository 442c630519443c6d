import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'crunches',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['abs'], extra: ['obliques'] },
  text: {
    en: {
      name: 'Crunches',
      aliases: ['Abdominal crunches', 'Ab crunches', 'Floor crunches'],
      short: 'Lying on your back with your knees bent, curl your shoulders off the floor and lower slowly; 12 to 15 times.',
      setup:
        'Lie on your back on a mat, knees bent, feet flat and hip-width apart. Cross your arms over your chest or rest your fingertips lightly behind your ears, elbows wide. At a desk, do the palm press anti-rotation hold instead.',
      steps: [
        'Press your lower back gently into the floor and brace your abs.',
        'Curl your head, shoulders and upper back off the floor, bringing your ribs towards your pelvis.',
        'Lift only until your shoulder blades leave the floor; your lower back stays down.',
        'Pause for a second, then lower slowly.',
        'Do 12 to 15 crunches. Stop if your neck strains or your lower back hurts.',
      ],
      breathing: 'Breathe out as you curl up and breathe in as you lower.',
      mistakes: [
        'Pulling on the head with the hands, which strains the neck.',
        'Tucking the chin hard into the chest.',
        'Sitting all the way up with momentum.',
        'Dropping back down quickly.',
      ],
    },
    ru: {
      name: 'Скручивания на пресс',
      aliases: ['Скручивания', 'Скручивания лёжа', 'Классические скручивания'],
      short: 'Лёжа на спине с согнутыми коленями, оторвите плечи от пола и медленно опуститесь — 12–15 раз.',
      setup:
        'Лягте на спину на коврик, колени согнуты, стопы на полу на ширине таза. Руки скрестите на груди или слегка коснитесь пальцами головы за ушами, локти в стороны. У стола вместо этого делайте сжатие ладоней с удержанием корпуса.',
      steps: [
        'Мягко прижмите поясницу к полу и напрягите пресс.',
        'Скрутитесь вверх: оторвите от пола голову, плечи и верх спины, приближая рёбра к тазу.',
        'Поднимайтесь лишь до отрыва лопаток; поясница остаётся на полу.',
        'Задержитесь на секунду и медленно опуститесь.',
        'Сделайте 12–15 скручиваний. Если напрягается шея или болит поясница, остановитесь.',
      ],
      breathing: 'Выдох — на подъёме, вдох — при опускании.',
      mistakes: [
        'Руки тянут голову вперёд — так перегружается шея.',
        'Подбородок сильно прижат к груди.',
        'Подъём рывком до сидячего положения.',
        'Резкое падение обратно на пол.',
      ],
    },
  },
} satisfies CatalogRecord;
