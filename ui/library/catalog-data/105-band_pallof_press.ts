import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_pallof_press',
  areas: ['core'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'front', main: ['obliques', 'abs'] },
  text: {
    en: {
      name: 'Band Pallof press',
      aliases: ['Pallof press', 'Banded anti-rotation press', 'Pallof press with band'],
      short:
        'Standing side-on to an anchored band, press it straight out from your chest and resist the twist, 5 per side.',
      setup:
        'Anchor a band at chest height to something sturdy, such as a door anchor or a post. Stand side-on to it, step away until it is taut and hold the end with both hands at the middle of your chest. Feet shoulder-width apart, knees soft. Choose a band light enough for smooth repetitions.',
      steps: [
        'Brace your stomach and squeeze your buttocks; your hips and shoulders face straight ahead.',
        'Press your hands straight forward until your arms are straight, resisting the pull towards the anchor.',
        'Hold for 2 to 3 seconds without letting your body turn.',
        'Bring your hands back to your chest slowly.',
        'Do 5 presses, then turn around and repeat facing the other way. Stop if your back hurts or you feel dizzy.',
      ],
      breathing: 'Breathe out as you press forward and breathe in as you bring your hands back.',
      mistakes: [
        'Letting the body twist towards the anchor.',
        'Arching the lower back or leaning away from the band.',
        'Shrugging the shoulders.',
        'Pressing quickly instead of holding the arms out steadily.',
      ],
    },
    ru: {
      name: 'Жим Паллофа с резинкой',
      aliases: ['Жим Паллофа', 'Антиротационный жим с резинкой', 'Паллоф-пресс'],
      short:
        'Боком к закреплённой резинке выжимайте её от груди, не давая корпусу повернуться, — по 5 раз в каждую сторону.',
      setup:
        'Закрепите резинку на уровне груди за что-то прочное — дверное крепление или стойку. Встаньте боком к креплению, отойдите, чтобы резинка натянулась, и держите её двумя руками у середины груди. Стопы на ширине плеч, колени слегка согнуты. Возьмите лёгкую резинку, с которой все повторения идут плавно.',
      steps: [
        'Напрягите пресс и ягодицы; таз и плечи смотрят прямо вперёд.',
        'Выжмите руки прямо перед собой до полного выпрямления, не поддаваясь тяге резинки в сторону.',
        'Задержитесь на 2–3 секунды, не давая корпусу развернуться.',
        'Медленно верните кисти к груди.',
        'Сделайте 5 повторений, затем развернитесь другим боком и повторите. При боли в спине и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на жиме вперёд, вдох — при возвращении рук.',
      mistakes: [
        'Корпус разворачивается к креплению.',
        'Поясница прогибается или корпус отклоняется от резинки.',
        'Плечи поднимаются к ушам.',
        'Жим выполняется быстро, без удержания рук впереди.',
      ],
    },
  },
} satisfies CatalogRecord;
