import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_good_morning',
  areas: ['legs', 'back'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['hamstrings', 'lowerBack'], extra: ['glutes'] },
  text: {
    en: {
      name: 'Band good morning',
      aliases: ['Banded good morning', 'Resistance band good morning', 'Good morning with a band'],
      short: 'With a band across your shoulders, hinge forward with a straight back and stand up 12 to 15 times.',
      setup:
        'Stand on a long loop band with your feet hip-width apart. Pass the top of the loop over your head and rest it across the back of your shoulders, not on your neck; steady it with your hands in front of your shoulders. Choose a band light enough for smooth repetitions.',
      steps: [
        'Bend your knees slightly and keep them at that angle throughout.',
        'Push your hips back and lean forward with a straight back, as if closing a drawer with your bottom.',
        'Go down until you feel a stretch in the backs of your thighs, no lower than parallel to the floor, with your neck in line with your back.',
        'Squeeze your buttocks and drive your hips forward to stand up straight, without leaning back.',
        'Do 12 to 15 repetitions; stop if your lower back hurts or you feel dizzy.',
      ],
      breathing: 'Breathe in as you lean forward and breathe out as you stand up.',
      mistakes: [
        'Rounding the back as you lean forward, which strains the lower back.',
        'Bending the knees more and more until the movement becomes a squat.',
        'Lifting the head and craning the neck up.',
        'Leaning back at the top and arching the lower back.',
      ],
    },
    ru: {
      name: 'Гуд морнинг с резинкой',
      aliases: ['Гудмонинг с эспандером', 'Наклоны с резинкой на плечах', 'Наклоны вперёд с резинкой'],
      short: 'С резинкой на плечах 12–15 раз наклонитесь вперёд с прямой спиной и выпрямитесь.',
      setup:
        'Встаньте на длинную петлю резинки, стопы на ширине таза. Верхний конец петли заведите за голову и положите на верх спины и плечи, а не на шею; придерживайте его руками спереди у плеч. Возьмите лёгкую резинку, с которой все повторения идут плавно.',
      steps: [
        'Слегка согните колени и сохраняйте этот угол до конца подхода.',
        'Отведите таз назад и наклонитесь вперёд с прямой спиной, будто закрываете ящик ягодицами.',
        'Опускайтесь, пока не почувствуете растяжение задней поверхности бедра, но не ниже параллели с полом; шея продолжает линию спины.',
        'Напрягите ягодицы и подайте таз вперёд, выпрямляясь; назад не отклоняйтесь.',
        'Сделайте 12–15 повторений. При боли в пояснице и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — на наклоне, выдох — на подъёме.',
      mistakes: [
        'Спина округляется в наклоне — так перегружается поясница.',
        'Колени сгибаются всё сильнее, и наклон превращается в присед.',
        'Голова задирается, шея запрокидывается.',
        'Наверху корпус отклоняется назад, поясница прогибается.',
      ],
    },
  },
} satisfies CatalogRecord;
