import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'high_knees',
  areas: ['fullbody', 'legs', 'core'],
  kinds: ['gymnastics', 'warmup'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads', 'hips'], extra: ['abs', 'shins'] },
  text: {
    en: {
      name: 'High knees',
      aliases: ['High knee run', 'High-knee running in place', 'Knee drives'],
      short: 'Run on the spot, driving your knees up to hip height, for 20 to 30 seconds.',
      setup:
        'Stand tall with your feet hip-width apart and your arms bent at about a right angle. Wear shoes if you can. For a quieter, gentler version, march briskly with high knees instead of running.',
      steps: [
        'Drive your right knee up towards hip height while your left arm swings forward.',
        'Land softly on the ball of your foot and at once lift the left knee, swapping arms.',
        'Keep your chest up and your back straight; do not lean back to get the knees higher.',
        'Keep a quick, springy rhythm for 20 to 30 seconds.',
        'Lower the knees or slow down if you are short of breath; stop if your knees, hips or back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe quickly and rhythmically; do not hold your breath.',
      mistakes: [
        'Leaning back or slumping forward instead of staying upright.',
        'Landing heavily on the heels.',
        'Lifting the knees only a little, so that it turns into a jog.',
        'Holding the arms stiff and still instead of working them with the legs.',
      ],
    },
    ru: {
      name: 'Бег с высоким подниманием бедра',
      aliases: ['Высокое поднимание бедра', 'Бег на месте колени вверх'],
      short: 'Бегите на месте, поднимая колени до уровня таза, 20–30 секунд.',
      setup:
        'Встаньте прямо, стопы на ширине таза, руки согнуты в локтях примерно под прямым углом. Лучше в обуви. Тише и мягче — энергичный шаг на месте с высоким подъёмом колен вместо бега.',
      steps: [
        'Поднимите правое колено к уровню таза, левая рука одновременно уходит вперёд.',
        'Мягко приземлитесь на переднюю часть стопы и сразу поднимите левое колено, меняя руки.',
        'Грудь раскрыта, спина прямая; не отклоняйтесь назад, чтобы поднять колени выше.',
        'Держите быстрый пружинистый ритм 20–30 секунд.',
        'Если не хватает дыхания, снизьте высоту подъёма и темп; при боли в коленях, тазобедренных суставах или спине и при головокружении остановитесь.',
      ],
      breathing: 'Дышите часто и ритмично, не задерживая дыхание.',
      mistakes: [
        'Корпус отклоняется назад или сутулится.',
        'Тяжёлое приземление на пятки.',
        'Колени поднимаются совсем невысоко — получается обычный бег.',
        'Руки напряжены и неподвижны, не помогают ногам.',
      ],
    },
  },
} satisfies CatalogRecord;
