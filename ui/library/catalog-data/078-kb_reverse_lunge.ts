import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_reverse_lunge',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors'] },
  text: {
    en: {
      name: 'Kettlebell reverse lunge',
      aliases: ['KB reverse lunge', 'Goblet reverse lunge', 'Kettlebell back lunge'],
      short: 'Hold a kettlebell at your chest, step back into a lunge and return, 8 to 10 times per leg.',
      setup:
        'Stand tall with your feet hip-width apart. Hold the kettlebell by the horns close to your chest, elbows pointing down. Keep your shoulders back and your eyes forward. Start light: for most beginners that means a kettlebell of 8 to 12 kg.',
      steps: [
        'Take a long step back with your right foot, landing on the ball of the foot.',
        'Lower your back knee towards the floor until both knees bend to about a right angle, torso upright.',
        'Keep most of your weight on the front foot, with the front knee over the middle of the foot.',
        'Push through your front heel to bring the back foot forward to the start.',
        'Alternate legs for 8 to 10 lunges per leg; shorten the step if you wobble. Stop if your knees or back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe in as you step back and lower, and breathe out as you come back up.',
      mistakes: [
        'Front knee caving inwards, which strains the knee ligaments.',
        'Leaning forward and rounding the back.',
        'Dropping the back knee hard onto the floor.',
        'Stepping back onto one line, as on a tightrope, which costs balance.',
      ],
    },
    ru: {
      name: 'Обратные выпады с гирей',
      aliases: ['Выпады назад с гирей', 'Гоблет-выпады назад', 'Обратный выпад с гирей у груди'],
      short: 'Держа гирю у груди, шагните назад в выпад и вернитесь — по 8–10 раз на каждую ногу.',
      setup:
        'Встаньте прямо, стопы на ширине таза. Держите гирю за «рога» у груди, локти направлены вниз. Плечи развёрнуты, взгляд вперёд. Начните с лёгкой гири: большинству новичков хватит 8–12 кг.',
      steps: [
        'Сделайте широкий шаг назад правой ногой и поставьте её на переднюю часть стопы.',
        'Опускайте заднее колено к полу, пока оба колена не согнутся примерно под прямым углом; корпус вертикально.',
        'Основной вес на передней ноге, колено над серединой стопы.',
        'Оттолкнитесь пяткой передней ноги и приставьте заднюю ногу обратно.',
        'Чередуйте ноги, по 8–10 выпадов на каждую. Если шатает, укоротите шаг. При боли в коленях или спине и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — на шаге назад и опускании, выдох — при возвращении.',
      mistakes: [
        'Переднее колено заваливается внутрь — так перегружаются связки колена.',
        'Корпус наклоняется вперёд, спина округляется.',
        'Заднее колено с размаху опускается на пол.',
        'Стопы встают на одну линию, как на канате, и теряется равновесие.',
      ],
    },
  },
} satisfies CatalogRecord;
