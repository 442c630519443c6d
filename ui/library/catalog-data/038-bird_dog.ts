import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'bird_dog',
  areas: ['back', 'glutes'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['lowerBack', 'glutes'], extra: ['delts', 'hamstrings'] },
  text: {
    en: {
      name: 'Bird dog',
      aliases: ['Bird dogs', 'Opposite arm and leg raise', 'Quadruped arm and leg raise'],
      short: 'On all fours, reach one arm forward and the opposite leg back and hold for 3 seconds; 4 times per side.',
      setup:
        'Kneel on all fours on a mat: hands under your shoulders, knees under your hips, back flat and neck in line with your spine. Brace your abs gently. At a desk, do the desk bird dog instead.',
      steps: [
        'Slide your right arm forward and your left leg back, then lift them until they are level with your back.',
        'Reach long through your fingers and heel, keeping your hips square to the floor and your lower back flat.',
        'Hold for 3 seconds, squeezing the glute of the lifted leg.',
        'Lower the arm and leg slowly back to the start and switch sides.',
        'Do 4 repetitions per side. If you wobble, lift only the leg or lift less high; stop if your back hurts.',
      ],
      breathing: 'Breathe out as you reach out and breathe calmly while you hold.',
      mistakes: [
        'Arching the lower back and lifting the leg above hip height.',
        'Tilting or turning the hips towards the lifted leg.',
        'Rushing through without a pause at the top.',
        'Dropping the head or craning it up.',
      ],
    },
    ru: {
      name: 'Птица-собака',
      aliases: ['Берд-дог', 'Разноимённые подъёмы рук и ног на четвереньках'],
      short: 'На четвереньках тянитесь рукой вперёд, а противоположной ногой назад 3 секунды — по 4 раза на каждую сторону.',
      setup:
        'Встаньте на четвереньки на коврике: ладони под плечами, колени под тазом, спина ровная, шея продолжает линию позвоночника. Слегка напрягите пресс. Вместо этого можно сделать птицу-собаку у стола.',
      steps: [
        'Выведите правую руку вперёд, а левую ногу назад и поднимите их до уровня спины.',
        'Тянитесь кончиками пальцев и пяткой в разные стороны; таз параллелен полу, поясница ровная.',
        'Задержитесь на 3 секунды, напрягая ягодицу поднятой ноги.',
        'Медленно верните руку и ногу и смените сторону.',
        'Сделайте по 4 повторения на каждую сторону. Если шатает, поднимайте только ногу или не так высоко; при боли в спине остановитесь.',
      ],
      breathing: 'Выдох — когда вытягиваетесь, в удержании дышите спокойно.',
      mistakes: [
        'Поясница прогибается, нога поднимается выше таза.',
        'Таз перекашивается или разворачивается к поднятой ноге.',
        'Движение в спешке, без паузы наверху.',
        'Голова опускается или задирается.',
      ],
    },
  },
} satisfies CatalogRecord;
