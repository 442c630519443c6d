import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'reverse_lunges',
  areas: ['legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors', 'abs'] },
  text: {
    en: {
      name: 'Reverse lunges',
      aliases: ['Backward lunges', 'Step-back lunges', 'Rear lunges'],
      short: 'Step one foot back and lower into a lunge, then return; 8 to 10 times with each leg.',
      setup:
        'Stand tall with your feet hip-width apart and your hands on your hips, or rest them lightly on a desk for balance. Make sure there is a long step of clear floor behind you.',
      steps: [
        'Step your right foot back and land on the ball of the foot.',
        'Lower your back knee towards the floor, keeping your torso upright and your front knee over your front foot.',
        'Stop when both knees are bent to about a right angle, the back knee just above the floor.',
        'Press through the whole front foot and bring the back foot forward to stand tall, feeling the front thigh work.',
        'Alternate legs for 8 to 10 lunges each. Make the step shorter and the lunge shallower if a knee hurts.',
      ],
      breathing: 'Breathe in as you step back and lower, and breathe out as you stand up.',
      mistakes: [
        'Letting the front knee cave inwards, which strains the knee ligaments.',
        'Leaning the torso far forward.',
        'Dropping the back knee hard onto the floor.',
        'Putting the feet on one line, as on a tightrope, so that balance is lost.',
      ],
    },
    ru: {
      name: 'Обратные выпады',
      aliases: ['Выпады назад', 'Выпады шагом назад', 'Задние выпады'],
      short: 'Шагните назад и опуститесь в выпад, затем вернитесь — по 8–10 раз каждой ногой.',
      setup:
        'Встаньте прямо, стопы на ширине таза, руки на поясе или слегка на столе для равновесия. Позади вас нужно свободное место на длинный шаг.',
      steps: [
        'Шагните правой ногой назад и поставьте её на переднюю часть стопы.',
        'Опускайте колено задней ноги к полу; корпус вертикальный, колено передней ноги над стопой.',
        'Остановитесь, когда обе ноги согнуты примерно под прямым углом, а заднее колено чуть выше пола.',
        'Оттолкнитесь всей стопой передней ноги и приставьте заднюю, выпрямляясь, — работает передняя поверхность бедра.',
        'Чередуйте ноги, по 8–10 выпадов на каждую. Если болит колено, шагайте короче и опускайтесь не так глубоко.',
      ],
      breathing: 'Вдох — на шаге назад и опускании, выдох — при подъёме.',
      mistakes: [
        'Колено передней ноги заваливается внутрь — так перегружаются связки колена.',
        'Корпус сильно наклоняется вперёд.',
        'Колено задней ноги с силой ударяется об пол.',
        'Стопы стоят на одной линии, как на канате, и равновесие теряется.',
      ],
    },
  },
} satisfies CatalogRecord;
