import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_floor_press',
  areas: ['chest'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['chest'], extra: ['delts'] },
  text: {
    en: {
      name: 'Dumbbell floor press',
      aliases: ['DB floor press', 'Floor press', 'Dumbbell chest press on the floor'],
      short: 'Lying on the floor, press two dumbbells up over your chest and lower them slowly, 10 to 12 times.',
      setup:
        'Sit on a mat, dumbbells on your thighs, and lie back holding them at your chest, knees bent and feet flat. Upper arms on the floor at about 45 degrees to your body. Start light: dumbbells you could lift 20 times with good form. At a desk, do desk push-ups instead.',
      steps: [
        'Set your shoulder blades gently back and down against the floor and keep your lower back in its natural curve.',
        'Press the dumbbells straight up over your chest until your arms are straight, without knocking them together.',
        'Lower them slowly, over 2 to 3 seconds, until your upper arms rest lightly on the floor.',
        'Pause for a moment without relaxing, then press again.',
        'Do 10 to 12 repetitions, and bring the dumbbells down to your chest before you sit up. Stop if your shoulders or elbows hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you press up and breathe in as you lower.',
      mistakes: [
        'Flaring the elbows out at right angles to the body, which pinches the shoulder joint.',
        'Dropping the elbows onto the floor and bouncing off it.',
        'Arching the lower back or lifting the hips.',
        'Bending the wrists back under the weight.',
      ],
    },
    ru: {
      name: 'Жим гантелей лёжа на полу',
      aliases: ['Жим гантелей с пола', 'Флор-пресс с гантелями', 'Жим лёжа на полу'],
      short: 'Лёжа на полу, выжмите гантели вверх над грудью и медленно опустите — 10–12 раз.',
      setup:
        'Сядьте на коврик с гантелями на бёдрах и лягте на спину, держа их у груди; колени согнуты, стопы на полу. Локти на полу, примерно под 45 градусов к корпусу. Начните с лёгких гантелей — таких, которые вы подняли бы 20 раз без потери техники. У стола вместо этого делайте отжимания от стола.',
      steps: [
        'Слегка сведите и опустите лопатки, прижав их к полу; поясница в естественном положении.',
        'Выжмите гантели вверх над грудью до прямых рук, не стукая ими друг о друга.',
        'Медленно, за 2–3 секунды, опустите их, пока локти слегка не коснутся пола.',
        'Задержитесь на мгновение, не расслабляясь, и снова выжмите.',
        'Сделайте 10–12 повторений. Прежде чем садиться, опустите гантели на грудь. При боли в плечах или локтях и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на жиме, вдох — при опускании.',
      mistakes: [
        'Локти разведены под прямым углом к корпусу — так защемляется плечевой сустав.',
        'Локти падают на пол и отталкиваются от него.',
        'Поясница прогибается или таз отрывается от пола.',
        'Запястья заламываются назад под весом.',
      ],
    },
  },
} satisfies CatalogRecord;
