import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'self_resisted_shrugs',
  areas: ['shoulders', 'back'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['traps'], extra: ['delts', 'forearms'] },
  text: {
    en: {
      name: 'Self-resisted shrugs',
      aliases: ['Tension shrugs', 'No-equipment shrugs', 'Bodyweight shrugs'],
      short:
        'Push clenched fists towards the floor and slowly shrug your shoulders up against that tension, 8 times.',
      setup:
        'Stand tall with your feet hip-width apart and your arms straight by your sides. Make firm fists and push them towards the floor, tensing your arms as if carrying two heavy shopping bags.',
      steps: [
        'Keep your neck long and your chin level.',
        'Keeping your arms tense and pushing down, lift your shoulders slowly straight up towards your ears, against that tension.',
        'Hold at the top for 2 to 3 seconds and feel the tops of your shoulders working.',
        'Lower your shoulders slowly, pushing your fists down again.',
        'Do 8 shrugs.',
      ],
      breathing: 'Breathe out as you shrug up and breathe in as you lower.',
      mistakes: [
        'Rolling the shoulders in circles instead of lifting them straight up.',
        'Pushing the head forward or tilting it.',
        'Letting the arms go slack, so that there is nothing to work against.',
        'Bending the elbows.',
      ],
    },
    ru: {
      name: 'Шраги с самосопротивлением',
      aliases: ['Шраги без веса', 'Пожимания плечами с напряжением', 'Подъём плеч с сопротивлением'],
      short: 'Тянитесь сжатыми кулаками к полу и медленно поднимайте плечи против этого напряжения — 8 раз.',
      setup:
        'Встаньте прямо, стопы на ширине таза, руки прямые вдоль тела. Крепко сожмите кулаки и тянитесь ими к полу, напрягая руки, будто несёте две тяжёлые сумки.',
      steps: [
        'Шея вытянута, подбородок параллелен полу.',
        'Не расслабляя рук и продолжая тянуться кулаками вниз, медленно поднимите плечи строго вверх к ушам, преодолевая это напряжение.',
        'Задержитесь наверху на 2–3 секунды — работает верх трапеции.',
        'Медленно опустите плечи, снова вытягивая кулаки вниз.',
        'Сделайте 8 повторений.',
      ],
      breathing: 'Выдох — плечи вверх, вдох — вниз.',
      mistakes: [
        'Плечи вращаются по кругу вместо подъёма строго вверх.',
        'Голова подаётся вперёд или наклоняется.',
        'Руки расслаблены, и плечам не против чего работать.',
        'Локти сгибаются.',
      ],
    },
  },
} satisfies CatalogRecord;
