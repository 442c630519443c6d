import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'cat_cow',
  areas: ['back'],
  kinds: ['warmup'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'mobility', extra: ['lowerBack'], joints: ['spine'] },
  text: {
    en: {
      name: 'Cat-cow',
      aliases: ['Cat-camel', 'Cat and cow', 'Cat-cow on all fours'],
      short: 'On all fours, round your back up like a cat, then let it sink gently; 8 to 10 slow rounds.',
      setup:
        'Kneel on all fours with your hands under your shoulders and your knees under your hips. Spread your fingers, keep your elbows soft and your neck in line with your back. At a desk, do the standing cat-cow instead.',
      steps: [
        'Press the floor away, tuck your tailbone under and round your back up towards the ceiling, letting your head hang gently.',
        'Pause for a moment and feel the stretch between your shoulder blades and across your lower back.',
        'Tilt your pelvis the other way and let your belly sink slowly, lifting your chest and looking a little forward.',
        'Flow slowly between the two positions, letting the movement roll through your whole spine, 8 to 10 times.',
        'Keep both ends of the movement comfortable and make it smaller if your lower back pinches.',
      ],
      breathing: 'Breathe out as you round your back and breathe in as you let it sink.',
      mistakes: [
        'Throwing the head far back as the back sinks.',
        'Dropping the lower back into a deep arch that pinches it.',
        'Moving only the neck or only the lower back instead of the whole spine.',
        'Rushing through the movement.',
      ],
    },
    ru: {
      name: 'Кошка-корова',
      aliases: ['Кошка-верблюд', 'Кошечка', 'Упражнение «кошка»'],
      short: 'Стоя на четвереньках, выгибайте спину вверх, как кошка, и плавно прогибайте — 8–10 раз.',
      setup:
        'Встаньте на четвереньки: ладони под плечами, колени под тазобедренными суставами. Пальцы рук расставлены, локти не зажаты, шея — продолжение спины. Вместо этого можно сделать кошку стоя у стола.',
      steps: [
        'Оттолкнитесь ладонями от пола, подкрутите таз и округлите спину вверх, мягко опуская голову.',
        'Задержитесь на мгновение и почувствуйте растяжение между лопатками и в пояснице.',
        'Наклоните таз в обратную сторону и медленно опустите живот, слегка поднимая грудь и взгляд.',
        'Медленно перетекайте из одного положения в другое, чтобы движение волной проходило по всему позвоночнику, — 8–10 раз.',
        'Оба крайних положения должны быть комфортными; если в пояснице защемляет, уменьшите амплитуду.',
      ],
      breathing: 'Выдох — когда спина округляется, вдох — когда прогибается.',
      mistakes: [
        'Голова сильно запрокидывается в прогибе.',
        'Поясница проваливается в глубокий прогиб и защемляется.',
        'Двигается только шея или только поясница, а не весь позвоночник.',
        'Движения торопливые.',
      ],
    },
  },
} satisfies CatalogRecord;
