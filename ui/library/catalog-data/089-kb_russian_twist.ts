import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_russian_twist',
  areas: ['core'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'front', main: ['obliques'], extra: ['abs'] },
  text: {
    en: {
      name: 'Kettlebell Russian twist',
      aliases: ['KB Russian twist', 'Seated kettlebell twist', 'Kettlebell oblique twist'],
      short: 'Sit leaning back and turn to tap the kettlebell by each hip in turn, 10 times per side.',
      setup:
        'Sit on a mat, knees bent, heels on the floor, the kettlebell held by the horns at your chest. Lean back with a straight back until you feel your abs switch on. Start light: for most beginners that means 4 to 8 kg. At a desk, do the palm press anti-rotation hold instead.',
      steps: [
        'Brace your abs and keep your chest lifted and your back long.',
        'Turn your shoulders to the right and bring the bell down to touch the floor lightly beside your right hip.',
        'Lift it back through the centre under control and turn to touch it down beside your left hip.',
        'Keep your knees still and the bell close to your body; lift your heels only if your back stays straight.',
        'Do 10 turns to each side; turn less far or take a lighter bell if your lower back aches, and stop if it hurts or you feel dizzy.',
      ],
      breathing: 'Breathe out as you turn and breathe in as you come back through the centre.',
      mistakes: [
        'Rounding the lower back and slumping, which strains the lower back.',
        'Banging the bell on the floor instead of touching it down.',
        'Moving only the arms while the shoulders stay square.',
        'Letting the knees fall from side to side.',
      ],
    },
    ru: {
      name: 'Русские скручивания с гирей',
      aliases: ['Русский твист с гирей', 'Повороты корпуса сидя с гирей', 'Скручивания с гирей сидя'],
      short: 'Сидя с наклоном назад, поворачивайтесь и касайтесь гирей пола у каждого бедра — по 10 раз в каждую сторону.',
      setup:
        'Сядьте на коврик, колени согнуты, пятки на полу. Возьмите гирю за «рога» перед грудью. С прямой спиной отклонитесь назад, пока не почувствуете, как включился пресс. Начните с лёгкой гири: большинству новичков хватит 4–8 кг. У стола вместо этого делайте сжатие ладоней с удержанием корпуса.',
      steps: [
        'Напрягите пресс; грудь приподнята, спина вытянута.',
        'Поверните плечи вправо и мягко коснитесь гирей пола у правого бедра.',
        'Подконтрольно проведите гирю через центр и коснитесь пола у левого бедра.',
        'Колени неподвижны, гиря близко к телу. Пятки отрывайте, только если спина остаётся прямой.',
        'Сделайте по 10 поворотов в каждую сторону. Если ноет поясница, уменьшите поворот или возьмите гирю полегче; при боли и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на повороте, вдох — при возвращении через центр.',
      mistakes: [
        'Поясница округляется, корпус проседает — так перегружаются межпозвоночные диски.',
        'Гиря со стуком бьёт об пол вместо мягкого касания.',
        'Двигаются только руки, а плечи остаются на месте.',
        'Колени заваливаются из стороны в сторону.',
      ],
    },
  },
} satisfies CatalogRecord;
