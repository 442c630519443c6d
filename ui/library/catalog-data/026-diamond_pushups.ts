import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'diamond_pushups',
  areas: ['arms'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['triceps'], extra: ['delts'] },
  text: {
    en: {
      name: 'Diamond push-ups',
      aliases: ['Triangle push-ups', 'Close-grip push-ups', 'Triceps push-ups'],
      short: 'Do push-ups with your hands together under your chest and your elbows close to your sides; 6 to 10 times.',
      setup:
        'Place your hands on the floor under your chest so that your thumbs and index fingers form a diamond. Step back into a high plank, or keep your knees down for an easier version. At a desk, do desk push-ups with your hands close together.',
      steps: [
        'Brace your abs and glutes so your body stays in one straight line.',
        'Bend your elbows, keeping them close to your sides and pointing back, and lower your chest towards your hands.',
        'Stop a few centimetres above your hands, neck long.',
        'Press back up by straightening your arms, feeling the backs of your arms work.',
        'Do 6 to 10 push-ups. If your wrists or elbows complain, set your hands a little further apart or stop.',
      ],
      breathing: 'Breathe in as you lower and breathe out as you push up.',
      mistakes: [
        'Letting the elbows flare out to the sides, which strains the elbows.',
        'Letting the hips sag or rise.',
        'Placing the hands under the face instead of under the chest.',
        'Going down only a little way.',
      ],
    },
    ru: {
      name: 'Алмазные отжимания',
      aliases: ['Отжимания с узкой постановкой рук', 'Узкие отжимания', 'Отжимания на трицепс', 'Отжимания «бриллиант»'],
      short: 'Отжимайтесь, сведя ладони под грудью и прижимая локти к корпусу, — 6–10 раз.',
      setup:
        'Поставьте ладони на пол под грудью так, чтобы большие и указательные пальцы образовали ромб. Отступите ногами в упор лёжа; облегчённый вариант — с опорой на колени. У стола делайте отжимания от стола, сведя ладони.',
      steps: [
        'Напрягите пресс и ягодицы: тело — прямая линия.',
        'Сгибайте руки, прижимая локти к корпусу и направляя их назад, и опускайте грудь к ладоням.',
        'Остановитесь в нескольких сантиметрах от ладоней; шея вытянута.',
        'Выпрямите руки и вернитесь вверх — работает задняя поверхность рук.',
        'Сделайте 6–10 отжиманий. Если беспокоят запястья или локти, поставьте ладони чуть шире или остановитесь.',
      ],
      breathing: 'Вдох — при опускании, выдох — при подъёме.',
      mistakes: [
        'Локти расходятся в стороны — так перегружаются локтевые суставы.',
        'Таз провисает или задирается.',
        'Ладони стоят под лицом, а не под грудью.',
        'Опускание лишь на несколько сантиметров.',
      ],
    },
  },
} satisfies CatalogRecord;
