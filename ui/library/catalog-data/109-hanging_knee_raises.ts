import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'hanging_knee_raises',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['pullup_bar'],
  muscles: { view: 'front', main: ['abs', 'hips'], extra: ['forearms'] },
  text: {
    en: {
      name: 'Hanging knee raises',
      aliases: ['Hanging knee tucks', 'Knee raises on a bar', 'Hanging knee-ups'],
      short: 'Hang from a bar and lift your knees to your chest 8 to 12 times without swinging.',
      setup:
        'Hang from a pull-up bar with your hands shoulder-width apart and arms straight. Draw your shoulders slightly down so that you do not hang loosely on the joints. Keep your legs together and still.',
      steps: [
        'Brace your stomach to stop your body swinging.',
        'Bend your knees and lift them towards your chest, curling your pelvis up slightly at the top.',
        'Pause for a second with your knees at hip height or higher.',
        'Lower your legs slowly until they hang straight, without swinging back.',
        'Do 8 to 12 raises; stop if your lower back or shoulders hurt, your grip gives out or you feel dizzy.',
      ],
      breathing: 'Breathe out as you lift your knees and breathe in as you lower them.',
      mistakes: [
        'Swinging the body and lifting the legs with momentum.',
        'Dropping the legs quickly.',
        'Arching the lower back at the bottom.',
        'Hanging loosely with the shoulders up by the ears.',
      ],
    },
    ru: {
      name: 'Подъём коленей в висе',
      aliases: ['Подъём коленей на турнике', 'Подъём ног к груди в висе', 'Колени к груди на турнике'],
      short: 'В висе на турнике 8–12 раз поднимите колени к груди без раскачки.',
      setup:
        'Повисните на турнике, хват на ширине плеч, руки прямые. Слегка опустите плечи, чтобы не висеть расслабленно на суставах. Ноги вместе и неподвижны.',
      steps: [
        'Напрягите пресс, чтобы тело не раскачивалось.',
        'Согните ноги и поднимите колени к груди, в верхней точке слегка подкручивая таз вверх.',
        'Задержитесь на секунду: колени на уровне таза или выше.',
        'Медленно опустите ноги до прямого виса, не раскачиваясь назад.',
        'Сделайте 8–12 повторений. Если заболят поясница или плечи, устанет хват или закружится голова, остановитесь.',
      ],
      breathing: 'Выдох — колени поднимаются, вдох — опускаются.',
      mistakes: [
        'Тело раскачивается, ноги поднимаются по инерции.',
        'Ноги резко падают вниз.',
        'Поясница прогибается в нижней точке.',
        'Вис расслабленный, плечи у ушей.',
      ],
    },
  },
} satisfies CatalogRecord;
