import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_lateral_raise',
  areas: ['shoulders'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['delts'], extra: ['traps'] },
  text: {
    en: {
      name: 'Dumbbell lateral raise',
      aliases: ['DB lateral raise', 'Dumbbell side raise', 'Side raises with dumbbells'],
      short: 'Raise light dumbbells out to the sides to shoulder height and lower them slowly, 12 to 15 times.',
      setup:
        'Stand with your feet hip-width apart and your knees soft. Hold the dumbbells at your sides, palms facing in, elbows slightly bent. Lean very slightly forward from the hips. Start light: dumbbells you could lift 20 times with good form.',
      steps: [
        'Brace your abs and keep your shoulders down, away from your ears.',
        'Raise the dumbbells out to the sides, leading with your elbows, up to shoulder height.',
        'Pause for a moment at the top, with your hands no higher than your elbows.',
        'Lower slowly, over 2 to 3 seconds.',
        'Do 12 to 15 repetitions; take lighter dumbbells if you have to swing to lift them. Stop if your shoulders or neck hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you raise the weights and breathe in as you lower them.',
      mistakes: [
        'Swinging the weights up with the body.',
        'Shrugging the shoulders up towards the ears.',
        'Lifting the hands above the elbows or the arms far above shoulder height, which pinches the shoulder joint.',
        'Dropping the dumbbells quickly.',
      ],
    },
    ru: {
      name: 'Махи гантелями в стороны',
      aliases: ['Разведение гантелей в стороны стоя', 'Подъём гантелей через стороны', 'Боковые махи гантелями'],
      short: 'Поднимите лёгкие гантели через стороны до уровня плеч и медленно опустите — 12–15 раз.',
      setup:
        'Встаньте, стопы на ширине таза, колени не зажаты. Гантели в опущенных руках, ладони смотрят внутрь, локти чуть согнуты. Таз слегка отведён назад, корпус чуть наклонён вперёд. Начните с лёгких гантелей — таких, которые вы подняли бы 20 раз без потери техники.',
      steps: [
        'Напрягите пресс; плечи опущены, подальше от ушей.',
        'Поднимайте гантели через стороны до уровня плеч, ведя движение локтями.',
        'Задержитесь наверху на мгновение; кисти не выше локтей.',
        'Медленно, за 2–3 секунды, опустите руки.',
        'Сделайте 12–15 повторений. Если без раскачки не получается, возьмите гантели полегче. При боли в плечах или шее и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на подъёме, вдох — при опускании.',
      mistakes: [
        'Гантели забрасываются вверх раскачкой корпуса.',
        'Плечи поднимаются к ушам.',
        'Кисти выше локтей или руки поднимаются намного выше плеч — так защемляется плечевой сустав.',
        'Гантели резко падают вниз.',
      ],
    },
  },
} satisfies CatalogRecord;
