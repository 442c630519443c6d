import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_hammer_curl',
  areas: ['arms'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['biceps', 'forearms'] },
  text: {
    en: {
      name: 'Dumbbell hammer curl',
      aliases: ['DB hammer curl', 'Hammer curls', 'Neutral-grip dumbbell curl'],
      short:
        'Curl the dumbbells up with your thumbs on top and palms facing each other, then lower slowly, 10 to 12 times.',
      setup:
        'Stand with your feet hip-width apart and your knees soft. Hold a dumbbell in each hand at your sides, palms facing your thighs, as if holding two hammers. Start light: dumbbells you could lift 20 times with good form.',
      steps: [
        'Keep your elbows close to your sides and your shoulders down.',
        'Curl the dumbbells up towards your shoulders, palms still facing each other and wrists straight.',
        'Pause at the top for a second.',
        'Lower slowly, over 2 to 3 seconds, until your arms are straight.',
        'Do 10 to 12 repetitions, both arms together or one after the other. Stop if your elbows, shoulders or back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you curl and breathe in as you lower.',
      mistakes: [
        'Swinging the body to lift the weight, which strains the lower back.',
        'Turning the palms up during the curl.',
        'Letting the elbows drift forward.',
        'Letting the dumbbells drop quickly.',
      ],
    },
    ru: {
      name: 'Молотковые сгибания с гантелями',
      aliases: ['Молотки с гантелями', 'Сгибания рук хватом «молот»', 'Хаммер-сгибания'],
      short: 'Сгибайте руки с гантелями, ладони смотрят друг на друга, и медленно опускайте — 10–12 раз.',
      setup:
        'Встаньте, стопы на ширине таза, колени не зажаты. Гантели в опущенных руках, ладони смотрят на бёдра — как будто держите два молотка. Начните с лёгких гантелей — таких, которые вы подняли бы 20 раз без потери техники.',
      steps: [
        'Прижмите локти к бокам, плечи опущены.',
        'Согните руки и поднимите гантели к плечам; ладони всё время смотрят друг на друга, запястья прямые.',
        'Задержитесь наверху на секунду.',
        'Медленно, за 2–3 секунды, опустите гантели до прямых рук.',
        'Сделайте 10–12 повторений — обеими руками сразу или поочерёдно. При боли в локтях, плечах или спине и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на подъёме, вдох — при опускании.',
      mistakes: [
        'Корпус раскачивается, чтобы поднять вес, — так перегружается поясница.',
        'Ладони разворачиваются вверх во время подъёма.',
        'Локти уходят вперёд.',
        'Гантели резко падают вниз.',
      ],
    },
  },
} satisfies CatalogRecord;
