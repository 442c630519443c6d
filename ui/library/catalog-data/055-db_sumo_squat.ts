import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_sumo_squat',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['adductors', 'quads'], extra: ['abs'] },
  text: {
    en: {
      name: 'Dumbbell sumo squat',
      aliases: ['DB sumo squat', 'Dumbbell plié squat', 'Wide-stance dumbbell squat'],
      short: 'Stand wide with a dumbbell hanging between your legs and squat straight down, 10 to 12 times.',
      setup:
        'Stand with your feet wide, about one and a half shoulder-widths apart, toes turned out 30 to 45 degrees. Hold one dumbbell by the top end with both hands, arms long, so that it hangs between your legs. Start light: a dumbbell you could lift 20 times with good form.',
      steps: [
        'Brace your abs, lift your chest and keep your back straight.',
        'Bend your knees and lower your hips straight down, pushing your knees out over your toes.',
        'Go down until your thighs are about level with the floor, or as low as is comfortable, with the dumbbell hanging straight down.',
        'Press through your heels to stand up, squeezing your inner thighs and buttocks.',
        'Do 10 to 12 repetitions; narrow your stance if your knees or groin complain. Stop if your knees or lower back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe in as you lower and breathe out as you stand up.',
      mistakes: [
        'Knees falling inwards, inside the line of the toes, which strains the knee ligaments.',
        'Leaning the torso forward and rounding the back.',
        'Swinging the dumbbell instead of letting it hang still.',
        'Standing so wide that the knees or groin hurt.',
      ],
    },
    ru: {
      name: 'Сумо-приседания с гантелью',
      aliases: ['Присед сумо с гантелью', 'Приседания плие с гантелью', 'Широкие приседания с гантелью'],
      short: 'Широкая стойка, гантель висит между ног: приседайте строго вниз — 10–12 раз.',
      setup:
        'Встаньте широко, стопы примерно в полтора раза шире плеч, носки развёрнуты наружу на 30–45 градусов. Возьмите гантель обеими руками за верхний диск; руки прямые, гантель висит между ног. Начните с лёгкой гантели — такой, которую вы подняли бы 20 раз без потери техники.',
      steps: [
        'Напрягите пресс; грудь раскрыта, спина прямая.',
        'Сгибая колени, опускайте таз строго вниз; колени разводите в стороны, по направлению носков.',
        'Опуститесь до параллели бёдер с полом или насколько удобно; гантель висит отвесно.',
        'Оттолкнитесь пятками и встаньте, напрягая внутреннюю поверхность бёдер и ягодицы.',
        'Сделайте 10–12 повторений. Если неприятно в коленях или паху, поставьте стопы уже. При боли в коленях или пояснице и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — на опускании, выдох — на подъёме.',
      mistakes: [
        'Колени заваливаются внутрь, за линию носков — так перегружаются связки колена.',
        'Корпус наклоняется вперёд, спина округляется.',
        'Гантель раскачивается, а не висит неподвижно.',
        'Стойка настолько широкая, что появляется боль в коленях или паху.',
      ],
    },
  },
} satisfies CatalogRecord;
