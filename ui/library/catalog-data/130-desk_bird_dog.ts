import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'desk_bird_dog',
  areas: ['back', 'glutes'],
  kinds: ['gymnastics'],
  equipment: ['furniture'],
  muscles: { view: 'back', main: ['lowerBack', 'glutes'], extra: ['hamstrings', 'delts'] },
  text: {
    en: {
      name: 'Desk bird dog',
      aliases: ['Hands-on-desk bird dog', 'Standing bird dog at a desk', 'Desk opposite arm and leg reach'],
      short: 'With your hands on a desk, reach one arm forward and the opposite leg back, 4 times per side.',
      setup:
        'Stand a long step back from a sturdy desk and lean forward from the hips to place your hands on its edge, shoulder-width apart. Arms straight, back flat from head to tailbone, knees slightly bent.',
      steps: [
        'Brace your stomach so that your back stays still throughout.',
        'Reach your right arm forward to ear height while stretching your left leg straight back, until both are in line with your body.',
        'Hold for 3 seconds, keeping your hips level and your eyes on the desk.',
        'Bring the hand and foot back slowly, then repeat with the left arm and the right leg.',
        'Do 4 per side; keep the leg lower if your lower back starts to arch.',
      ],
      breathing: 'Breathe out as you reach and breathe in as you return.',
      mistakes: [
        'Lifting the leg so high that the lower back arches, which strains the lower back.',
        'Turning the hips open towards the raised leg.',
        'Lifting the head and craning the neck.',
        'Rushing and flinging the arm and leg out.',
      ],
    },
    ru: {
      name: 'Птица-собака у стола',
      aliases: ['Птица-собака стоя', 'Берд-дог у стола', 'Диагональное вытяжение у стола'],
      short: 'Упираясь руками в стол, вытягивайте вперёд руку и назад противоположную ногу — по 4 раза на каждую сторону.',
      setup:
        'Встаньте в широком шаге от устойчивого стола, отведите таз назад, наклонитесь и поставьте ладони на его край на ширине плеч. Руки прямые, спина ровная от головы до копчика, колени слегка согнуты.',
      steps: [
        'Напрягите пресс, чтобы спина оставалась неподвижной.',
        'Вытяните правую руку вперёд до уровня уха и одновременно отведите левую ногу прямо назад, чтобы рука и нога оказались на одной линии с корпусом.',
        'Задержитесь на 3 секунды: таз ровный, взгляд на стол.',
        'Медленно верните руку и ногу, затем повторите левой рукой и правой ногой.',
        'Сделайте по 4 повторения на каждую сторону. Если поясница начинает прогибаться, поднимайте ногу ниже.',
      ],
      breathing: 'Выдох — при вытяжении, вдох — при возвращении.',
      mistakes: [
        'Нога поднимается слишком высоко, и поясница прогибается — так она перегружается.',
        'Таз разворачивается в сторону поднятой ноги.',
        'Голова задирается, шея запрокидывается.',
        'Движение торопливое, рука и нога выбрасываются рывком.',
      ],
    },
  },
} satisfies CatalogRecord;
