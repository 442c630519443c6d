import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_one_arm_row',
  areas: ['back'],
  kinds: ['strength'],
  equipment: ['dumbbells', 'furniture'],
  muscles: { view: 'back', main: ['lats'], extra: ['traps', 'forearms'] },
  text: {
    en: {
      name: 'One-arm dumbbell row',
      aliases: ['Single-arm dumbbell row', 'DB one-arm row', 'Desk-supported dumbbell row'],
      short: 'With one hand on a desk, row a dumbbell up to your hip with the other arm, 8 times per side.',
      setup:
        'Stand beside a desk or a sturdy chair without wheels. Put your left hand on it, step your left foot forward and your right foot back, and hinge forward with a straight back. Hold a dumbbell in your right hand, arm long. Start light: a dumbbell you could lift 20 times with good form.',
      steps: [
        'Brace your abs and keep your back flat, with your hips and shoulders square to the floor.',
        'Pull the dumbbell up towards your hip, elbow close to your body.',
        'Squeeze your right shoulder blade back at the top without twisting your torso.',
        'Lower the dumbbell slowly until your arm is straight and feel the stretch under your arm.',
        'Do 8 repetitions, then switch sides. Stop if your back or shoulder hurts or you feel dizzy.',
      ],
      breathing: 'Breathe out as you pull and breathe in as you lower.',
      mistakes: [
        'Twisting the torso to heave the weight up.',
        'Rounding the back or letting it sag, which strains the lower back.',
        'Shrugging the working shoulder towards the ear.',
        'Leaning on a chair that can roll or tip.',
      ],
    },
    ru: {
      name: 'Тяга гантели одной рукой',
      aliases: ['Тяга гантели одной рукой в наклоне', 'Тяга гантели к поясу с опорой', 'Тяга гантели с упором в стол'],
      short: 'Опираясь рукой о стол, тяните гантель другой рукой к поясу — по 8 раз на каждую сторону.',
      setup:
        'Встаньте сбоку от стола или устойчивого стула без колёсиков. Обопритесь на него левой рукой, левую ногу выставьте вперёд, правую отставьте назад и наклонитесь с прямой спиной. Гантель в правой прямой руке. Начните с лёгкой гантели — такой, которую вы подняли бы 20 раз без потери техники.',
      steps: [
        'Напрягите пресс; спина ровная, таз и плечи развёрнуты к полу.',
        'Тяните гантель к поясу, локоть идёт близко к корпусу.',
        'Наверху отведите правую лопатку назад, не разворачивая корпус.',
        'Медленно опустите гантель до прямой руки и почувствуйте растяжение под мышкой.',
        'Сделайте 8 повторений и смените сторону. При боли в спине или плече и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на тяге, вдох — при опускании.',
      mistakes: [
        'Корпус скручивается, чтобы вырвать вес вверх.',
        'Спина округляется или провисает — так перегружается поясница.',
        'Плечо рабочей руки поднимается к уху.',
        'Опора — стул на колёсиках или шаткая мебель.',
      ],
    },
  },
} satisfies CatalogRecord;
