import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_clamshell',
  areas: ['glutes'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['abductors', 'glutes'] },
  text: {
    en: {
      name: 'Band clamshell',
      aliases: ['Banded clamshell', 'Clamshells', 'Side-lying clam with band'],
      short: 'Lie on your side with a band above your knees and open the top knee 8 times per side, feet together.',
      setup:
        'Put a mini band, light enough for smooth lifts, just above your knees. Lie on your side, hips and knees bent about 45 degrees, heels in line with your back, head on your lower arm. At a desk, do standing hip abductions instead.',
      steps: [
        'Stack your hips one over the other and tilt the top hip slightly forward.',
        'Keeping your feet together, lift the top knee as high as you can without rolling your pelvis back.',
        'Pause for a second and feel the side of your buttock working.',
        'Lower the knee slowly against the band.',
        'Do 8 lifts, then turn over and repeat on the other side. Stop if your hip or back hurts or you feel dizzy.',
      ],
      breathing: 'Breathe out as you open the knee and breathe in as you close it.',
      mistakes: [
        'Rolling the pelvis backwards as the knee opens.',
        'Letting the feet come apart.',
        'Arching the lower back instead of moving from the hip.',
        'Letting the knee drop quickly instead of lowering it under control.',
      ],
    },
    ru: {
      name: 'Ракушка с резинкой',
      aliases: ['Ракушка', 'Раскрытие колен лёжа на боку'],
      short: 'Лёжа на боку с резинкой над коленями, раскрывайте верхнее колено, не разъединяя стоп, — по 8 раз на каждую сторону.',
      setup:
        'Наденьте чуть выше колен лёгкую мини-резинку, с которой подъёмы идут плавно. Лягте на бок, ноги согнуты в тазобедренных и коленных суставах примерно на 45°, пятки на одной линии со спиной, голова на нижней руке. У стола вместо этого делайте отведение ноги в сторону стоя.',
      steps: [
        'Выставьте таз ровно: верхнее бедро над нижним и чуть подано вперёд.',
        'Не разъединяя стоп, поднимите верхнее колено как можно выше, не заваливая таз назад.',
        'Задержитесь на секунду — работает боковая часть ягодицы.',
        'Медленно опустите колено, сопротивляясь резинке.',
        'Сделайте 8 подъёмов, затем перевернитесь на другой бок и повторите. При боли в тазобедренном суставе или спине и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — колено раскрывается, вдох — закрывается.',
      mistakes: [
        'Таз заваливается назад вслед за коленом.',
        'Стопы расходятся.',
        'Поясница прогибается вместо движения в тазобедренном суставе.',
        'Колено падает вниз без контроля.',
      ],
    },
  },
} satisfies CatalogRecord;
