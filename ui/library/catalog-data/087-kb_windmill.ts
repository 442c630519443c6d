import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_windmill',
  areas: ['core'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'front', main: ['obliques'], extra: ['delts', 'hips'] },
  text: {
    en: {
      name: 'Kettlebell windmill',
      aliases: ['KB windmill', 'Overhead kettlebell windmill', 'Windmill with a kettlebell'],
      short: 'With a kettlebell held overhead, fold sideways at the hips to reach down, then stand up; 5 per side.',
      setup:
        'Practise without a weight first, then use a light kettlebell (4 to 8 kg). Press it overhead in your right hand. Stand with your feet a little wider than your hips, both feet turned about 45 degrees to the left, and look up at the bell.',
      steps: [
        'Keep your right arm straight and vertical over your shoulder throughout.',
        'Push your right hip out to the right and slide your left hand down the inside of your left leg, folding sideways at the hips.',
        'Keep your right leg straight and the left knee slightly bent, and go only as low as your back stays long, eyes on the bell.',
        'Drive your right hip back under you to stand up, the bell still overhead.',
        'Do 5 repetitions, then switch sides; stop if your lower back or shoulder hurts or you feel dizzy.',
      ],
      breathing: 'Breathe out as you fold down and breathe in as you stand up.',
      mistakes: [
        'Letting the top arm drift forward or bend.',
        'Rounding or twisting the back to reach lower, which strains the lower back.',
        'Bending at the waist instead of pushing the hip out.',
        'Taking the eyes off the bell.',
      ],
    },
    ru: {
      name: 'Мельница с гирей',
      aliases: ['Гиревая мельница', 'Мельница с гирей над головой', 'Наклон в сторону с гирей над головой'],
      short: 'С гирей на прямой руке над головой наклоняйтесь в сторону, отводя таз, и выпрямляйтесь — по 5 раз в каждую сторону.',
      setup:
        'Сначала отработайте движение без веса, затем возьмите лёгкую гирю (4–8 кг). Выжмите её правой рукой над головой. Стопы чуть шире таза, обе развёрнуты влево примерно на 45 градусов, взгляд на гирю.',
      steps: [
        'Правая рука всё время прямая и вертикальная, над плечом.',
        'Отведите правое бедро вправо и скользите левой рукой вниз по внутренней стороне левой ноги, сгибаясь вбок в тазобедренных суставах.',
        'Правая нога прямая, левое колено слегка согнуто; опускайтесь, пока спина остаётся вытянутой, взгляд на гире.',
        'Подведите правое бедро обратно под себя и выпрямитесь, гиря по-прежнему над головой.',
        'Сделайте 5 повторений и смените сторону. При боли в пояснице или плече и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на наклоне, вдох — при подъёме.',
      mistakes: [
        'Верхняя рука уходит вперёд или сгибается.',
        'Спина округляется или скручивается, чтобы опуститься ниже, — так перегружается поясница.',
        'Наклон идёт за счёт поясницы, а таз не отводится в сторону.',
        'Взгляд уходит с гири.',
      ],
    },
  },
} satisfies CatalogRecord;
