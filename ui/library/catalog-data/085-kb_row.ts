import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_row',
  areas: ['back'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['lats'], extra: ['traps'] },
  text: {
    en: {
      name: 'Kettlebell bent-over row',
      aliases: ['KB row', 'Kettlebell row', 'One-arm kettlebell row'],
      short: 'Bent forward with one forearm on your thigh, row the kettlebell to your hip, 8 times per arm.',
      setup:
        'Stand with your left foot forward and both knees bent, the kettlebell on the floor beside your left foot. Hinge forward with a straight back, rest your left forearm on your left thigh and grip the handle in your right hand. Start light: for most beginners that means a kettlebell of 8 to 12 kg.',
      steps: [
        'Brace your abs and keep your back flat and your shoulders level.',
        'Pull the kettlebell up to your hip, your elbow brushing past your ribs.',
        'Squeeze your shoulder blade back for a second at the top without twisting.',
        'Lower slowly until your arm is straight and your shoulder is gently drawn forward.',
        'Do 8 repetitions, then switch sides. Stop if your back or shoulder hurts or you feel dizzy.',
      ],
      breathing: 'Breathe out as you pull and breathe in as you lower.',
      mistakes: [
        'Twisting the torso to heave the bell up.',
        'Rounding the back, which strains the lower back.',
        'Shrugging the working shoulder towards the ear.',
        'Letting the elbow flare out to the side.',
      ],
    },
    ru: {
      name: 'Тяга гири в наклоне',
      aliases: ['Тяга гири к поясу', 'Тяга гири одной рукой в наклоне'],
      short: 'В наклоне, опираясь предплечьем на бедро, тяните гирю к поясу — по 8 раз каждой рукой.',
      setup:
        'Встаньте, левая нога впереди, колени согнуты; гиря на полу рядом с левой стопой. С прямой спиной наклонитесь, обопритесь левым предплечьем на левое бедро и возьмитесь за дужку правой рукой. Начните с лёгкой гири: большинству новичков хватит 8–12 кг.',
      steps: [
        'Напрягите пресс; спина ровная, плечи на одном уровне.',
        'Тяните гирю к поясу, локоть скользит вдоль рёбер.',
        'Наверху на секунду отведите лопатку назад, не разворачивая корпус.',
        'Медленно опустите гирю до прямой руки; плечо при этом слегка уходит вперёд.',
        'Сделайте 8 повторений и смените сторону. При боли в спине или плече и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на тяге, вдох — при опускании.',
      mistakes: [
        'Корпус скручивается, чтобы вырвать гирю вверх.',
        'Спина округляется — так перегружается поясница.',
        'Плечо рабочей руки поднимается к уху.',
        'Локоть уходит в сторону от корпуса.',
      ],
    },
  },
} satisfies CatalogRecord;
