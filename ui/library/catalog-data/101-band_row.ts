import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_row',
  areas: ['back'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['lats'], extra: ['traps', 'delts'] },
  text: {
    en: {
      name: 'Band row',
      aliases: ['Seated band row', 'Banded row', 'Resistance band row'],
      short: 'Sit with a band around your feet and row the ends to your waist 12 to 15 times.',
      setup:
        'Sit on the floor, legs out in front, knees slightly bent if the backs of your thighs are tight. Loop a band light enough for smooth rows round your soles and hold one end in each hand, arms straight. At a desk, sit on a chair and loop it round a desk leg.',
      steps: [
        'Sit tall on your sitting bones with your chest up and your back straight.',
        'Pull your elbows back close to your sides until your hands reach your waist.',
        'Squeeze your shoulder blades together and pause for a second.',
        'Straighten your arms slowly, letting your shoulders move forward a little without rounding your back.',
        'Do 12 to 15 rows. Stop if your back or shoulders hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you pull and breathe in as your arms straighten.',
      mistakes: [
        'Leaning back to pull with the body instead of the back muscles.',
        'Rounding the back as the arms go forward, which strains the lower back.',
        'Shrugging the shoulders towards the ears.',
        'Letting the elbows flare out wide.',
      ],
    },
    ru: {
      name: 'Тяга резинки к поясу сидя',
      aliases: ['Тяга резинки к поясу', 'Тяга эспандера сидя', 'Горизонтальная тяга с резинкой'],
      short: 'Сидя с резинкой за стопами, 12–15 раз подтяните её концы к поясу.',
      setup:
        'Сядьте на пол, ноги вытянуты вперёд; если задняя поверхность бедра тугая, слегка согните колени. Заведите за стопы лёгкую резинку, с которой тяга идёт плавно, концы возьмите в руки, руки прямые. У стола сядьте на стул и заведите резинку за ножку стола.',
      steps: [
        'Сядьте ровно на седалищные кости, грудь раскрыта, спина прямая.',
        'Тяните локти назад вдоль корпуса, пока кисти не окажутся у пояса.',
        'Сведите лопатки и задержитесь на секунду.',
        'Медленно выпрямите руки: плечи немного уходят вперёд, но спина не округляется.',
        'Сделайте 12–15 повторений. При боли в спине или плечах и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на тяге, вдох — при выпрямлении рук.',
      mistakes: [
        'Корпус отклоняется назад, и работает вес тела, а не мышцы спины.',
        'Спина округляется, когда руки уходят вперёд, — так перегружается поясница.',
        'Плечи поднимаются к ушам.',
        'Локти широко разведены в стороны.',
      ],
    },
  },
} satisfies CatalogRecord;
