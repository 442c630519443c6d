import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_chest_press',
  areas: ['chest'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'front', main: ['chest'], extra: ['delts'] },
  text: {
    en: {
      name: 'Band chest press',
      aliases: ['Banded chest press', 'Resistance band chest press', 'Standing band chest press'],
      short: 'With a band around your back, press both hands forward from your chest 12 to 15 times.',
      setup:
        'Wrap a long band across your upper back, under your armpits, and hold one end in each hand beside your chest, elbows bent and a little below shoulder height. Stand with one foot half a step ahead of the other. Choose a band light enough for smooth repetitions.',
      steps: [
        'Brace your stomach and keep your shoulders down and back.',
        'Press both hands forward until your arms are almost straight in front of your chest.',
        'Bring your hands slightly towards each other at the end and feel your chest tighten.',
        'Return slowly until your hands are back beside your chest.',
        'Do 12 to 15 presses, swapping the front foot halfway through. Stop if your shoulders hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you press and breathe in as your hands come back.',
      mistakes: [
        'Lifting the shoulders towards the ears as you press.',
        'Flaring the elbows straight out to the sides at shoulder height.',
        'Arching the lower back or lunging forward to help the arms.',
        'Letting the band yank the hands back.',
      ],
    },
    ru: {
      name: 'Жим от груди с резинкой',
      aliases: ['Жим от груди с эспандером', 'Жим резинки от груди стоя'],
      short: 'Обернув резинку вокруг спины, 12–15 раз выжмите руки вперёд от груди.',
      setup:
        'Оберните длинную резинку вокруг верха спины, под мышками, концы возьмите в руки у груди. Локти согнуты и чуть ниже уровня плеч. Встаньте, одна стопа на полшага впереди другой. Возьмите лёгкую резинку, с которой все повторения идут плавно.',
      steps: [
        'Напрягите пресс, плечи опущены и отведены назад.',
        'Выжмите руки вперёд, пока они почти не выпрямятся перед грудью.',
        'В конце слегка сведите кисти друг к другу — грудные мышцы напрягаются.',
        'Медленно верните кисти к груди.',
        'Сделайте 12–15 повторений; после половины смените впереди стоящую ногу. При боли в плечах и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на жиме, вдох — при возвращении рук.',
      mistakes: [
        'Плечи поднимаются к ушам.',
        'Локти разведены в стороны на уровне плеч.',
        'Поясница прогибается или корпус подаётся вперёд вслед за руками.',
        'Резинка резко отбрасывает руки назад.',
      ],
    },
  },
} satisfies CatalogRecord;
