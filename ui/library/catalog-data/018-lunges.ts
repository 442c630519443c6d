import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'lunges',
  areas: ['glutes', 'legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['glutes', 'hamstrings'], extra: ['calves'] },
  text: {
    en: {
      name: 'Forward lunges',
      aliases: ['Lunges', 'Alternating forward lunges', 'Front lunges'],
      short: 'Step forward into a lunge, then push back to standing; 8 to 10 times with each leg.',
      setup:
        'Stand tall with your feet hip-width apart and your hands on your hips. Make sure there is a long step of clear floor in front of you.',
      steps: [
        'Take a long step forward with your right foot, leaning your chest slightly forward with a straight back.',
        'Lower your hips until your back knee hovers just above the floor and your front shin is about vertical.',
        'Keep your front knee over your foot, in line with your toes, and your weight in the front heel.',
        'Push firmly through the front heel to step back to the start, feeling your glutes and the back of your thigh work.',
        'Alternate legs for 8 to 10 lunges each. Take a shorter, shallower step if your knees hurt or your balance wobbles.',
      ],
      breathing: 'Breathe in as you step and lower, and breathe out as you push back.',
      mistakes: [
        'Letting the front knee cave inwards, which strains the knee ligaments.',
        'Taking too short a step, so that the front knee shoots far past the toes and the heel lifts.',
        'Dropping the back knee hard onto the floor.',
        'Rounding the back or collapsing the chest onto the thigh.',
      ],
    },
    ru: {
      name: 'Выпады вперёд',
      aliases: ['Выпады', 'Выпады поочерёдно', 'Классические выпады'],
      short: 'Шагните вперёд в выпад и оттолкнитесь обратно в стойку — по 8–10 раз каждой ногой.',
      setup:
        'Встаньте прямо, стопы на ширине таза, руки на поясе. Перед вами должно быть свободное место на длинный шаг.',
      steps: [
        'Сделайте широкий шаг вперёд правой ногой, слегка наклонив корпус вперёд с прямой спиной.',
        'Опуститесь, пока колено задней ноги не окажется чуть выше пола, а голень передней не встанет почти вертикально.',
        'Колено передней ноги над стопой, по линии носка; вес на пятке передней ноги.',
        'Мощно оттолкнитесь пяткой передней ноги и вернитесь в исходное положение — работают ягодицы и задняя поверхность бедра.',
        'Чередуйте ноги, по 8–10 выпадов на каждую. Если болят колени или теряется равновесие, шагайте короче и опускайтесь не так низко.',
      ],
      breathing: 'Вдох — на шаге и опускании, выдох — когда отталкиваетесь назад.',
      mistakes: [
        'Колено передней ноги заваливается внутрь — так перегружаются связки колена.',
        'Шаг слишком короткий: колено уходит далеко за носок, пятка отрывается.',
        'Колено задней ноги с силой ударяется об пол.',
        'Спина округляется, грудь ложится на бедро.',
      ],
    },
  },
} satisfies CatalogRecord;
