import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'dead_bug',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['abs'], extra: ['hips'] },
  text: {
    en: {
      name: 'Dead bug',
      aliases: ['Dead bugs', 'Dying bug', 'Supine arm and leg reach'],
      short: 'Lying on your back with arms and knees up, slowly lower the opposite arm and leg; 6 times per side.',
      setup:
        'Lie on your back on a mat. Raise your arms straight towards the ceiling and lift your legs so that your knees are over your hips, bent at a right angle. Press your lower back gently into the floor. At a desk, do the desk bird dog instead.',
      steps: [
        'Brace your abs so that your lower back stays in contact with the floor throughout.',
        'Slowly lower your right arm back over your head while you straighten your left leg towards the floor.',
        'Stop just above the floor, or sooner if your lower back starts to lift.',
        'Bring the arm and leg back to the start and repeat with the left arm and right leg.',
        'Do 6 repetitions per side. To make it easier, lower only the leg, keeping the knee bent, and tap the heel to the floor.',
      ],
      breathing: 'Breathe out slowly as you lower the arm and leg and breathe in as you bring them back.',
      mistakes: [
        'Letting the lower back arch off the floor.',
        'Moving fast, so that momentum does the work.',
        'Moving the arm and leg of the same side.',
        'Holding the breath.',
      ],
    },
    ru: {
      name: 'Мёртвый жук',
      aliases: ['Дэд баг', 'Жук', 'Жучок'],
      short: 'Лёжа на спине, руки и колени вверх: медленно опускайте противоположные руку и ногу — по 6 раз на каждую сторону.',
      setup:
        'Лягте на спину на коврик. Поднимите прямые руки к потолку, а ноги — так, чтобы колени были над тазом и согнуты под прямым углом. Мягко прижмите поясницу к полу. Вместо этого можно сделать птицу-собаку у стола.',
      steps: [
        'Напрягите пресс, чтобы поясница всё время оставалась прижатой к полу.',
        'Медленно заведите правую руку за голову и одновременно выпрямите левую ногу к полу.',
        'Остановитесь чуть выше пола — или раньше, если поясница начинает отрываться.',
        'Верните руку и ногу в исходное положение и повторите левой рукой и правой ногой.',
        'Сделайте по 6 повторений на каждую сторону. Облегчённый вариант — опускайте только ногу, не разгибая колено, и касайтесь пола пяткой.',
      ],
      breathing: 'Медленный выдох — когда опускаете руку и ногу, вдох — при возвращении.',
      mistakes: [
        'Поясница отрывается от пола.',
        'Быстрые движения по инерции.',
        'Работают рука и нога одной стороны.',
        'Дыхание задерживается.',
      ],
    },
  },
} satisfies CatalogRecord;
