import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'jump_squats',
  areas: ['legs'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['quads'], extra: ['shins', 'abs'] },
  text: {
    en: {
      name: 'Jump squats',
      aliases: ['Squat jumps', 'Jumping squats', 'Plyo squats'],
      short: 'Squat down, jump straight up and land softly back into the squat; 8 to 12 times.',
      setup:
        'Stand with your feet shoulder-width apart and your toes slightly out, on a floor that is not slippery. Wear shoes if you can. Warm up with a few ordinary squats, then start with small jumps from a shallow squat.',
      steps: [
        'Squat down to about half depth: hips back, chest up, arms swinging back.',
        'Drive through your whole foot and jump straight up, swinging your arms forward.',
        'Land softly on the balls of your feet, roll onto the whole foot and sink straight into the next squat, knees in line with your toes.',
        'Reset for a moment if you need to, then jump again.',
        'Do 8 to 12 jumps; stop if your knees, ankles or back hurt on landing or you feel dizzy, and do ordinary squats instead.',
      ],
      breathing: 'Breathe in as you squat down and breathe out as you jump.',
      mistakes: [
        'Landing stiff-legged or on the heels.',
        'Letting the knees cave inwards on landing, which strains the knee ligaments.',
        'Rounding the back at the bottom.',
        'Rushing into the next jump before the landing is under control.',
      ],
    },
    ru: {
      name: 'Приседания с выпрыгиванием',
      aliases: ['Прыжки из приседа', 'Выпрыгивания из приседа', 'Джамп-сквот'],
      short: 'Присядьте, выпрыгните вверх и мягко приземлитесь обратно в присед — 8–12 раз.',
      setup:
        'Встаньте, стопы на ширине плеч, носки слегка наружу; пол не должен скользить. Лучше в обуви. Для разогрева сделайте несколько обычных приседаний, затем начните с невысоких прыжков из неглубокого приседа.',
      steps: [
        'Присядьте примерно до половины глубины: таз назад, грудь раскрыта, руки уходят назад.',
        'Оттолкнитесь всей стопой и выпрыгните вверх, махнув руками вперёд.',
        'Мягко приземлитесь на переднюю часть стопы, перекатитесь на всю стопу и сразу уйдите в присед; колени по линии носков.',
        'Если нужно, на мгновение выровняйтесь и прыгните снова.',
        'Сделайте 8–12 прыжков. При боли в коленях, голеностопах или спине и при головокружении остановитесь и переходите на обычные приседания.',
      ],
      breathing: 'Вдох — при опускании в присед, выдох — на прыжке.',
      mistakes: [
        'Приземление на прямые ноги или на пятки.',
        'Колени заваливаются внутрь при приземлении — так перегружаются связки колена.',
        'Спина округляется в нижней точке.',
        'Следующий прыжок раньше, чем приземление взято под контроль.',
      ],
    },
  },
} satisfies CatalogRecord;
