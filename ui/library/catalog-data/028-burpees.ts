import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'burpees',
  areas: ['fullbody', 'legs', 'chest'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads', 'chest'], extra: ['delts', 'abs'] },
  text: {
    en: {
      name: 'Burpees',
      aliases: ['Burpee', 'Squat thrusts', 'Full burpees'],
      short: 'Squat, jump or step back to a plank, do a push-up, return to the squat and jump up; 5 to 10 times.',
      setup:
        'Stand with your feet shoulder-width apart with a body length of clear floor in front of you. Wear shoes if you can. This one is hard: start slowly, and stop if your back, knees or wrists hurt or you feel dizzy. At a desk, put your hands on the edge of a sturdy desk, not the floor.',
      steps: [
        'Squat down and place your hands on the floor in front of your feet.',
        'Jump or step your feet back into a high plank, body straight, without letting your hips sag.',
        'Do one push-up, or simply hold the plank for a moment to make it easier.',
        'Jump or step your feet back towards your hands, landing in a squat with your back straight.',
        'Stand up and jump lightly with your arms overhead, landing softly. Do 5 to 10 burpees; rise more slowly if you feel light-headed.',
      ],
      breathing: 'Breathe out as you push up and as you jump; take a breath at the top before the next one.',
      mistakes: [
        'Letting the hips sag and the lower back arch in the plank, which strains the lower back.',
        'Rounding the back when squatting down and standing up.',
        'Landing stiff-legged and loudly after the jump.',
        'Hurrying so much that the technique falls apart.',
      ],
    },
    ru: {
      name: 'Бёрпи',
      aliases: ['Берпи', 'Бурпи', 'Упор присев — упор лёжа'],
      short: 'Присядьте, перейдите в упор лёжа, отожмитесь, вернитесь в присед и выпрыгните вверх — 5–10 раз.',
      setup:
        'Встаньте, стопы на ширине плеч; впереди нужно свободное место длиной в рост. Лучше в обуви. Упражнение тяжёлое: начинайте спокойно; при боли в спине, коленях или запястьях и при головокружении остановитесь. У стола упирайтесь ладонями в край устойчивого стола, а не в пол.',
      steps: [
        'Присядьте и поставьте ладони на пол перед стопами.',
        'Прыжком или шагами отведите ноги назад в упор лёжа; тело прямое, таз не провисает.',
        'Сделайте одно отжимание или, для облегчения, просто задержитесь в упоре.',
        'Прыжком или шагами верните стопы к рукам и приземлитесь в присед с прямой спиной.',
        'Встаньте и мягко подпрыгните, подняв руки над головой. Сделайте 5–10 повторений; если темнеет в глазах, поднимайтесь медленнее.',
      ],
      breathing: 'Выдох — на отжимании и на прыжке; вдох — наверху, перед следующим повторением.',
      mistakes: [
        'Таз провисает, поясница прогибается в упоре лёжа и перегружается.',
        'Спина округляется в приседе и при подъёме.',
        'Жёсткое, громкое приземление на прямые ноги.',
        'Спешка, из-за которой разваливается техника.',
      ],
    },
  },
} satisfies CatalogRecord;
