import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_front_raise',
  areas: ['shoulders'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['delts'], extra: ['chest'] },
  text: {
    en: {
      name: 'Dumbbell front raise',
      aliases: ['DB front raise', 'Front delt raise', 'Forward dumbbell raise'],
      short: 'Raise light dumbbells in front of you to shoulder height and lower them slowly, 10 to 12 times.',
      setup:
        'Stand with your feet hip-width apart and your knees soft. Hold the dumbbells in front of your thighs, palms facing your body, arms almost straight. Start light: dumbbells you could lift 20 times with good form.',
      steps: [
        'Brace your abs and keep your shoulders down and your chest open.',
        'Raise one or both dumbbells forward with almost straight arms, up to shoulder height.',
        'Pause briefly at the top without leaning back.',
        'Lower slowly, over 2 to 3 seconds, to your thighs.',
        'Do 10 to 12 repetitions; if you alternate arms, count the lifts of both together. Stop if your shoulders or lower back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you raise the weights and breathe in as you lower them.',
      mistakes: [
        'Leaning back and swinging the weights up, which strains the lower back.',
        'Shrugging the shoulders towards the ears.',
        'Locking the elbows hard.',
        'Letting the dumbbells drop quickly.',
      ],
    },
    ru: {
      name: 'Подъём гантелей перед собой',
      aliases: ['Махи гантелями вперёд', 'Фронтальные подъёмы гантелей', 'Подъём гантелей вперёд'],
      short: 'Поднимите лёгкие гантели перед собой до уровня плеч и медленно опустите — 10–12 раз.',
      setup:
        'Встаньте, стопы на ширине таза, колени не зажаты. Гантели перед бёдрами, ладони к себе, руки почти прямые. Начните с лёгких гантелей — таких, которые вы подняли бы 20 раз без потери техники.',
      steps: [
        'Напрягите пресс; плечи опущены, грудь раскрыта.',
        'Почти прямыми руками поднимите одну или обе гантели вперёд до уровня плеч.',
        'Задержитесь наверху на мгновение, не отклоняясь назад.',
        'Медленно, за 2–3 секунды, опустите гантели к бёдрам.',
        'Сделайте 10–12 повторений; если чередуете руки, считайте подъёмы обеих рук вместе. При боли в плечах или пояснице и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на подъёме, вдох — при опускании.',
      mistakes: [
        'Корпус отклоняется назад, гантели забрасываются раскачкой — так перегружается поясница.',
        'Плечи поднимаются к ушам.',
        'Локти жёстко зажаты в замок.',
        'Гантели резко падают вниз.',
      ],
    },
  },
} satisfies CatalogRecord;
