import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'knee_pushups',
  areas: ['chest'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['chest'], extra: ['delts'] },
  text: {
    en: {
      name: 'Knee push-ups',
      aliases: ['Kneeling push-ups', 'Modified push-ups'],
      short: 'With your knees on the floor, lower your chest towards the floor and push back up; 10 to 15 times.',
      setup:
        'Kneel on a mat, place your hands a little wider than your shoulders and walk them forward until your body is straight from head to knees. Cross your ankles or keep your feet on the floor. At a desk, do desk push-ups instead.',
      steps: [
        'Brace your abs and squeeze your glutes so your hips stay in line with your shoulders and knees.',
        'Bend your elbows, keeping them at about 45 degrees to your sides, and lower your chest towards the floor.',
        'Stop a few centimetres above the floor with your neck long.',
        'Press back up to straight arms.',
        'Do 10 to 15 push-ups. Stop if your wrists or shoulders hurt.',
      ],
      breathing: 'Breathe in as you lower and breathe out as you push up.',
      mistakes: [
        'Bending at the hips so that the bottom sticks up.',
        'Keeping the hands too close to the knees, so that the hips fold and the chest hardly works.',
        'Flaring the elbows straight out to the sides.',
        'Dropping the head towards the floor.',
      ],
    },
    ru: {
      name: 'Отжимания с колен',
      aliases: ['Отжимания на коленях', 'Облегчённые отжимания', 'Женские отжимания'],
      short: 'В упоре с колен опускайте грудь к полу и возвращайтесь вверх — 10–15 раз.',
      setup:
        'Встаньте на колени на коврик, поставьте ладони чуть шире плеч и переставьте их вперёд, пока тело не вытянется в прямую линию от головы до коленей. Стопы можно скрестить. У стола вместо этого делайте отжимания от стола.',
      steps: [
        'Напрягите пресс и ягодицы: таз на одной линии с плечами и коленями.',
        'Согните руки, держа локти под углом около 45° к корпусу, и опустите грудь к полу.',
        'Остановитесь в нескольких сантиметрах от пола; шея вытянута.',
        'Выпрямите руки и вернитесь вверх.',
        'Сделайте 10–15 отжиманий. При боли в запястьях или плечах остановитесь.',
      ],
      breathing: 'Вдох — при опускании, выдох — при подъёме.',
      mistakes: [
        'Ноги согнуты в тазобедренных суставах, таз отставлен вверх.',
        'Ладони слишком близко к коленям — корпус складывается, грудь почти не работает.',
        'Локти разведены строго в стороны.',
        'Голова опускается к полу.',
      ],
    },
  },
} satisfies CatalogRecord;
