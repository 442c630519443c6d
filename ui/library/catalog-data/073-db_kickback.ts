import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_kickback',
  areas: ['arms'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['triceps'], extra: ['delts'] },
  text: {
    en: {
      name: 'Dumbbell triceps kickback',
      aliases: ['DB kickback', 'Triceps kickback', 'Bent-over dumbbell kickback'],
      short: 'Bent forward, straighten your arm back from the elbow with a dumbbell, 8 times per arm.',
      setup:
        'Stand, left foot forward, knees bent. Hinge forward with a straight back and rest your left hand on your left thigh. Hold a dumbbell in your right hand, upper arm against your side and level with your back, elbow bent. Start light: a dumbbell you could lift 20 times with good form.',
      steps: [
        'Keep your upper arm still and your neck in line with your back.',
        'Straighten your elbow to move the dumbbell back until your arm is straight.',
        'Squeeze the back of your arm for a second.',
        'Bend the elbow slowly to bring the dumbbell back to the start.',
        'Do 8 repetitions, then switch arms. Stop if your elbow, shoulder or back hurts or you feel dizzy.',
      ],
      breathing: 'Breathe out as you straighten your arm and breathe in as you bend it.',
      mistakes: [
        'Swinging the dumbbell from the shoulder instead of moving at the elbow.',
        'Letting the upper arm drop towards the floor.',
        'Rounding the back, which strains the lower back.',
        'Flicking the wrist at the end of the movement.',
      ],
    },
    ru: {
      name: 'Разгибание руки с гантелью в наклоне',
      aliases: ['Кикбэк с гантелью', 'Отведение руки назад с гантелью', 'Разгибание на трицепс в наклоне'],
      short: 'В наклоне разгибайте руку с гантелью назад в локте — по 8 раз на каждую руку.',
      setup:
        'Встаньте, левая нога впереди, колени согнуты. С прямой спиной наклонитесь вперёд и упритесь левой рукой в левое бедро. Гантель в правой руке: плечо прижато к боку и идёт вдоль спины, локоть согнут. Начните с лёгкой гантели — такой, которую вы подняли бы 20 раз без потери техники.',
      steps: [
        'Плечо неподвижно, шея — продолжение спины.',
        'Разгибая локоть, отведите гантель назад до прямой руки.',
        'На секунду напрягите трицепс.',
        'Медленно согните руку и верните гантель в исходное положение.',
        'Сделайте 8 повторений и смените руку. При боли в локте, плече или спине и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — при разгибании руки, вдох — при сгибании.',
      mistakes: [
        'Гантель раскачивается движением плеча, а не локтя.',
        'Плечо опускается к полу.',
        'Спина округляется — так перегружается поясница.',
        'Кисть подгибается в конце движения.',
      ],
    },
  },
} satisfies CatalogRecord;
