import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_floor_fly',
  areas: ['chest'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['chest'], extra: ['delts'] },
  text: {
    en: {
      name: 'Dumbbell floor fly',
      aliases: ['DB floor fly', 'Floor chest fly', 'Lying dumbbell fly on the floor'],
      short: 'Lying on the floor, open light dumbbells out wide and bring them together over your chest, 10 to 12 times.',
      setup:
        'Lie on your back on a mat with your knees bent and feet flat. Hold the dumbbells above your chest, palms facing each other, arms almost straight with a slight bend in the elbows. Start light: dumbbells you could lift 20 times with good form. At a desk, do desk push-ups instead.',
      steps: [
        'Keep the same slight bend in your elbows throughout.',
        'Open your arms out to the sides in a wide arc, slowly, until your upper arms touch the floor lightly.',
        'Feel the stretch across your chest, then squeeze your chest to bring the dumbbells back up along the same arc.',
        'Stop when the dumbbells are over your chest, without knocking them together.',
        'Do 10 to 12 repetitions; take lighter dumbbells if your shoulders ache, and stop if they hurt or you feel dizzy.',
      ],
      breathing: 'Breathe in as your arms open and breathe out as you bring them together.',
      mistakes: [
        'Bending the elbows more and more until the fly becomes a press.',
        'Letting the arms drop quickly to the floor.',
        'Choosing dumbbells so heavy that the front of the shoulder hurts.',
        'Arching the lower back.',
      ],
    },
    ru: {
      name: 'Разведение гантелей лёжа на полу',
      aliases: ['Разводка гантелей на полу', 'Разведение рук с гантелями лёжа', 'Флай на полу'],
      short: 'Лёжа на полу, разведите руки с лёгкими гантелями в стороны и сведите над грудью — 10–12 раз.',
      setup:
        'Лягте на спину на коврик, колени согнуты, стопы на полу. Гантели над грудью, ладони смотрят друг на друга, руки почти прямые, локти чуть согнуты. Начните с лёгких гантелей — таких, которые вы подняли бы 20 раз без потери техники. У стола вместо этого делайте отжимания от стола.',
      steps: [
        'Всё время держите локти чуть согнутыми, не меняя угла.',
        'Медленно разведите руки в стороны по широкой дуге, пока локти мягко не коснутся пола.',
        'Почувствуйте растяжение в груди и, напрягая грудные мышцы, верните гантели вверх по той же дуге.',
        'Остановитесь, когда гантели окажутся над грудью, не стукая ими.',
        'Сделайте 10–12 повторений. Если ноют плечи, возьмите гантели полегче; при боли в плечах и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — при разведении рук, выдох — при сведении.',
      mistakes: [
        'Локти сгибаются всё сильнее, и разведение превращается в жим.',
        'Руки быстро падают на пол.',
        'Гантели настолько тяжёлые, что болит передняя часть плеча.',
        'Поясница прогибается.',
      ],
    },
  },
} satisfies CatalogRecord;
