import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'bicycle_crunches',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['obliques', 'abs'], extra: ['hips'] },
  text: {
    en: {
      name: 'Bicycle crunches',
      aliases: ['Bicycles', 'Elbow-to-knee crunches', 'Cross-body crunches'],
      short: 'Lying on your back, bring each elbow towards the opposite knee as your legs pedal slowly; 10 to 12 per side.',
      setup:
        'Lie on your back on a mat, fingertips lightly behind your ears, elbows wide. Press your lower back into the floor and lift your bent legs so that your knees are over your hips. At a desk, do the palm press anti-rotation hold instead.',
      steps: [
        'Curl your head and shoulders off the floor.',
        'Straighten your left leg out at about 45 degrees while you draw your right knee in and turn your left shoulder towards it.',
        'Switch sides slowly: right leg out, left knee in, right shoulder turning towards it.',
        'Turn from the ribs rather than pulling with the elbow, and keep your lower back pressed down.',
        'Do 10 to 12 per side. Keep the straight leg higher if your lower back lifts; stop if your neck or back hurts.',
      ],
      breathing: 'Breathe out as you turn and breathe in as you pass through the centre.',
      mistakes: [
        'Pulling the head forward with the hands, which strains the neck.',
        'Letting the lower back arch off the floor.',
        'Pedalling so fast that the torso hardly turns.',
        'Moving only the elbows instead of turning the shoulders.',
      ],
    },
    ru: {
      name: 'Велосипед',
      aliases: ['Скручивания велосипед', 'Упражнение велосипед', 'Перекрёстные скручивания', 'Локоть к колену лёжа'],
      short: 'Лёжа на спине и медленно «крутя педали», тянитесь локтем к противоположному колену — по 10–12 раз в каждую сторону.',
      setup:
        'Лягте на спину на коврик, пальцы слегка касаются головы за ушами, локти в стороны. Прижмите поясницу к полу и поднимите согнутые ноги, чтобы колени оказались над тазом. У стола вместо этого делайте сжатие ладоней с удержанием корпуса.',
      steps: [
        'Оторвите голову и плечи от пола.',
        'Выпрямите левую ногу примерно под углом 45° к полу, а правое колено подтяните и разверните к нему левое плечо.',
        'Медленно смените сторону: правая нога выпрямляется, левое колено подтягивается, правое плечо разворачивается к нему.',
        'Поворачивайтесь корпусом, а не тяните локоть; поясница прижата к полу.',
        'Сделайте по 10–12 повторений в каждую сторону. Если поясница отрывается, держите прямую ногу выше; при боли в шее или спине остановитесь.',
      ],
      breathing: 'Выдох — на повороте, вдох — при проходе через центр.',
      mistakes: [
        'Руки тянут голову вперёд — так перегружается шея.',
        'Поясница отрывается от пола.',
        'Педали крутятся так быстро, что корпус почти не поворачивается.',
        'Двигаются только локти, а плечи не разворачиваются.',
      ],
    },
  },
} satisfies CatalogRecord;
