import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_lunges',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors'] },
  text: {
    en: {
      name: 'Dumbbell lunges',
      aliases: ['DB lunges', 'Dumbbell forward lunge', 'Lunges with dumbbells'],
      short: 'With a dumbbell in each hand, step forward into a lunge and push back, 8 to 10 times per leg.',
      setup:
        'Stand tall with your feet hip-width apart and a dumbbell in each hand, arms hanging at your sides, palms facing in. Keep your shoulders down and your eyes forward. Start light: dumbbells you could lift 20 times with good form.',
      steps: [
        'Take a long step forward with your right foot.',
        'Lower your back knee towards the floor until both knees bend to about a right angle, keeping your torso upright.',
        'Keep your front knee over the middle of your foot, neither caving in nor pushing far past the toes.',
        'Push through your front heel to step back to the start.',
        'Alternate legs for 8 to 10 lunges per leg; shorten the step if you lose balance. Stop if your knees or back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe in as you step and lower, and breathe out as you push back up.',
      mistakes: [
        'Front knee caving inwards, which strains the knee ligaments.',
        'Leaning the torso forward or letting the dumbbells swing.',
        'Banging the back knee on the floor.',
        'Taking a step so short that the front heel lifts.',
      ],
    },
    ru: {
      name: 'Выпады с гантелями',
      aliases: ['Выпады вперёд с гантелями', 'Выпады с гантелями в руках', 'Шаг в выпад с гантелями'],
      short: 'С гантелями в руках шагните вперёд в выпад и вернитесь — по 8–10 раз на каждую ногу.',
      setup:
        'Встаньте прямо, стопы на ширине таза. В каждой руке гантель, руки опущены вдоль тела, ладони смотрят внутрь. Плечи опущены, взгляд вперёд. Начните с лёгких гантелей — таких, которые вы подняли бы 20 раз без потери техники.',
      steps: [
        'Сделайте широкий шаг вперёд правой ногой.',
        'Опускайте заднее колено к полу, пока оба колена не согнутся примерно под прямым углом; корпус вертикально.',
        'Переднее колено над серединой стопы: не заваливается внутрь и не уходит далеко за носок.',
        'Оттолкнитесь пяткой передней ноги и вернитесь в исходное положение.',
        'Чередуйте ноги, по 8–10 выпадов на каждую. Если теряете равновесие, укоротите шаг. При боли в коленях или спине и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — на шаге и опускании, выдох — при возвращении.',
      mistakes: [
        'Переднее колено заваливается внутрь — так перегружаются связки колена.',
        'Корпус наклоняется вперёд или гантели раскачиваются.',
        'Заднее колено ударяется об пол.',
        'Шаг слишком короткий, передняя пятка отрывается от пола.',
      ],
    },
  },
} satisfies CatalogRecord;
