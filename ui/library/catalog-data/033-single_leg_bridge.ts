import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'single_leg_bridge',
  areas: ['glutes'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['glutes'], extra: ['hamstrings', 'lowerBack'] },
  text: {
    en: {
      name: 'Single-leg glute bridge',
      aliases: ['Single-leg bridge', 'One-leg bridge', 'One-legged hip raise'],
      short: 'Lying on your back with one foot down and the other leg raised, lift your hips; 6 to 8 times per side.',
      setup:
        'Lie on your back on a mat, knees bent, feet flat and hip-width apart, arms by your sides. Lift your left foot and straighten the leg, or keep the knee bent and draw it towards your chest. At a desk, do standing hip extensions instead.',
      steps: [
        'Press through your right heel and lift your hips until your shoulders, hips and right knee are in one line.',
        'Keep your hips level, so that the side of the raised leg does not drop.',
        'Hold for a second at the top, squeezing the glute of the working leg, without arching your lower back.',
        'Lower slowly until your hips just touch the floor.',
        'Do 6 to 8 repetitions, then switch legs. If your hips tilt or your lower back takes over, go back to the two-leg bridge.',
      ],
      breathing: 'Breathe out as you lift and breathe in as you lower.',
      mistakes: [
        'Letting the hip of the raised leg drop.',
        'Arching the lower back at the top.',
        'Pushing through the toes instead of the heel.',
        'Kicking the raised leg up to help.',
      ],
    },
    ru: {
      name: 'Ягодичный мостик на одной ноге',
      aliases: ['Мостик на одной ноге', 'Подъём таза на одной ноге'],
      short: 'Лёжа на спине, одна стопа на полу, другая нога поднята: поднимайте таз — по 6–8 раз на каждую ногу.',
      setup:
        'Лягте на спину на коврик, колени согнуты, стопы на полу на ширине таза, руки вдоль тела. Поднимите левую ногу и выпрямите её — или держите согнутой, подтянув колено к груди. У стола вместо этого делайте отведение ноги назад стоя.',
      steps: [
        'Упираясь правой пяткой, поднимите таз, чтобы плечи, таз и правое колено оказались на одной линии.',
        'Таз держите ровно: сторона поднятой ноги не опускается.',
        'Задержитесь наверху на секунду, напрягая ягодицу рабочей ноги, без прогиба в пояснице.',
        'Медленно опуститесь, пока таз слегка не коснётся пола.',
        'Сделайте 6–8 повторений и смените ногу. Если таз перекашивается или работает поясница, вернитесь к мостику на двух ногах.',
      ],
      breathing: 'Выдох — на подъёме, вдох — при опускании.',
      mistakes: [
        'Таз проседает со стороны поднятой ноги.',
        'Поясница прогибается в верхней точке.',
        'Упор на носок, а не на пятку.',
        'Поднятая нога делает мах, помогая подъёму.',
      ],
    },
  },
} satisfies CatalogRecord;
