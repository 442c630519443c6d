import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'chair_sit_to_stand',
  areas: ['legs', 'glutes'],
  kinds: ['gymnastics'],
  equipment: ['furniture'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors', 'abs'] },
  text: {
    en: {
      name: 'Chair sit-to-stand',
      aliases: ['Sit-to-stand', 'Chair stands', 'Stand-ups from a chair'],
      short: 'Stand up from a chair without your hands and sit back down slowly, 10 to 15 times.',
      setup:
        'Sit near the front edge of a stable chair that cannot roll, feet flat on the floor, hip-width apart and slightly behind your knees. Cross your arms over your chest or hold them out in front.',
      steps: [
        'Lean your chest forward with a straight back until your weight moves over your feet.',
        'Push through your whole foot and stand up fully, squeezing your buttocks at the top, knees in line with your toes.',
        'Sit back down slowly, over 2 to 3 seconds, pushing your hips back towards the chair.',
        'Touch the seat lightly without dropping onto it, and stand up again.',
        'Do 10 to 15 repetitions; push on your thighs with your hands if you need help, and stop if your knees hurt.',
      ],
      breathing: 'Breathe out as you stand up and breathe in as you sit down.',
      mistakes: [
        'Swinging the arms or rocking to get up.',
        'Letting the knees cave inwards, which strains the knee ligaments.',
        'Dropping onto the seat instead of lowering under control.',
        'Rounding the back as you lean forward.',
      ],
    },
    ru: {
      name: 'Вставание со стула',
      aliases: ['Подъёмы со стула', 'Сесть-встать', 'Вставания со стула без рук'],
      short: 'Встаньте со стула без помощи рук и медленно сядьте обратно — 10–15 раз.',
      setup:
        'Сядьте ближе к переднему краю устойчивого стула без колёсиков, стопы на полу на ширине таза, чуть позади коленей. Скрестите руки на груди или вытяните их вперёд.',
      steps: [
        'С прямой спиной наклоните грудь вперёд, пока вес не перейдёт на стопы.',
        'Оттолкнитесь всей стопой и встаньте полностью, наверху напрягите ягодицы; колени по линии носков.',
        'Медленно, за 2–3 секунды, опуститесь обратно, отводя таз назад к стулу.',
        'Лишь коснитесь сиденья, не падая на него, и снова встаньте.',
        'Сделайте 10–15 повторений. Если нужно, помогайте себе, упираясь руками в бёдра; при боли в коленях остановитесь.',
      ],
      breathing: 'Выдох — при вставании, вдох — при опускании.',
      mistakes: [
        'Раскачка или взмах руками, чтобы встать.',
        'Колени заваливаются внутрь — так перегружаются связки колена.',
        'Тело падает на сиденье вместо подконтрольного опускания.',
        'Спина округляется в наклоне.',
      ],
    },
  },
} satisfies CatalogRecord;
