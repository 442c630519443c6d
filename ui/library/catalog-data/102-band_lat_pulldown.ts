import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_lat_pulldown',
  areas: ['back'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['lats'], extra: ['traps'] },
  text: {
    en: {
      name: 'Band lat pulldown',
      aliases: ['Banded lat pulldown', 'Overhead band pull-down', 'Resistance band pulldown'],
      short: 'Hold a band overhead and pull it apart and down to your upper chest, 12 to 15 times.',
      setup:
        'Sit or stand tall. Hold a light band overhead with your hands a little wider than your shoulders, arms almost straight and the band slightly taut.',
      steps: [
        'Draw your shoulders down, away from your ears, and brace your stomach.',
        'Pull the band apart and down by driving your elbows towards your ribs, bringing the band in front of your face to your upper chest.',
        'Squeeze your shoulder blades down and together for a second and feel the sides of your back working.',
        'Return slowly to the start, arms overhead.',
        'Do 12 to 15 repetitions. Stop if your shoulders hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you pull down and breathe in as your arms go up.',
      mistakes: [
        'Pulling the band behind the head and pushing the neck forward.',
        'Arching the lower back and flaring the ribs.',
        'Shrugging the shoulders up as the arms rise.',
        'Letting the band go slack at the top.',
      ],
    },
    ru: {
      name: 'Тяга резинки сверху вниз',
      aliases: ['Тяга верхнего блока с резинкой', 'Вертикальная тяга с эспандером', 'Растягивание резинки над головой'],
      short: 'Держа резинку над головой, 12–15 раз растяните её и опустите к верху груди.',
      setup:
        'Сядьте или встаньте прямо. Возьмите лёгкую резинку хватом чуть шире плеч и поднимите над головой; руки почти прямые, резинка слегка натянута.',
      steps: [
        'Опустите плечи подальше от ушей, напрягите пресс.',
        'Растягивая резинку, ведите локти вниз к рёбрам и опускайте её перед лицом к верху груди.',
        'Сведите и опустите лопатки, задержитесь на секунду — работают широчайшие.',
        'Медленно вернитесь в исходное положение, руки над головой.',
        'Сделайте 12–15 повторений. При боли в плечах и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на тяге вниз, вдох — руки поднимаются.',
      mistakes: [
        'Резинка опускается за голову, шея выталкивается вперёд.',
        'Поясница прогибается, рёбра выпячиваются.',
        'Плечи поднимаются к ушам, когда руки идут вверх.',
        'Резинка наверху провисает.',
      ],
    },
  },
} satisfies CatalogRecord;
