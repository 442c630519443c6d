import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'wall_bar_leg_raises',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['wall_bars'],
  muscles: { view: 'front', main: ['abs', 'hips'], extra: ['forearms'] },
  text: {
    en: {
      name: 'Wall bar leg raises',
      aliases: ['Stall bar leg raises', 'Hanging leg raises on wall bars', 'Swedish ladder leg raises'],
      short: 'Hang with your back to the wall bars and raise your legs to hip height 8 to 12 times.',
      setup:
        'Stand with your back to the wall bars and grip a rung above your head, hands shoulder-width apart. Lift your feet so that you hang with straight arms, your back and pelvis resting against the bars.',
      steps: [
        'Brace your stomach and press your lower back gently into the bars.',
        'Raise your legs in front of you, straight or with bent knees, until your thighs are level with the floor or higher.',
        'Pause for a second without swinging.',
        'Lower your legs slowly until they hang straight down.',
        'Do 8 to 12 raises; bend your knees to make it easier, and stop if your lower back or shoulders hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you raise your legs and breathe in as you lower them.',
      mistakes: [
        'Swinging the legs up with momentum.',
        'Arching the lower back away from the bars as the legs go down, which strains the lower back.',
        'Dropping the legs quickly.',
        'Shrugging the shoulders up to the ears.',
      ],
    },
    ru: {
      name: 'Подъём ног на шведской стенке',
      aliases: [
        'Подъём ног в висе на шведской стенке',
        'Подъём ног в висе спиной к стенке',
        'Подъём ног у шведской стенки',
      ],
      short: 'В висе спиной к шведской стенке 8–12 раз поднимите ноги до уровня таза.',
      setup:
        'Встаньте спиной к шведской стенке и возьмитесь за перекладину над головой, хват на ширине плеч. Поднимите стопы и повисните на прямых руках; спина и таз касаются стенки.',
      steps: [
        'Напрягите пресс и мягко прижмите поясницу к стенке.',
        'Поднимите ноги перед собой — прямые или согнутые в коленях — до параллели бёдер с полом или выше.',
        'Задержитесь на секунду, не раскачиваясь.',
        'Медленно опустите ноги до прямого виса.',
        'Сделайте 8–12 повторений. Чтобы облегчить, сгибайте колени; при боли в пояснице или плечах и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — ноги поднимаются, вдох — опускаются.',
      mistakes: [
        'Ноги забрасываются вверх по инерции.',
        'Поясница отрывается от стенки и прогибается, когда ноги опускаются, — так она перегружается.',
        'Ноги резко падают вниз.',
        'Плечи поднимаются к ушам.',
      ],
    },
  },
} satisfies CatalogRecord;
