import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'pushups',
  areas: ['chest'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['chest'], extra: ['delts', 'abs'] },
  text: {
    en: {
      name: 'Push-ups',
      aliases: ['Pushups', 'Press-ups', 'Floor push-ups', 'Standard push-ups'],
      short: 'From a high plank, lower your chest to just above the floor and push back up; 8 to 12 times.',
      setup:
        'Place your hands on the floor a little wider than your shoulders, fingers forward, and step your feet back into a high plank: body straight from head to heels, abs and glutes tight. At a desk, do desk push-ups instead.',
      steps: [
        'Bend your elbows and lower your body in one piece, elbows at about 45 degrees to your sides.',
        'Go down until your chest is a few centimetres above the floor, neck long and eyes just ahead of your hands.',
        'Push the floor away until your arms are straight again, without locking the elbows hard.',
        'Do 8 to 12 push-ups at a steady tempo.',
        'If you cannot keep your body straight, switch to knee push-ups or desk push-ups; stop on shoulder or wrist pain.',
      ],
      breathing: 'Breathe in as you lower and breathe out as you push up.',
      mistakes: [
        'Letting the hips sag or sticking the bottom up.',
        'Flaring the elbows straight out to the sides, which strains the shoulder joints.',
        'Dropping the head towards the floor.',
        'Going only a short way down.',
      ],
    },
    ru: {
      name: 'Отжимания от пола',
      aliases: ['Отжимания', 'Классические отжимания', 'Отжимания в упоре лёжа'],
      short: 'Из упора лёжа опуститесь грудью почти до пола и вернитесь вверх — 8–12 раз.',
      setup:
        'Поставьте ладони на пол чуть шире плеч, пальцы вперёд, и отступите ногами назад в упор лёжа: тело прямое от головы до пяток, живот и ягодицы напряжены. У стола вместо этого делайте отжимания от стола.',
      steps: [
        'Согните руки и опускайтесь всем телом как единое целое; локти под углом около 45° к корпусу.',
        'Опуститесь, пока грудь не окажется в нескольких сантиметрах от пола; шея вытянута, взгляд чуть впереди ладоней.',
        'Оттолкнитесь от пола до прямых рук, не зажимая локти в замок.',
        'Сделайте 8–12 отжиманий в ровном темпе.',
        'Если тело не получается держать прямым, перейдите на отжимания с колен или от стола. При боли в плечах или запястьях остановитесь.',
      ],
      breathing: 'Вдох — при опускании, выдох — при подъёме.',
      mistakes: [
        'Таз провисает или задирается вверх.',
        'Локти разведены строго в стороны — так перегружаются плечевые суставы.',
        'Голова опускается к полу.',
        'Неполная амплитуда — опускание лишь на несколько сантиметров.',
      ],
    },
  },
} satisfies CatalogRecord;
