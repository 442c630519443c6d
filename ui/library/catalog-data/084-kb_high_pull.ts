import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_high_pull',
  areas: ['back', 'shoulders'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['traps', 'delts'], extra: ['glutes'] },
  text: {
    en: {
      name: 'Kettlebell high pull',
      aliases: ['KB high pull', 'Kettlebell sumo high pull', 'Sumo deadlift high pull with kettlebell'],
      short:
        'Stand wide, lift the kettlebell from the floor and pull it to your chest with your elbows high, 10 times.',
      setup:
        'Stand with your feet wide, toes turned out, and the kettlebell on the floor between your feet. Push your hips back and bend your knees to grip the handle with both hands, back straight, arms long. Start light: for most beginners that means a kettlebell of 8 to 12 kg.',
      steps: [
        'Brace your abs and drive through your feet to stand up, the bell close to your body.',
        'As your hips straighten, pull the bell up to the bottom of your chest, elbows leading out and up, no higher than your shoulders.',
        'Keep your neck long and your wrists straight at the top.',
        'Lower the bell under control to arm’s length, then hinge to set it down or to just above the floor.',
        'Do 10 repetitions; stop if the front of your shoulders pinches, your back hurts or you feel dizzy.',
      ],
      breathing: 'Breathe out as you stand and pull, and breathe in as you lower.',
      mistakes: [
        'Rounding the back as you lift from the floor, which strains the lower back.',
        'Pulling with the arms before the hips have straightened.',
        'Raising the elbows above the shoulders or shrugging hard.',
        'Leaning back at the top.',
      ],
    },
    ru: {
      name: 'Протяжка гири',
      aliases: ['Тяга гири к подбородку', 'Высокая тяга гири', 'Сумо-тяга гири к груди'],
      short: 'В широкой стойке поднимите гирю с пола и протяните её к груди, разводя локти, — 10 раз.',
      setup:
        'Встаньте широко, носки развёрнуты наружу, гиря на полу между стопами. Отведите таз назад, согните колени и возьмитесь за дужку обеими руками; спина прямая, руки прямые. Начните с лёгкой гири: большинству новичков хватит 8–12 кг.',
      steps: [
        'Напрягите пресс и, отталкиваясь стопами, выпрямитесь; гиря идёт близко к телу.',
        'Когда таз выпрямится, протяните гирю к нижней части груди; локти ведут движение в стороны и вверх, но не выше плеч.',
        'Наверху шея вытянута, запястья прямые.',
        'Подконтрольно опустите гирю до прямых рук, затем через наклон поставьте её на пол или остановите чуть над ним.',
        'Сделайте 10 повторений. Если защемляет спереди в плечах, болит спина или кружится голова, остановитесь.',
      ],
      breathing: 'Выдох — на подъёме и протяжке, вдох — при опускании.',
      mistakes: [
        'Спина округляется при подъёме гири с пола — так перегружается поясница.',
        'Руки начинают тянуть раньше, чем выпрямился таз.',
        'Локти поднимаются выше плеч или плечи сильно задираются к ушам.',
        'Наверху корпус отклоняется назад.',
      ],
    },
  },
} satisfies CatalogRecord;
