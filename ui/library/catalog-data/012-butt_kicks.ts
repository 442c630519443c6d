import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'butt_kicks',
  areas: ['legs'],
  kinds: ['gymnastics', 'warmup'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['hamstrings'], extra: ['calves', 'glutes'] },
  text: {
    en: {
      name: 'Butt kicks',
      aliases: ['Heel flicks', 'Butt kickers', 'Heel-to-glute jog'],
      short: 'Jog on the spot, flicking your heels up towards your glutes, for 30 seconds.',
      setup:
        'Stand tall with your feet hip-width apart. Rest the backs of your hands on your lower back, or bend your arms at your sides. Wear shoes if you can.',
      steps: [
        'Bend your right knee and flick the heel up towards your glutes, keeping the knee pointing at the floor.',
        'Land softly on the ball of your foot and flick up the left heel.',
        'Keep your hips under you and your back upright, so that the movement happens at the knee.',
        'Find a light, quick rhythm and keep going for 30 seconds.',
        'For a gentler version, walk on the spot and bring the heels up one at a time. Stop if the back of your thigh cramps, your knees hurt or you feel dizzy.',
      ],
      breathing: 'Breathe rhythmically and do not hold your breath.',
      mistakes: [
        'Leaning forward from the hips.',
        'Swinging the knees forward instead of keeping them pointing down.',
        'Landing heavily on the heels.',
        'Starting at full speed with cold muscles.',
      ],
    },
    ru: {
      name: 'Захлёст голени',
      aliases: ['Бег с захлёстом голени', 'Захлёсты', 'Пятки к ягодицам'],
      short: 'Бегите на месте, забрасывая пятки к ягодицам, в течение 30 секунд.',
      setup:
        'Встаньте прямо, стопы на ширине таза. Положите кисти тыльной стороной на поясницу или согните руки в локтях. Лучше в обуви.',
      steps: [
        'Согните правую ногу и забросьте пятку к ягодице; колено смотрит в пол.',
        'Мягко приземлитесь на переднюю часть стопы и забросьте левую пятку.',
        'Таз под собой, корпус прямой — работает только коленный сустав.',
        'Найдите лёгкий быстрый ритм и продолжайте 30 секунд.',
        'Мягкий вариант — шагом на месте, по очереди подтягивая пятки. Если заднюю поверхность бедра сводит судорогой, болят колени или кружится голова, остановитесь.',
      ],
      breathing: 'Дышите ритмично, не задерживая дыхание.',
      mistakes: [
        'Корпус наклоняется вперёд.',
        'Колени выносятся вперёд, а не смотрят в пол.',
        'Тяжёлое приземление на пятки.',
        'Сразу высокий темп на неразогретых мышцах.',
      ],
    },
  },
} satisfies CatalogRecord;
