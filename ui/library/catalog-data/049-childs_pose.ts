import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'childs_pose',
  areas: ['back'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'stretch', main: ['lats', 'lowerBack'], extra: ['glutes'] },
  text: {
    en: {
      name: 'Child’s pose',
      aliases: ['Child pose', 'Balasana', 'Extended child’s pose'],
      short: 'Sit back onto your heels with your arms reaching forward and rest there for 30 to 45 seconds.',
      setup:
        'Kneel on a mat or rug with your big toes touching and your knees hip-width apart or wider. Sit tall on your heels. Put a folded towel under your knees if they are sensitive. At a desk, rest your hands on its edge, step back and let your chest sink between your arms instead.',
      steps: [
        'Walk your hands forward along the floor and lower your chest between your knees.',
        'Sink your hips back towards your heels and rest your forehead on the floor or on your stacked fists.',
        'Reach your arms forward and feel the stretch along the sides of your back and in your lower back.',
        'Let your shoulders and neck relax and hold for 30 to 45 seconds.',
        'Walk your hands back and come up slowly; stop if your knees or hips hurt.',
      ],
      breathing:
        'Breathe slowly and deeply: let your back widen as you breathe in and sink a little further as you breathe out.',
      mistakes: [
        'Forcing the hips down to the heels when the knees or hips object.',
        'Hunching the shoulders up towards the ears.',
        'Holding the breath instead of relaxing into the stretch.',
        'Getting up quickly, which can make you dizzy.',
      ],
    },
    ru: {
      name: 'Поза ребёнка',
      aliases: ['Баласана', 'Поза младенца'],
      short: 'Сядьте на пятки, вытяните руки вперёд по полу и отдохните в наклоне 30–45 секунд.',
      setup:
        'Встаньте на колени на коврик: большие пальцы ног соприкасаются, колени на ширине таза или шире. Сядьте на пятки, спина прямая. Если колени чувствительные, подложите под них сложенное полотенце. У стола обопритесь ладонями о его край, отступите назад и опустите грудь между руками.',
      steps: [
        'Переставляя ладони по полу, уходите вперёд и опускайте грудь между коленями.',
        'Отведите таз к пяткам, лоб положите на пол или на кулаки, поставленные один на другой.',
        'Тянитесь руками вперёд — растяжение ощущается вдоль боков спины и в пояснице.',
        'Расслабьте плечи и шею и оставайтесь в позе 30–45 секунд.',
        'Вернитесь, переставляя руки к коленям, и медленно поднимитесь. При боли в коленях или тазобедренных суставах прекратите.',
      ],
      breathing: 'Дышите медленно и глубоко: на вдохе спина расширяется, на выдохе вы чуть глубже опускаетесь.',
      mistakes: [
        'Таз с усилием прижимается к пяткам, несмотря на неприятные ощущения в коленях или бёдрах.',
        'Плечи подняты к ушам.',
        'Дыхание задерживается вместо расслабления.',
        'Резкий подъём, от которого кружится голова.',
      ],
    },
  },
} satisfies CatalogRecord;
