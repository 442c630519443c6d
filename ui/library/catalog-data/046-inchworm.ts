import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'inchworm',
  areas: ['fullbody', 'shoulders', 'core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['delts', 'abs'], extra: ['chest'] },
  text: {
    en: {
      name: 'Inchworm',
      aliases: ['Inchworm walkout', 'Walkout to plank', 'Hand walkout'],
      short: 'Fold forward, walk your hands out to a plank and back again, 5 slow times.',
      setup:
        'Stand with your feet hip-width apart and about two metres of clear floor in front of you. Let your knees bend as much as you need to reach the floor. At a desk, do desk push-ups instead.',
      steps: [
        'Hinge at the hips and place your hands on the floor in front of your feet, bending your knees as much as you need.',
        'Walk your hands forward one at a time until you are in a high plank, hands under your shoulders and body in a straight line.',
        'Hold the plank for one breath, with your abs tight and your hips neither sagging nor piking up.',
        'Walk your hands back towards your feet, then roll up slowly to standing.',
        'Do 5 repetitions; if your lower back or wrists complain, walk out less far.',
      ],
      breathing:
        'Breathe out as you walk your hands out, take a breath in the plank, and breathe out again as you walk back.',
      mistakes: [
        'Letting the hips sag and the lower back arch in the plank.',
        'Keeping the legs rigidly straight, so that the back rounds hard to reach the floor.',
        'Walking the hands so far out that the body can no longer hold a straight line.',
        'Snapping up to standing, which can make you dizzy.',
      ],
    },
    ru: {
      name: 'Гусеница',
      aliases: ['Инчворм', 'Червячок', 'Выход в планку из наклона'],
      short: 'Из наклона выйдите на руках в планку и вернитесь обратно — 5 медленных повторений.',
      setup:
        'Встаньте, стопы на ширине таза; впереди нужно около двух метров свободного пола. Колени сгибайте настолько, насколько нужно, чтобы достать ладонями до пола. У стола вместо этого делайте отжимания от стола.',
      steps: [
        'Сгибаясь в тазобедренных суставах, наклонитесь и поставьте ладони на пол перед стопами, при необходимости согнув колени.',
        'Поочерёдно переставляйте руки вперёд, пока не окажетесь в планке на прямых руках: ладони под плечами, тело — одна прямая линия.',
        'Задержитесь в планке на один вдох: пресс напряжён, таз не проваливается и не задирается вверх.',
        'Вернитесь на руках к стопам и медленно, позвонок за позвонком, выпрямитесь.',
        'Сделайте 5 повторений. Если тянет поясницу или болят запястья, уходите вперёд не так далеко.',
      ],
      breathing: 'Выдох — пока выходите в планку, вдох — в планке, снова выдох — на обратном пути.',
      mistakes: [
        'Таз проваливается, поясница прогибается в планке.',
        'Ноги выпрямлены через силу, и спина сильно округляется, чтобы достать до пола.',
        'Руки уходят так далеко вперёд, что тело уже не держит прямую линию.',
        'Резкое выпрямление, от которого кружится голова.',
      ],
    },
  },
} satisfies CatalogRecord;
