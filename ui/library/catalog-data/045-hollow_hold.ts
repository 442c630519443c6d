import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'hollow_hold',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['abs'], extra: ['hips', 'quads'] },
  text: {
    en: {
      name: 'Hollow body hold',
      aliases: ['Hollow hold', 'Hollow position', 'Banana hold'],
      short: 'Lift your shoulders and straight legs off the floor, lower back pressed down, and hold for 15 to 30 seconds.',
      setup:
        'Lie on your back on a mat with your legs straight and together and your arms by your sides. Press your lower back firmly into the floor. At a desk, hold a plank with your forearms on the edge of a sturdy desk instead.',
      steps: [
        'Brace your abs and lift your head and shoulder blades off the floor, reaching your arms along your sides towards your feet.',
        'Lift your legs a little off the floor, straight and together, so that your body forms a shallow curve.',
        'Keep your lower back pressed into the floor the whole time; raise your legs higher if it starts to lift.',
        'Hold for 15 to 30 seconds.',
        'To make it easier, bend your knees and hold them over your hips; to make it harder, stretch your arms overhead. Stop if your lower back or neck hurts.',
      ],
      breathing: 'Breathe in short, calm breaths without letting your abs relax; do not hold your breath.',
      mistakes: [
        'Letting the lower back lift off the floor, which strains the lower back.',
        'Lowering the legs further than the lower back allows.',
        'Tensing the neck and tucking the chin hard into the chest.',
        'Holding the breath.',
      ],
    },
    ru: {
      name: 'Лодочка на спине',
      aliases: ['Холлоу холд', 'Гимнастическая лодочка'],
      short: 'Лёжа на спине, оторвите от пола плечи и прямые ноги, поясница прижата, — держите 15–30 секунд.',
      setup:
        'Лягте на спину на коврик, ноги прямые и вместе, руки вдоль тела. Плотно прижмите поясницу к полу. У стола вместо этого держите планку, опираясь предплечьями о край устойчивого стола.',
      steps: [
        'Напрягите пресс и оторвите от пола голову и лопатки, вытягивая руки вдоль тела к стопам.',
        'Приподнимите прямые сомкнутые ноги над полом, чтобы тело образовало пологую дугу.',
        'Поясница всё время прижата к полу; если она начинает отрываться, поднимите ноги выше.',
        'Удерживайте положение 15–30 секунд.',
        'Облегчённый вариант — согните колени и держите их над тазом; усложнённый — вытяните руки за голову. При боли в пояснице или шее остановитесь.',
      ],
      breathing: 'Дышите коротко и спокойно, не расслабляя живот и не задерживая дыхание.',
      mistakes: [
        'Поясница отрывается от пола — так она перегружается.',
        'Ноги опущены ниже, чем позволяет поясница.',
        'Шея напряжена, подбородок сильно прижат к груди.',
        'Дыхание задерживается.',
      ],
    },
  },
} satisfies CatalogRecord;
