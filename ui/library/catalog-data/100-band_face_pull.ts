import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_face_pull',
  areas: ['shoulders', 'back'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['delts', 'traps'] },
  text: {
    en: {
      name: 'Band face pull',
      aliases: ['Banded face pull', 'Face pulls', 'Resistance band face pull'],
      short: 'Pull a band anchored at face height towards your face, elbows high, 12 to 15 times.',
      setup:
        'Anchor a band at face height, for example in a door anchor or around a sturdy post. Hold it with both hands and step back until it is taut. Stand with your feet hip-width apart and your knees soft. Choose a band light enough for smooth repetitions.',
      steps: [
        'Start with your arms straight in front of you and your shoulders down.',
        'Pull the band towards your face, leading with your elbows, which stay high and wide at shoulder level.',
        'At the end, turn your hands back so that your fists finish beside your ears and your shoulder blades squeeze together.',
        'Return slowly to straight arms.',
        'Do 12 to 15 repetitions. Stop if your shoulders or neck hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you pull and breathe in as you return.',
      mistakes: [
        'Dropping the elbows below the shoulders, which turns it into a row.',
        'Leaning back and pulling with the body weight.',
        'Pushing the head forward to meet the band.',
        'Shrugging the shoulders up.',
      ],
    },
    ru: {
      name: 'Тяга резинки к лицу',
      aliases: ['Фейс-пулл с резинкой', 'Тяга к лицу с эспандером', 'Фейспул'],
      short: 'Тяните закреплённую на уровне лица резинку к лицу, локти высоко, — 12–15 раз.',
      setup:
        'Закрепите резинку на уровне лица — например, в дверном креплении или за прочную стойку. Возьмитесь за неё обеими руками и отойдите назад, чтобы она натянулась. Стопы на ширине таза, колени слегка согнуты. Возьмите лёгкую резинку, с которой все повторения идут плавно.',
      steps: [
        'Исходное положение: руки выпрямлены перед собой, плечи опущены.',
        'Тяните резинку к лицу, ведя движение локтями: они высоко и широко, на уровне плеч.',
        'В конце разверните кисти назад, чтобы кулаки оказались у ушей, а лопатки свелись.',
        'Медленно вернитесь к прямым рукам.',
        'Сделайте 12–15 повторений. При боли в плечах или шее и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на тяге, вдох — при возвращении.',
      mistakes: [
        'Локти опускаются ниже плеч, и упражнение превращается в тягу к поясу.',
        'Корпус отклоняется назад, тяга идёт весом тела.',
        'Голова подаётся вперёд навстречу резинке.',
        'Плечи поднимаются к ушам.',
      ],
    },
  },
} satisfies CatalogRecord;
