import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'chest_stretch',
  areas: ['chest'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'front', type: 'stretch', main: ['chest'], extra: ['delts'] },
  text: {
    en: {
      name: 'Doorway chest stretch',
      aliases: ['Chest stretch', 'Doorway pec stretch', 'Door frame chest stretch', 'Pec stretch'],
      short: 'Rest your forearms on a door frame and lean through until your chest opens; hold 20 to 30 seconds.',
      setup:
        'Stand in an open doorway. Raise your arms to the sides with your elbows bent at a right angle, just below shoulder height, and rest your forearms and palms on the door frame.',
      steps: [
        'Step one foot forward through the doorway, keeping your back straight and your abs lightly braced.',
        'Lean your whole body forward slowly until you feel a stretch across the front of your chest and shoulders.',
        'Keep your shoulders down, away from your ears, and your chin level.',
        'Hold for 20 to 30 seconds, then step back.',
        'Ease off at once if your hands tingle or go numb.',
      ],
      breathing: 'Breathe slowly and deeply, letting your chest open as you breathe in.',
      mistakes: [
        'Raising the elbows above shoulder height, which pinches the shoulders.',
        'Pushing the head and chin forward.',
        'Arching the lower back instead of leaning with the whole body.',
        'Leaning in so far that the front of the shoulder hurts.',
      ],
    },
    ru: {
      name: 'Растяжка грудных мышц в дверном проёме',
      aliases: ['Растяжка грудных мышц', 'Растяжка грудных в дверях', 'Раскрытие груди в дверном проёме'],
      short: 'Упритесь предплечьями в дверной проём и подайтесь вперёд, раскрывая грудь, — 20–30 секунд.',
      setup:
        'Встаньте в открытом дверном проёме. Разведите руки в стороны, согните локти под прямым углом чуть ниже уровня плеч и упритесь предплечьями и ладонями в косяк.',
      steps: [
        'Шагните одной ногой вперёд через проём; спина прямая, пресс слегка напряжён.',
        'Медленно подайтесь вперёд всем телом, пока не почувствуете растяжение в груди и передней части плеч.',
        'Плечи опущены, подальше от ушей, подбородок параллелен полу.',
        'Задержитесь на 20–30 секунд и шагните назад.',
        'Если покалывает или немеют кисти, сразу ослабьте растяжку.',
      ],
      breathing: 'Дышите медленно и глубоко — на вдохе грудь раскрывается.',
      mistakes: [
        'Локти подняты выше плеч, и плечевые суставы зажимаются.',
        'Голова и подбородок тянутся вперёд.',
        'Поясница прогибается вместо наклона всем телом.',
        'Наклон такой глубокий, что появляется боль спереди в плече.',
      ],
    },
  },
} satisfies CatalogRecord;
