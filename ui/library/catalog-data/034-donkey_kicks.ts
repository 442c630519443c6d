import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'donkey_kicks',
  areas: ['glutes'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['glutes'], extra: ['hamstrings'] },
  text: {
    en: {
      name: 'Donkey kicks',
      aliases: ['Quadruped hip extensions', 'Kneeling glute kicks', 'Bent-knee kickbacks'],
      short: 'On all fours, press one bent leg up towards the ceiling, sole first; 12 to 15 times per side.',
      setup:
        'Kneel on all fours on a mat: hands under your shoulders, knees under your hips, back flat and neck in line with your spine. At a desk, do standing hip extensions instead.',
      steps: [
        'Brace your abs so that your lower back stays flat.',
        'Keeping your right knee bent at 90 degrees, press the sole of your right foot up towards the ceiling.',
        'Lift until your thigh is level with your back, squeezing the glute, without arching your lower back or turning your hips.',
        'Lower the knee slowly until it nearly touches the floor.',
        'Do 12 to 15 kicks, then switch legs. Put a folded towel under your knees if the floor is hard.',
      ],
      breathing: 'Breathe out as you lift the leg and breathe in as you lower it.',
      mistakes: [
        'Arching the lower back to lift the leg higher, which strains the lower back.',
        'Turning the hips open towards the lifted side.',
        'Swinging the leg with momentum.',
        'Letting the head drop or lifting it to look forward.',
      ],
    },
    ru: {
      name: 'Отведение ноги назад на четвереньках',
      aliases: ['Ослиные махи', 'Донки кик', 'Махи ногой назад в упоре на коленях'],
      short: 'На четвереньках поднимайте согнутую ногу стопой к потолку — по 12–15 раз на каждую.',
      setup:
        'Встаньте на четвереньки на коврике: ладони под плечами, колени под тазом, спина ровная, шея продолжает линию позвоночника. У стола вместо этого делайте отведение ноги назад стоя.',
      steps: [
        'Напрягите пресс, чтобы поясница оставалась ровной.',
        'Сохраняя угол 90° в правом колене, выталкивайте правую стопу подошвой к потолку.',
        'Поднимайте, пока бедро не окажется на уровне спины, и напрягайте ягодицу; поясница не прогибается, таз не разворачивается.',
        'Медленно опустите колено почти до пола.',
        'Сделайте 12–15 повторений и смените ногу. На жёстком полу подложите под колени сложенное полотенце.',
      ],
      breathing: 'Выдох — на подъёме ноги, вдох — при опускании.',
      mistakes: [
        'Поясница прогибается, чтобы поднять ногу выше, — так она перегружается.',
        'Таз разворачивается в сторону поднятой ноги.',
        'Нога идёт махом, по инерции.',
        'Голова свисает или запрокидывается, чтобы смотреть вперёд.',
      ],
    },
  },
} satisfies CatalogRecord;
