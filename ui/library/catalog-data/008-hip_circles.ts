import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'hip_circles',
  areas: ['core'],
  kinds: ['warmup'],
  equipment: ['none'],
  muscles: { view: 'front', type: 'mobility', extra: ['hips', 'obliques'], joints: ['hips'] },
  text: {
    en: {
      name: 'Hip circles',
      aliases: ['Hip rotations', 'Pelvic circles', 'Hula hoop circles'],
      short: 'With your hands on your hips, draw slow, wide circles with your pelvis in both directions.',
      setup:
        'Stand with your feet a little wider than hip-width apart, knees slightly bent and hands on your hips. Keep your head and shoulders steady over your feet.',
      steps: [
        'Shift your hips to the right.',
        'Carry them forward, then to the left, then back, drawing one smooth circle.',
        'Keep the upper body upright and quiet, so that the movement comes from the pelvis.',
        'Make 10 circles in one direction, then 10 in the other.',
      ],
      breathing: 'Breathe evenly and do not hold your breath.',
      mistakes: [
        'Swinging the shoulders and upper body along with the hips.',
        'Locking the knees.',
        'Making small or jerky circles.',
        'Pushing the hips far back so that the lower back arches hard.',
      ],
    },
    ru: {
      name: 'Вращение тазом',
      aliases: ['Круговые движения тазом', 'Круги тазом', 'Вращение бёдрами'],
      short: 'Руки на поясе: медленно описывайте тазом широкие круги сначала в одну, затем в другую сторону.',
      setup:
        'Встаньте, стопы чуть шире таза, колени слегка согнуты, руки на поясе. Голова и плечи остаются над стопами.',
      steps: [
        'Сместите таз вправо.',
        'Ведите его вперёд, затем влево и назад, описывая один плавный круг.',
        'Верх тела держите ровно и неподвижно — двигается только таз.',
        'Сделайте 10 кругов в одну сторону и 10 в другую.',
      ],
      breathing: 'Дышите ровно, не задерживая дыхание.',
      mistakes: [
        'Плечи и корпус раскачиваются вслед за тазом.',
        'Колени выпрямлены в замок.',
        'Круги мелкие или рывками.',
        'Таз уходит далеко назад, и поясница сильно прогибается.',
      ],
    },
  },
} satisfies CatalogRecord;
