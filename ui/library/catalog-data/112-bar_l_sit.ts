import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'bar_l_sit',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['dip_bars'],
  muscles: { view: 'front', main: ['abs', 'hips'], extra: ['quads', 'delts'] },
  text: {
    en: {
      name: 'L-sit on parallel bars',
      aliases: ['L-sit', 'Bar L-sit', 'Tuck L-sit'],
      short: 'Support yourself on parallel bars and hold your legs out in front for 10 to 20 seconds, twice.',
      setup:
        'Support yourself on parallel bars with straight arms, hands beside your hips and shoulders pushed down, away from your ears.',
      steps: [
        'Brace your stomach and tuck your pelvis slightly under.',
        'Lift your legs in front of you, at first with your knees bent towards your chest.',
        'If you can, straighten your legs until they are level with the floor, thighs tight and toes pointed.',
        'Hold for 10 to 20 seconds with straight arms and your shoulders down.',
        'Lower your feet under control, rest and hold once more. Stop if your shoulders, wrists or lower back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe short and steady while you hold; do not hold your breath.',
      mistakes: [
        'Letting the shoulders rise to the ears and sinking between the arms.',
        'Bending the elbows.',
        'Letting the legs drop below hip height.',
        'Holding the breath.',
      ],
    },
    ru: {
      name: 'Уголок на брусьях',
      aliases: ['Угол на брусьях', 'Уголок', 'Удержание уголка в упоре'],
      short: 'В упоре на брусьях дважды удержите ноги перед собой по 10–20 секунд.',
      setup: 'Встаньте в упор на брусьях на прямых руках: кисти у бёдер, плечи опущены подальше от ушей.',
      steps: [
        'Напрягите пресс, слегка подкрутите таз.',
        'Поднимите ноги перед собой — сначала согнутыми, колени к груди.',
        'Если получается, выпрямите ноги вперёд до параллели с полом: бёдра напряжены, носки вытянуты.',
        'Удерживайте положение 10–20 секунд: руки прямые, плечи опущены.',
        'Подконтрольно опустите ноги, отдохните и сделайте ещё одно удержание. При боли в плечах, запястьях или пояснице и при головокружении остановитесь.',
      ],
      breathing: 'Во время удержания дышите коротко и ровно, не задерживая дыхание.',
      mistakes: [
        'Плечи поднимаются к ушам, тело проваливается между руками.',
        'Локти сгибаются.',
        'Ноги опускаются ниже уровня таза.',
        'Дыхание задерживается.',
      ],
    },
  },
} satisfies CatalogRecord;
