import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'standing_stretch',
  areas: ['core'],
  kinds: ['stretch', 'warmup'],
  equipment: ['none'],
  muscles: { view: 'front', type: 'stretch', main: ['abs', 'serratus'], extra: ['delts', 'obliques'] },
  text: {
    en: {
      name: 'Standing overhead stretch',
      aliases: ['Overhead reach', 'Standing full-body stretch', 'Reach for the sky'],
      short: 'Reach both arms overhead and stretch tall, from your fingertips down to your heels.',
      setup:
        'Stand with your feet hip-width apart and your weight even on both feet. Keep your knees soft and your arms by your sides.',
      steps: [
        'Raise both arms overhead and link your fingers, palms facing the ceiling, or simply hold your palms towards each other.',
        'Reach up through your fingertips and feel your sides lengthen, keeping your ribs down rather than pushing them forward.',
        'Hold the stretch for 10 to 15 seconds with your neck relaxed.',
        'Lower your arms slowly to your sides. Repeat 3 times.',
      ],
      breathing: 'Breathe in as you reach up, breathe evenly while you hold, and breathe out as you lower your arms.',
      mistakes: [
        'Arching the lower back and pushing the ribs forward.',
        'Tensing the neck and pressing the shoulders up against the ears.',
        'Locking the knees.',
        'Holding the breath during the stretch.',
      ],
    },
    ru: {
      name: 'Потягивание стоя',
      aliases: ['Потягивание вверх', 'Вытяжение вверх', 'Растяжка стоя'],
      short: 'Поднимите руки над головой и потянитесь вверх всем телом — от кончиков пальцев до пяток.',
      setup:
        'Встаньте прямо, стопы на ширине таза, вес поровну на обеих ногах. Колени не зажаты, руки опущены вдоль тела.',
      steps: [
        'Поднимите руки над головой и сцепите пальцы в замок ладонями вверх — или просто разверните ладони друг к другу.',
        'Тянитесь кончиками пальцев к потолку, вытягивая бока. Рёбра не выпячивайте, держите их опущенными.',
        'Задержитесь в растяжке на 10–15 секунд, шея расслаблена.',
        'Медленно опустите руки. Повторите 3 раза.',
      ],
      breathing: 'На вдохе тянитесь вверх, в растяжке дышите ровно, на выдохе опускайте руки.',
      mistakes: [
        'Поясница прогибается, рёбра выталкиваются вперёд.',
        'Шея напряжена, плечи прижаты к ушам.',
        'Колени зажаты в замок.',
        'Дыхание задерживается во время растяжки.',
      ],
    },
  },
} satisfies CatalogRecord;
