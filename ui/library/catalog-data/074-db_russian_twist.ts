import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_russian_twist',
  areas: ['core'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['obliques'], extra: ['abs'] },
  text: {
    en: {
      name: 'Dumbbell Russian twist',
      aliases: ['DB Russian twist', 'Seated dumbbell twist', 'Dumbbell oblique twist'],
      short: 'Sit leaning back with a dumbbell at your chest and turn your shoulders side to side, 10 times each way.',
      setup:
        'Sit on a mat, knees bent, heels on the floor, one dumbbell held in both hands at your chest. Lean back with a straight back to about 45 degrees. Start light: a dumbbell you could lift 20 times with good form. At a desk, do the palm press anti-rotation hold instead.',
      steps: [
        'Brace your abs and keep your chest lifted so that your back does not round.',
        'Turn your shoulders and the dumbbell to the right, bringing it beside your right hip.',
        'Come back through the centre under control and turn to the left.',
        'Keep your knees still and let your eyes follow the dumbbell.',
        'Do 10 turns to each side; if your lower back aches, keep your heels down and turn less far, and stop if it hurts or you feel dizzy.',
      ],
      breathing: 'Breathe out as you turn and breathe in as you pass the centre.',
      mistakes: [
        'Rounding the lower back and slumping, which strains the lower back.',
        'Swinging the arms instead of turning the shoulders.',
        'Letting the knees sway from side to side.',
        'Lifting the feet before you can keep the back straight.',
      ],
    },
    ru: {
      name: 'Русские скручивания с гантелью',
      aliases: ['Русский твист с гантелью', 'Повороты корпуса сидя с гантелью', 'Скручивания с гантелью сидя'],
      short: 'Сидя с наклоном назад и гантелью у груди, поворачивайте плечи из стороны в сторону — по 10 раз в каждую сторону.',
      setup:
        'Сядьте на коврик, колени согнуты, пятки на полу, гантель обеими руками у груди. С прямой спиной отклонитесь назад примерно на 45 градусов. Начните с лёгкой гантели — такой, которую вы подняли бы 20 раз без потери техники. У стола вместо этого делайте сжатие ладоней с удержанием корпуса.',
      steps: [
        'Напрягите пресс и держите грудь приподнятой, чтобы спина не округлялась.',
        'Поверните плечи вправо и опустите гантель к правому бедру.',
        'Подконтрольно вернитесь через центр и повернитесь влево.',
        'Колени неподвижны, взгляд следует за гантелью.',
        'Сделайте по 10 поворотов в каждую сторону. Если ноет поясница, не отрывайте пятки и уменьшите поворот; при боли и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на повороте, вдох — при прохождении через центр.',
      mistakes: [
        'Поясница округляется, корпус проседает — так перегружаются межпозвоночные диски.',
        'Двигаются только руки, а плечи не поворачиваются.',
        'Колени раскачиваются из стороны в сторону.',
        'Стопы отрываются от пола раньше, чем получается держать спину прямой.',
      ],
    },
  },
} satisfies CatalogRecord;
