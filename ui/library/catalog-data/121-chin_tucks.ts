import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'chin_tucks',
  areas: ['shoulders'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['neck'] },
  text: {
    en: {
      name: 'Chin tucks',
      aliases: ['Neck retraction', 'Cervical retraction', 'Head retraction'],
      short: 'Glide your head straight back into a double chin, hold for 3 to 5 seconds, 10 times.',
      setup:
        'Sit tall or stand with your back straight and your shoulders relaxed. Look straight ahead with your chin level.',
      steps: [
        'Without tipping your head up or down, glide it straight back, as if a string were pulling the back of your head.',
        'Let a double chin form; you should feel a stretch at the base of your skull and work in the front of your neck.',
        'Hold for 3 to 5 seconds.',
        'Release slowly to the start, without pushing your head forward.',
        'Do 10 repetitions; keep the movement small and stop if you feel pain, dizziness or tingling in your arms.',
      ],
      breathing: 'Breathe calmly through your nose and keep breathing while you hold.',
      mistakes: [
        'Nodding the chin down towards the chest instead of gliding the head back.',
        'Tilting the head back.',
        'Lifting or tensing the shoulders.',
        'Pushing the head forward on the release.',
      ],
    },
    ru: {
      name: 'Втягивание подбородка',
      aliases: ['Ретракция шеи', 'Отведение головы назад'],
      short: 'Сдвиньте голову строго назад, до «двойного подбородка», и задержитесь на 3–5 секунд — 10 раз.',
      setup:
        'Сядьте прямо или встаньте, спина ровная, плечи расслаблены. Смотрите прямо перед собой, подбородок параллелен полу.',
      steps: [
        'Не наклоняя голову ни вверх, ни вниз, сдвиньте её строго назад, будто затылок тянут за нитку.',
        'Должен образоваться «двойной подбородок»: растяжение ощущается у основания черепа, а работа — спереди шеи.',
        'Задержитесь на 3–5 секунд.',
        'Медленно вернитесь в исходное положение, не выдвигая голову вперёд.',
        'Сделайте 10 повторений. Амплитуда небольшая; при боли, головокружении или покалывании в руках остановитесь.',
      ],
      breathing: 'Дышите спокойно через нос и не задерживайте дыхание в удержании.',
      mistakes: [
        'Подбородок кивает к груди вместо сдвига головы назад.',
        'Голова запрокидывается.',
        'Плечи поднимаются или напрягаются.',
        'Голова выдвигается вперёд при возвращении.',
      ],
    },
  },
} satisfies CatalogRecord;
