import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'plank',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['abs'], extra: ['obliques', 'delts', 'quads'] },
  text: {
    en: {
      name: 'Forearm plank',
      aliases: ['Plank', 'Elbow plank', 'Front plank', 'Low plank'],
      short: 'Hold a straight line from head to heels on your forearms and toes for 20 to 40 seconds.',
      setup:
        'Lie face down on a mat or carpet. Place your elbows under your shoulders, forearms parallel or hands lightly clasped, and tuck your toes under. At a desk, hold the plank with your forearms on the edge of a sturdy desk instead.',
      steps: [
        'Lift your hips and knees so that your body forms one straight line from head to heels.',
        'Brace your abs as if for a light punch, squeeze your glutes and straighten your knees.',
        'Push the floor away with your forearms so your shoulders do not sink, and keep your neck long, eyes on the floor.',
        'Hold for 20 to 40 seconds, breathing steadily.',
        'For an easier version, keep your knees on the floor. Come down if your lower back starts to sag or ache.',
      ],
      breathing: 'Breathe calmly and evenly throughout; do not hold your breath.',
      mistakes: [
        'Letting the hips sag and the lower back arch, which strains the lower back.',
        'Pushing the hips up high.',
        'Sinking between the shoulders.',
        'Holding the breath.',
      ],
    },
    ru: {
      name: 'Планка на локтях',
      aliases: ['Планка', 'Классическая планка', 'Планка на предплечьях'],
      short: 'Удерживайте прямую линию от головы до пяток в упоре на предплечья и носки 20–40 секунд.',
      setup:
        'Лягте на живот на коврик или ковёр. Локти под плечами, предплечья параллельны или кисти слегка сцеплены, носки подогнуты. У стола держите планку, опираясь предплечьями о край устойчивого стола.',
      steps: [
        'Поднимите таз и колени, чтобы тело вытянулось в прямую линию от головы до пяток.',
        'Напрягите пресс, будто ждёте лёгкого удара, сожмите ягодицы и выпрямите колени.',
        'Отталкивайте пол предплечьями, чтобы не проваливаться в плечах; шея вытянута, взгляд в пол.',
        'Держите планку 20–40 секунд, дыша ровно.',
        'Облегчённый вариант — с опорой на колени. Если поясница начинает проваливаться или болеть, опуститесь.',
      ],
      breathing: 'Дышите спокойно и ровно, не задерживая дыхание.',
      mistakes: [
        'Таз провисает, поясница прогибается — так она перегружается.',
        'Таз задран вверх.',
        'Корпус проваливается между плечами.',
        'Дыхание задерживается.',
      ],
    },
  },
} satisfies CatalogRecord;
