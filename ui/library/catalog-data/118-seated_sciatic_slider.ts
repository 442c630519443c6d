import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'seated_sciatic_slider',
  areas: ['legs', 'back'],
  kinds: ['warmup', 'stretch'],
  equipment: ['furniture'],
  muscles: { view: 'back', type: 'stretch', main: ['hamstrings'], extra: ['calves', 'glutes'] },
  text: {
    en: {
      name: 'Seated sciatic nerve slider',
      aliases: ['Sciatic nerve glide', 'Seated nerve floss', 'Sciatic slider'],
      short: 'Sitting, straighten one knee as you raise your head and bend it as you lower your chin, 8 to 10 times per leg.',
      setup:
        'Sit tall near the front edge of a stable chair with your feet flat on the floor. Let your upper back round slightly and rest your hands on the seat beside you.',
      steps: [
        'Straighten your right knee and draw your toes towards you while raising your head until you look straight ahead, no further.',
        'Then bend the knee back down and lower your chin towards your chest at the same time.',
        'Keep the movement smooth and easy: at most a light pull behind the knee or thigh, never pain.',
        'Do 8 to 10 slow glides, then switch legs; stop if tingling or numbness appears.',
      ],
      breathing: 'Breathe evenly and calmly throughout; do not hold your breath.',
      mistakes: [
        'Holding the end position instead of moving on smoothly.',
        'Pushing into a strong pull, tingling or numbness.',
        'Moving the head and the leg out of step, so that both ends pull at once.',
        'Moving quickly or in jerks.',
      ],
    },
    ru: {
      name: 'Скольжение седалищного нерва сидя',
      aliases: ['Мобилизация седалищного нерва', 'Нейродинамика седалищного нерва', 'Флоссинг седалищного нерва'],
      short: 'Сидя, выпрямляйте колено, поднимая голову, и сгибайте, опуская подбородок, — по 8–10 раз на каждую ногу.',
      setup:
        'Сядьте прямо ближе к переднему краю устойчивого стула, стопы на полу. Верх спины слегка округлите, руки положите на сиденье по бокам.',
      steps: [
        'Выпрямите правое колено и потяните носок на себя, одновременно поднимая голову, пока взгляд не станет направлен прямо вперёд, не выше.',
        'Затем согните колено обратно и одновременно опустите подбородок к груди.',
        'Движение плавное и лёгкое: допустимо лишь слабое натяжение под коленом или сзади бедра, но не боль.',
        'Сделайте 8–10 медленных повторений и смените ногу. Если появится покалывание или онемение, остановитесь.',
      ],
      breathing: 'Дышите ровно и спокойно, не задерживая дыхание.',
      mistakes: [
        'Крайнее положение удерживается, вместо того чтобы плавно двигаться дальше.',
        'Движение доводится до сильного натяжения, покалывания или онемения.',
        'Голова и нога двигаются не в такт, и натяжение идёт с двух концов сразу.',
        'Движение быстрое или рывками.',
      ],
    },
  },
} satisfies CatalogRecord;
