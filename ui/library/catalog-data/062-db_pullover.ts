import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_pullover',
  areas: ['back'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['lats'], extra: ['triceps'] },
  text: {
    en: {
      name: 'Dumbbell pullover',
      aliases: ['DB pullover', 'Floor pullover', 'Lying dumbbell pullover'],
      short: 'Lying down, lower a dumbbell behind your head with long arms and pull it back over your chest, 10 to 12 times.',
      setup:
        'Lie on your back on a mat with your knees bent and feet flat. Hold one dumbbell with both hands under its top end, arms above your chest, elbows slightly bent. Start light: a dumbbell you could lift 20 times with good form. At a desk, do one-arm dumbbell rows instead.',
      steps: [
        'Brace your abs so that your lower back stays on the floor.',
        'Lower the dumbbell slowly in an arc behind your head, keeping the slight bend in your elbows.',
        'Stop just before the dumbbell touches the floor, or sooner if your lower back lifts or your shoulders pinch.',
        'Pull the dumbbell back over your chest along the same arc, feeling the sides of your back work.',
        'Do 10 to 12 repetitions; stop if your shoulders or back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe in as the dumbbell goes back and breathe out as you pull it over your chest.',
      mistakes: [
        'Arching the lower back off the floor as the arms go back, which strains the lower back.',
        'Bending the elbows deeply, which turns the move into a triceps exercise.',
        'Letting the dumbbell drop quickly behind the head.',
        'Holding the dumbbell loosely over the face.',
      ],
    },
    ru: {
      name: 'Пуловер с гантелью лёжа на полу',
      aliases: ['Пуловер с гантелью', 'Пуловер на полу', 'Перенос гантели из-за головы'],
      short: 'Лёжа на спине, заведите гантель прямыми руками за голову и верните её над грудью — 10–12 раз.',
      setup:
        'Лягте на спину на коврик, колени согнуты, стопы на полу. Возьмите одну гантель обеими руками под верхний диск; руки над грудью, локти слегка согнуты. Начните с лёгкой гантели — такой, которую вы подняли бы 20 раз без потери техники. У стола вместо этого делайте тягу гантели одной рукой.',
      steps: [
        'Напрягите пресс, чтобы поясница оставалась прижатой к полу.',
        'Медленно опускайте гантель по дуге за голову, сохраняя лёгкий сгиб в локтях.',
        'Остановитесь чуть раньше, чем гантель коснётся пола, — или ещё раньше, если поясница отрывается или в плечах появляется дискомфорт.',
        'Верните гантель над грудью по той же дуге, чувствуя работу широчайших.',
        'Сделайте 10–12 повторений. При боли в плечах или спине и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — когда гантель уходит за голову, выдох — когда возвращается.',
      mistakes: [
        'Поясница отрывается от пола, когда руки уходят назад, — так она перегружается.',
        'Локти сильно сгибаются, и упражнение превращается в разгибание на трицепс.',
        'Гантель быстро падает за голову.',
        'Гантель над лицом удерживается некрепко.',
      ],
    },
  },
} satisfies CatalogRecord;
