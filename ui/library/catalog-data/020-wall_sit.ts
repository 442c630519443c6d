import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'wall_sit',
  areas: ['legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors'] },
  text: {
    en: {
      name: 'Wall sit',
      aliases: ['Wall squat hold', 'Wall chair', 'Invisible chair'],
      short: 'Slide down a wall until your knees are bent to about a right angle and hold for 20 to 45 seconds.',
      setup:
        'Stand with your back against a wall and your feet hip-width apart, about half a metre in front of it. Let your arms hang or rest your hands on your thighs.',
      steps: [
        'Slide your back down the wall, bending your knees, until your thighs are nearly parallel to the floor.',
        'Check that your knees are over your ankles and in line with your toes; move your feet further out if the knees pass the toes.',
        'Press your lower back and shoulder blades lightly into the wall and keep your weight in your heels.',
        'Hold for 20 to 45 seconds, feeling the fronts of your thighs work.',
        'Slide back up with your hands on your thighs. If your knees hurt, stay higher, with the knees bent less.',
      ],
      breathing: 'Breathe slowly and steadily throughout the hold; do not hold your breath.',
      mistakes: [
        'Letting the knees drift past the toes or cave inwards.',
        'Lifting the heels and pushing through the toes.',
        'Pushing the hands into the thighs to take the load.',
        'Holding the breath.',
      ],
    },
    ru: {
      name: 'Стульчик у стены',
      aliases: ['Стульчик', 'Невидимый стул', 'Статический присед у стены'],
      short: 'Опуститесь спиной по стене, пока колени не согнутся почти под прямым углом, и держитесь 20–45 секунд.',
      setup:
        'Встаньте спиной к стене, стопы на ширине таза, примерно в полуметре от неё. Руки опущены или лежат на бёдрах.',
      steps: [
        'Скользя спиной по стене, согните колени, пока бёдра не станут почти параллельны полу.',
        'Колени над лодыжками и по линии носков; если колени выходят за носки, переставьте стопы дальше от стены.',
        'Поясница и лопатки слегка прижаты к стене, вес на пятках.',
        'Держитесь 20–45 секунд — работает передняя поверхность бедра.',
        'Поднимитесь по стене, упираясь руками в бёдра. При боли в коленях держитесь выше, с меньшим сгибанием.',
      ],
      breathing: 'Дышите медленно и ровно, не задерживая дыхание.',
      mistakes: [
        'Колени выходят вперёд за носки или сводятся внутрь.',
        'Пятки отрываются, упор на носки.',
        'Руки давят на бёдра и забирают нагрузку.',
        'Дыхание задерживается.',
      ],
    },
  },
} satisfies CatalogRecord;
