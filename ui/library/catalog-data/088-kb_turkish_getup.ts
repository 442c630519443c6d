import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_turkish_getup',
  areas: ['fullbody', 'shoulders', 'core'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'front', main: ['delts', 'abs'], extra: ['obliques', 'quads'] },
  text: {
    en: {
      name: 'Kettlebell Turkish get-up',
      aliases: ['Turkish get-up', 'TGU', 'KB get-up'],
      short: 'Holding a light kettlebell overhead, rise from lying on the floor to standing and back, once per side.',
      setup:
        'Learn the moves with no weight first, then take a light bell (4 to 8 kg). Lie on your back, bring it to your chest with both hands and press it up with your right arm. Right knee bent, foot flat; left arm and leg out at 45 degrees. At a desk, do the kettlebell overhead press instead.',
      steps: [
        'With your eyes on the bell and your right arm vertical, roll onto your left elbow, then push up onto your left hand.',
        'Lift your hips into a bridge and sweep your left leg back under you to kneel on your left knee.',
        'Lift your torso upright, line your back knee up behind your front heel, and stand up as out of a lunge, the bell still overhead.',
        'Reverse each step slowly to lie back down, then bring the bell to your chest with both hands.',
        'Do 1 get-up on each side; if your wrist or elbow starts to bend, your shoulder or back hurts or you feel dizzy, stop and lower the bell with both hands.',
      ],
      breathing: 'Breathe calmly at each position before moving on to the next, and never hold your breath.',
      mistakes: [
        'Taking the eyes off the bell or letting the arm drift from vertical.',
        'Bending the wrist back under the weight, which strains the wrist.',
        'Rushing from one position to the next.',
        'Letting the hips sag in the bridge.',
      ],
    },
    ru: {
      name: 'Турецкий подъём с гирей',
      aliases: ['Турецкий подъём', 'Турецкий гет-ап', 'Подъём с пола с гирей над головой'],
      short: 'С лёгкой гирей на прямой руке встаньте из положения лёжа и вернитесь обратно — по 1 разу на каждую сторону.',
      setup:
        'Сначала освойте движение без веса, затем возьмите лёгкую гирю (4–8 кг). Лягте на спину, обеими руками поднимите гирю к груди и выжмите её правой рукой. Правое колено согнуто, стопа на полу; левые рука и нога на полу под углом 45 градусов. У стола вместо этого делайте жим гири одной рукой.',
      steps: [
        'Не сводя глаз с гири и держа правую руку вертикально, перекатитесь на левый локоть, затем поднимитесь на левую ладонь.',
        'Поднимите таз в мост и заведите левую ногу назад под себя, встав на левое колено.',
        'Выпрямите корпус, разверните заднюю ногу так, чтобы колено оказалось позади передней пятки, и встаньте, как из выпада; гиря всё время над головой.',
        'Медленно пройдите все положения в обратном порядке, лягте и обеими руками опустите гирю к груди.',
        'Сделайте по 1 подъёму на каждую сторону. Если запястье или локоть начинают сгибаться, болят плечо или спина либо кружится голова, остановитесь и опустите гирю двумя руками.',
      ],
      breathing:
        'В каждом положении дышите спокойно, прежде чем переходить к следующему; не задерживайте дыхание.',
      mistakes: [
        'Взгляд уходит с гири или рука отклоняется от вертикали.',
        'Запястье заламывается назад под весом — так перегружаются связки запястья.',
        'Переходы между положениями торопливые.',
        'Таз провисает в мосте.',
      ],
    },
  },
} satisfies CatalogRecord;
