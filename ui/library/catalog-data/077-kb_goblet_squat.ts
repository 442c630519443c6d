import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_goblet_squat',
  areas: ['legs'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'front', main: ['quads'], extra: ['adductors', 'abs'] },
  text: {
    en: {
      name: 'Kettlebell goblet squat',
      aliases: ['KB goblet squat', 'Goblet squat with a kettlebell', 'Kettlebell squat'],
      short: 'Hold a kettlebell by the horns at your chest and squat deep between your knees, 10 to 12 times.',
      setup:
        'Stand with your feet shoulder-width apart, toes turned out slightly. Hold the kettlebell by the sides of its handle, the horns, bottom down and close to your chest, elbows pointing down. Start light: for most beginners that means a kettlebell of 8 to 12 kg.',
      steps: [
        'Brace your abs, lift your chest and keep your back straight.',
        'Push your hips back and down and sit between your heels, elbows passing inside your knees.',
        'Go as low as your flat heels and straight back allow, letting your knees follow your toes.',
        'Press through your whole foot to stand up and squeeze your buttocks at the top.',
        'Do 10 to 12 repetitions; stop if your knees or lower back hurt or you feel dizzy.',
      ],
      breathing: 'Breathe in on the way down and breathe out as you stand up.',
      mistakes: [
        'Knees caving inwards.',
        'Heels lifting off the floor.',
        'Rounding the lower back at the bottom, which loads the discs of the lower back.',
        'Letting the kettlebell pull the chest forward and down.',
      ],
    },
    ru: {
      name: 'Гоблет-присед с гирей',
      aliases: ['Гоблет-приседания с гирей', 'Кубковые приседания с гирей', 'Приседания с гирей у груди'],
      short: 'Держа гирю за «рога» у груди, глубоко приседайте, опускаясь между коленями, — 10–12 раз.',
      setup:
        'Встаньте, стопы на ширине плеч, носки слегка развёрнуты. Возьмите гирю за «рога» — боковые части дужки — донцем вниз и держите у груди, локти направлены вниз. Начните с лёгкой гири: большинству новичков хватит 8–12 кг.',
      steps: [
        'Напрягите пресс; грудь раскрыта, спина прямая.',
        'Отводя таз назад и вниз, опускайтесь между пятками; локти проходят с внутренней стороны коленей.',
        'Опускайтесь так низко, как позволяют прижатые пятки и прямая спина; колени идут по направлению носков.',
        'Оттолкнитесь всей стопой, встаньте и сожмите ягодицы наверху.',
        'Сделайте 10–12 повторений. При боли в коленях или пояснице и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — на опускании, выдох — на подъёме.',
      mistakes: [
        'Колени заваливаются внутрь.',
        'Пятки отрываются от пола.',
        'Поясница округляется в нижней точке — так перегружаются межпозвоночные диски.',
        'Гиря тянет грудь вперёд и вниз.',
      ],
    },
  },
} satisfies CatalogRecord;
