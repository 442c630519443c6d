import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'scapular_squeeze',
  areas: ['back', 'shoulders'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['traps'], extra: ['delts', 'lats'] },
  text: {
    en: {
      name: 'Shoulder blade squeezes',
      aliases: ['Scapular squeeze', 'Scapular retraction', 'Shoulder blade pinch'],
      short: 'Squeeze your shoulder blades back and down, hold for 5 seconds and release, 6 to 8 times.',
      setup:
        'Sit tall near the front of your chair or stand, with your arms relaxed at your sides or your elbows bent to 90 degrees and close to your body. Look straight ahead.',
      steps: [
        'Draw your shoulder blades back and slightly down, as if tucking them into your back pockets.',
        'Squeeze them together firmly, keeping your chest open and your chin level.',
        'Hold for 5 seconds without lifting your shoulders.',
        'Release slowly to the start.',
        'Do 6 to 8 squeezes.',
      ],
      breathing: 'Breathe out as you squeeze and keep breathing evenly while you hold.',
      mistakes: [
        'Shrugging the shoulders up instead of drawing them back and down.',
        'Arching the lower back and pushing the ribs forward.',
        'Pushing the head forward.',
        'Letting go with a jerk instead of releasing slowly.',
      ],
    },
    ru: {
      name: 'Сведение лопаток',
      aliases: ['Сжатие лопаток', 'Ретракция лопаток', 'Сведение лопаток сидя'],
      short: 'Сведите лопатки назад и вниз, задержитесь на 5 секунд и расслабьтесь — 6–8 раз.',
      setup:
        'Сядьте прямо ближе к краю стула или встаньте. Руки расслаблены вдоль тела или согнуты в локтях под 90° и прижаты к корпусу. Смотрите прямо.',
      steps: [
        'Отведите лопатки назад и чуть вниз, будто убираете их в задние карманы брюк.',
        'Плотно сведите их: грудь раскрыта, подбородок параллелен полу.',
        'Задержитесь на 5 секунд, не поднимая плечи.',
        'Медленно расслабьтесь.',
        'Сделайте 6–8 повторений.',
      ],
      breathing: 'Выдох — при сведении лопаток, в удержании дышите ровно.',
      mistakes: [
        'Плечи поднимаются вверх вместо движения назад и вниз.',
        'Поясница прогибается, рёбра выпячиваются.',
        'Голова подаётся вперёд.',
        'Лопатки отпускаются рывком.',
      ],
    },
  },
} satisfies CatalogRecord;
