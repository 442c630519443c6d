import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_calf_raise',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['calves'], extra: ['achilles'] },
  text: {
    en: {
      name: 'Dumbbell calf raise',
      aliases: ['DB calf raise', 'Weighted calf raise', 'Standing dumbbell calf raise'],
      short: 'With a dumbbell at your side, rise high onto your toes and lower slowly; 12 times, switching hands after 6.',
      setup:
        'Stand with your feet hip-width apart next to a desk or wall. Hold a dumbbell in one hand at your side and rest the other hand lightly on the desk or wall for balance. Start light: a dumbbell you could lift 20 times with good form.',
      steps: [
        'Stand tall with your knees straight but not locked.',
        'Push through the balls of your feet and lift your heels as high as you can.',
        'Pause at the top for a second, keeping your weight over the big and second toes.',
        'Lower your heels slowly, over 2 to 3 seconds, to the floor.',
        'Do 12 raises, switching the dumbbell to the other hand after 6. Stop if your ankles, knees or back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you rise and breathe in as you lower.',
      mistakes: [
        'Bouncing at the bottom instead of lowering slowly.',
        'Rolling the ankles outwards onto the little toes, which can sprain the ankle.',
        'Leaning on the desk so hard that the arm does the work.',
        'Lifting the heels only a little.',
      ],
    },
    ru: {
      name: 'Подъёмы на носки с гантелью',
      aliases: ['Подъёмы на носки с отягощением', 'Икры с гантелью', 'Подъёмы на носки стоя с гантелью'],
      short: 'С гантелью в руке поднимайтесь высоко на носки и медленно опускайтесь — 12 раз, после 6 сменив руку.',
      setup:
        'Встаньте у стола или стены, стопы на ширине таза. В одной руке гантель, рука опущена вдоль тела; другой рукой слегка обопритесь о стол или стену для равновесия. Начните с лёгкой гантели — такой, которую вы подняли бы 20 раз без потери техники.',
      steps: [
        'Выпрямитесь; колени прямые, но не зажаты в замок.',
        'Оттолкнитесь передней частью стопы и поднимите пятки как можно выше.',
        'Задержитесь наверху на секунду; вес над большим и вторым пальцами.',
        'Медленно, за 2–3 секунды, опустите пятки до пола.',
        'Сделайте 12 подъёмов, после 6 переложив гантель в другую руку. При боли в голеностопах, коленях или спине и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на подъёме, вдох — при опускании.',
      mistakes: [
        'Пружинящие движения внизу вместо медленного опускания.',
        'Стопы заваливаются наружу, на мизинцы — так легко подвернуть голеностоп.',
        'Опора на стол такая сильная, что работает рука, а не икры.',
        'Пятки отрываются от пола совсем немного.',
      ],
    },
  },
} satisfies CatalogRecord;
