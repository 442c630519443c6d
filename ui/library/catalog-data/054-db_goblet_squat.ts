import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_goblet_squat',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors', 'abs'] },
  text: {
    en: {
      name: 'Dumbbell goblet squat',
      aliases: ['DB goblet squat', 'Goblet squat with a dumbbell', 'Dumbbell squat'],
      short: 'Hold a dumbbell upright at your chest and squat down between your knees, 10 to 12 times.',
      setup:
        'Stand with your feet shoulder-width apart, toes turned out slightly. Hold one dumbbell upright against your chest, cupping the top end in both hands, elbows pointing down. Start light: a dumbbell you could lift 20 times with good form.',
      steps: [
        'Brace your abs, lift your chest and keep your back straight.',
        'Bend your knees and push your hips back and down, sitting between your heels.',
        'Let your knees follow the line of your toes and go as low as you can with your heels down and your back straight.',
        'Push through your whole foot to stand up, squeezing your buttocks at the top.',
        'Do 10 to 12 repetitions; stop if your knees or lower back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe in on the way down and breathe out as you stand up.',
      mistakes: [
        'Knees caving inwards as you stand up.',
        'Heels lifting off the floor.',
        'Rounding the lower back at the bottom, which loads the discs of the lower back.',
        'Letting the dumbbell drift away from the chest and pull the upper body forward.',
      ],
    },
    ru: {
      name: 'Гоблет-присед с гантелью',
      aliases: ['Гоблет-приседания с гантелью', 'Кубковые приседания с гантелью', 'Приседания с гантелью у груди'],
      short: 'Держите гантель вертикально у груди и приседайте, опускаясь между коленями, — 10–12 раз.',
      setup:
        'Встаньте, стопы на ширине плеч, носки слегка развёрнуты наружу. Возьмите гантель вертикально обеими ладонями под верхний диск и прижмите к груди, локти смотрят вниз. Начните с лёгкой гантели — такой, которую вы подняли бы 20 раз без потери техники.',
      steps: [
        'Напрягите пресс; грудь раскрыта, спина прямая.',
        'Сгибая колени, отводите таз назад и вниз, опускаясь между пятками.',
        'Колени идут по направлению носков. Опускайтесь так низко, как позволяют прижатые к полу пятки и прямая спина.',
        'Оттолкнитесь всей стопой и встаньте, сжав ягодицы наверху.',
        'Сделайте 10–12 повторений. При боли в коленях или пояснице и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — на опускании, выдох — на подъёме.',
      mistakes: [
        'Колени заваливаются внутрь при подъёме.',
        'Пятки отрываются от пола.',
        'Поясница округляется в нижней точке — так перегружаются межпозвоночные диски.',
        'Гантель отходит от груди и тянет корпус вперёд.',
      ],
    },
  },
} satisfies CatalogRecord;
