import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'wall_slides',
  areas: ['shoulders', 'back'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['traps', 'delts'], extra: ['lats'] },
  text: {
    en: {
      name: 'Wall slides',
      aliases: ['Wall angels', 'Scapular wall slides', 'Back-to-wall arm slides'],
      short: 'With your back and arms against a wall, slide your arms up and down slowly, 10 times.',
      setup:
        'Stand with your back to a wall, heels a small step away and knees soft; your buttocks, upper back and head touch the wall. Raise your arms into a goalpost, elbows bent to 90 degrees at shoulder height, arms as close to the wall as is comfortable.',
      steps: [
        'Draw your lower ribs down so that your lower back stays close to the wall.',
        'Slide your arms slowly up the wall, straightening them as far as you can while your elbows and wrists keep in contact.',
        'Stop where the contact starts to slip or your back starts to arch.',
        'Slide back down to the goalpost, drawing your shoulder blades down and together.',
        'Do 10 slow slides.',
      ],
      breathing: 'Breathe out as you slide up and breathe in as you slide down.',
      mistakes: [
        'Arching the lower back away from the wall.',
        'Shrugging the shoulders up to the ears.',
        'Pushing the head forward off the wall.',
        'Forcing the arms higher after the elbows or wrists have left the wall.',
      ],
    },
    ru: {
      name: 'Скольжение руками по стене',
      aliases: ['Ангел у стены', 'Скольжение лопаток по стене'],
      short: 'Прижавшись спиной и руками к стене, медленно скользите руками вверх и вниз — 10 раз.',
      setup:
        'Встаньте спиной к стене, пятки в небольшом шаге от неё, колени слегка согнуты; ягодицы, верх спины и затылок касаются стены. Поднимите руки буквой «W»: локти на уровне плеч согнуты под 90°, руки у стены, насколько удобно.',
      steps: [
        'Опустите нижние рёбра, чтобы поясница оставалась близко к стене.',
        'Медленно скользите руками вверх по стене, выпрямляя их, насколько получается, не отрывая локти и запястья.',
        'Остановитесь там, где руки начинают отрываться от стены или поясница прогибается.',
        'Скользите обратно вниз до положения «W», сводя и опуская лопатки.',
        'Сделайте 10 медленных повторений.',
      ],
      breathing: 'Выдох — руки идут вверх, вдох — вниз.',
      mistakes: [
        'Поясница отрывается от стены и прогибается.',
        'Плечи поднимаются к ушам.',
        'Голова отрывается от стены и подаётся вперёд.',
        'Руки поднимаются выше через силу, хотя локти или запястья уже оторвались от стены.',
      ],
    },
  },
} satisfies CatalogRecord;
