import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'fire_hydrants',
  areas: ['glutes'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['abductors', 'glutes'] },
  text: {
    en: {
      name: 'Fire hydrants',
      aliases: ['Quadruped hip abduction', 'Side leg lifts on all fours', 'Dirty dogs'],
      short: 'On all fours, lift one bent knee out to the side and lower it slowly; 8 times per side.',
      setup:
        'Kneel on all fours on a mat: hands under your shoulders, knees under your hips, back flat and neck long. At a desk, do standing hip abductions instead.',
      steps: [
        'Brace your abs and keep your weight even on both hands.',
        'Keeping your right knee bent at a right angle, lift it out to the side.',
        'Lift until the thigh is about level with your hips, or as high as you can without tipping your body, feeling the side of the buttock work.',
        'Pause for a second, then lower the knee slowly.',
        'Do 8 lifts, then switch legs. Use a towel under your knees on a hard floor.',
      ],
      breathing: 'Breathe out as you lift the knee and breathe in as you lower it.',
      mistakes: [
        'Leaning the whole body away from the lifted leg.',
        'Rounding or arching the back.',
        'Swinging the leg up quickly.',
        'Straightening the knee as the leg rises.',
      ],
    },
    ru: {
      name: 'Отведение ноги в сторону на четвереньках',
      aliases: ['Пожарный гидрант', 'Гидрант', 'Отведение бедра в сторону в упоре на коленях'],
      short: 'На четвереньках отводите согнутое колено в сторону и медленно опускайте — по 8 раз на каждую ногу.',
      setup:
        'Встаньте на четвереньки на коврике: ладони под плечами, колени под тазом, спина ровная, шея вытянута. У стола вместо этого делайте отведение ноги в сторону стоя.',
      steps: [
        'Напрягите пресс; вес поровну на обеих руках.',
        'Сохраняя прямой угол в правом колене, отведите его в сторону.',
        'Поднимайте, пока бедро не окажется примерно на уровне таза или насколько получается без крена корпуса, — работает боковая часть ягодицы.',
        'Задержитесь на секунду и медленно опустите колено.',
        'Сделайте 8 повторений и смените ногу. На жёстком полу подложите под колени полотенце.',
      ],
      breathing: 'Выдох — на подъёме колена, вдох — при опускании.',
      mistakes: [
        'Корпус кренится в сторону от поднятой ноги.',
        'Спина округляется или прогибается.',
        'Нога взлетает рывком.',
        'Колено разгибается по ходу подъёма.',
      ],
    },
  },
} satisfies CatalogRecord;
