import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_clean',
  areas: ['fullbody', 'glutes', 'back'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['glutes', 'traps'], extra: ['hamstrings', 'forearms'] },
  text: {
    en: {
      name: 'Kettlebell clean',
      aliases: ['KB clean', 'One-arm kettlebell clean', 'Kettlebell clean to rack'],
      short: 'Swing the kettlebell back and drive your hips to bring it to rest at your shoulder, 5 to 8 per arm.',
      setup:
        'Learn the swing first and use a light kettlebell (6 to 8 kg) until the move runs smoothly. Clear the space around you. Stand with your feet a little wider than your hips, the bell a short step ahead, and grip it in one hand with a straight back.',
      steps: [
        'Swing the bell back between your thighs, as in a two-hand swing.',
        'Drive your hips forward and, as the bell rises, pull your elbow back towards your ribs so that the bell travels close to your body.',
        'Slip your hand round the handle and let the bell settle softly in the rack: against your forearm and chest, wrist straight, elbow tucked in.',
        'Pause, then let the bell drop from the rack back between your thighs, hinging at the hips.',
        'Do 5 to 8 cleans, then switch hands; stop if the bell knocks your wrist or forearm, your back or shoulder hurts or you feel dizzy.',
      ],
      breathing: 'Breathe in as the bell swings back and breathe out as it lands in the rack.',
      mistakes: [
        'Swinging the bell out in a wide arc, so that it flips over and bangs the forearm.',
        'Lifting the bell with the arm instead of the hips.',
        'Rounding the back at the bottom.',
        'Bending the wrist back in the rack.',
      ],
    },
    ru: {
      name: 'Взятие гири на грудь',
      aliases: ['Подъём гири на грудь', 'Взятие гири на грудь одной рукой'],
      short: 'Заведите гирю назад и толчком таза примите её на грудь — по 5–8 раз каждой рукой.',
      setup:
        'Сначала освойте махи и берите лёгкую гирю (6–8 кг), пока движение не станет плавным. Освободите место вокруг. Стопы чуть шире таза, гиря в небольшом шаге впереди; с прямой спиной возьмитесь за дужку одной рукой.',
      steps: [
        'Заведите гирю назад между бёдер, как при махе двумя руками.',
        'Подайте таз вперёд и, пока гиря идёт вверх, тяните локоть назад к рёбрам, чтобы она шла вплотную к телу.',
        'Проведите кисть вокруг дужки и мягко примите гирю на грудь: она лежит на предплечье у груди, запястье прямое, локоть прижат.',
        'Задержитесь, затем сбросьте гирю с груди и проведите её между бёдер, отводя таз назад.',
        'Сделайте 5–8 взятий и смените руку. Если гиря бьёт по запястью или предплечью, болят спина или плечо либо кружится голова, остановитесь.',
      ],
      breathing: 'Вдох — когда гиря уходит назад, выдох — когда она ложится на грудь.',
      mistakes: [
        'Гиря идёт по широкой дуге, переворачивается и бьёт по предплечью.',
        'Гиря поднимается рукой, а не тазом.',
        'Спина округляется в нижней точке.',
        'Запястье заломлено назад, когда гиря на груди.',
      ],
    },
  },
} satisfies CatalogRecord;
