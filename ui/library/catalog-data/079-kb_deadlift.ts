import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_deadlift',
  areas: ['glutes', 'legs'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['glutes', 'hamstrings'], extra: ['lowerBack', 'forearms'] },
  text: {
    en: {
      name: 'Kettlebell deadlift',
      aliases: ['KB deadlift', 'Two-hand kettlebell deadlift', 'Kettlebell hip hinge'],
      short: 'Hinge down with a straight back, grip the kettlebell between your feet and stand tall, 10 to 12 times.',
      setup:
        'Stand with your feet between hip- and shoulder-width apart, the kettlebell on the floor between your feet, level with your ankles. Start light: for most beginners that means a kettlebell of 8 to 12 kg.',
      steps: [
        'Push your hips back and bend your knees just enough to grip the handle with both hands, back straight and shoulders over the bell.',
        'Brace your abs and pull your shoulder blades down so that your back is set before you lift.',
        'Press the floor away through your whole foot and drive your hips forward to stand tall, the bell close to your body.',
        'Squeeze your buttocks at the top without leaning back, then hinge the same way to set the bell down lightly.',
        'Do 10 to 12 repetitions; stop if your lower back or knees hurt or you feel dizzy.',
      ],
      breathing: 'Breathe in and brace before you lift, breathe out as you stand, and breathe in again as you lower.',
      mistakes: [
        'Rounding the back to reach the bell, which strains the lower back.',
        'Jerking the bell off the floor with the arms.',
        'Leaning back at the top.',
        'Placing the bell in front of the feet, so that it pulls you forward.',
      ],
    },
    ru: {
      name: 'Становая тяга с гирей',
      aliases: ['Становая с гирей', 'Тяга гири с пола', 'Становая тяга гири двумя руками'],
      short: 'С прямой спиной наклонитесь, возьмите гирю между стоп и выпрямитесь — 10–12 раз.',
      setup:
        'Встаньте, стопы на ширине таза или чуть шире; гиря на полу между стопами, на одной линии с голеностопами. Начните с лёгкой гири: большинству новичков хватит 8–12 кг.',
      steps: [
        'Отведите таз назад и согните колени ровно настолько, чтобы взяться за дужку обеими руками; спина прямая, плечи над гирей.',
        'Напрягите пресс и опустите лопатки, чтобы зафиксировать спину до подъёма.',
        'Оттолкнитесь от пола всей стопой и, подавая таз вперёд, выпрямитесь; гиря идёт близко к телу.',
        'Наверху сожмите ягодицы, не отклоняясь назад, затем так же через наклон мягко поставьте гирю на пол.',
        'Сделайте 10–12 повторений. При боли в пояснице или коленях и при головокружении остановитесь.',
      ],
      breathing: 'Перед подъёмом вдохните и напрягите пресс, на подъёме выдохните, при опускании снова вдохните.',
      mistakes: [
        'Спина округляется, чтобы дотянуться до гири, — так перегружается поясница.',
        'Гиря срывается с пола рывком рук.',
        'Наверху корпус отклоняется назад.',
        'Гиря стоит впереди стоп и тянет вперёд.',
      ],
    },
  },
} satisfies CatalogRecord;
