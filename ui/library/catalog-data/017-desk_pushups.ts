import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'desk_pushups',
  areas: ['chest'],
  kinds: ['gymnastics'],
  equipment: ['furniture'],
  muscles: { view: 'front', main: ['chest'], extra: ['delts', 'serratus'] },
  text: {
    en: {
      name: 'Desk push-ups',
      aliases: ['Incline push-ups', 'Table push-ups', 'Desk press-ups'],
      short: 'With your hands on the edge of a sturdy desk, lower your chest towards it and push away; 10 to 15 times.',
      setup:
        'Check that the desk is solid and will not slide; never use a chair on wheels. Put your hands on the edge a little wider than your shoulders and walk your feet back until your body forms one straight line.',
      steps: [
        'Brace your abs and squeeze your glutes so your body stays straight from head to heels.',
        'Bend your elbows and lower your chest towards the edge of the desk, elbows at about 45 degrees to your body.',
        'Stop just short of touching, with your neck long and your eyes on the desk.',
        'Push the desk away until your arms are straight, letting your shoulder blades spread apart at the top.',
        'Do 10 to 15 push-ups. To make them easier, step your feet closer to the desk; stop if your wrists or shoulders hurt.',
      ],
      breathing: 'Breathe in as you lower and breathe out as you push away.',
      mistakes: [
        'Letting the hips sag or sticking the bottom out.',
        'Flaring the elbows straight out to the sides, which strains the shoulder joints.',
        'Pushing the head forward towards the desk.',
        'Leaning on a desk or chair that can slide or tip.',
      ],
    },
    ru: {
      name: 'Отжимания от стола',
      aliases: ['Отжимания от края стола', 'Отжимания с опорой на стол', 'Отжимания от возвышения'],
      short: 'Упритесь в край устойчивого стола, опустите к нему грудь и оттолкнитесь — 10–15 раз.',
      setup:
        'Убедитесь, что стол устойчив и не сдвинется; кресло на колёсиках не подходит. Поставьте ладони на край стола чуть шире плеч и отступите назад, пока тело не вытянется в прямую линию.',
      steps: [
        'Напрягите пресс и ягодицы: тело — прямая линия от головы до пяток.',
        'Согните руки и опустите грудь к краю стола; локти под углом около 45° к корпусу.',
        'Остановитесь чуть раньше касания; шея вытянута, взгляд на стол.',
        'Оттолкнитесь до прямых рук, наверху дайте лопаткам разойтись.',
        'Сделайте 10–15 отжиманий. Чтобы было легче, поставьте стопы ближе к столу. При боли в запястьях или плечах остановитесь.',
      ],
      breathing: 'Вдох — при опускании, выдох — когда отталкиваетесь.',
      mistakes: [
        'Таз провисает или, наоборот, отставлен назад.',
        'Локти разведены строго в стороны — так перегружаются плечевые суставы.',
        'Голова тянется вперёд, к столу.',
        'Упор в неустойчивую опору, которая может сдвинуться или опрокинуться.',
      ],
    },
  },
} satisfies CatalogRecord;
