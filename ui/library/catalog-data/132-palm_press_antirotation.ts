import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'palm_press_antirotation',
  areas: ['core'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['obliques', 'abs'], extra: ['chest', 'delts'] },
  text: {
    en: {
      name: 'Palm press anti-rotation hold',
      aliases: ['Bandless Pallof hold', 'Standing palm press hold', 'Pallof hold with palms', 'Palm anti-rotation press'],
      short: 'Press your palms together at arm’s length and move your arms side to side while your torso stays square.',
      setup:
        'Stand with your feet shoulder-width apart and your knees soft. Press your palms together firmly in front of your chest, then straighten your arms forward at chest height without easing the pressure.',
      steps: [
        'Brace your stomach and squeeze your buttocks; your hips and chest face straight ahead.',
        'Keeping your palms pressed hard together, move your straight arms slowly 30 to 45 degrees to the right while your chest and hips keep facing forward.',
        'Hold for 3 seconds and feel the side of your waist working to stop your body turning.',
        'Move slowly back through the middle to the left and hold there too.',
        'Do 5 holds to each side.',
      ],
      breathing: 'Breathe out as you move your arms and keep breathing evenly while you hold.',
      mistakes: [
        'Letting the chest and hips turn with the arms.',
        'Easing off the pressure between the palms.',
        'Shrugging the shoulders up.',
        'Arching the lower back.',
      ],
    },
    ru: {
      name: 'Сжатие ладоней с удержанием корпуса',
      aliases: ['Паллоф без резинки', 'Антиротация с давлением ладоней', 'Давление ладоней стоя'],
      short: 'Сожмите ладони на вытянутых руках и отводите руки в стороны, не давая корпусу повернуться.',
      setup:
        'Встаньте, стопы на ширине плеч, колени слегка согнуты. С силой сожмите ладони перед грудью, затем, не ослабляя давления, выпрямите руки вперёд на уровне груди.',
      steps: [
        'Напрягите пресс и ягодицы; таз и грудь смотрят прямо вперёд.',
        'Продолжая крепко сжимать ладони, медленно отведите прямые руки на 30–45° вправо — грудь и таз остаются развёрнутыми вперёд.',
        'Задержитесь на 3 секунды: косые мышцы живота не дают корпусу повернуться.',
        'Медленно проведите руки через центр влево и задержитесь там.',
        'Сделайте по 5 удержаний в каждую сторону.',
      ],
      breathing: 'Выдох — при движении рук, в удержании дышите ровно.',
      mistakes: [
        'Грудь и таз разворачиваются вслед за руками.',
        'Давление ладоней ослабевает.',
        'Плечи поднимаются к ушам.',
        'Поясница прогибается.',
      ],
    },
  },
} satisfies CatalogRecord;
