import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_bent_over_row',
  areas: ['back'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['lats'], extra: ['traps', 'delts'] },
  text: {
    en: {
      name: 'Dumbbell bent-over row',
      aliases: ['DB bent-over row', 'Bent-over dumbbell row', 'Two-arm dumbbell row'],
      short: 'Hinge forward with a straight back and row two dumbbells up to your hips, 10 to 12 times.',
      setup:
        'Stand with your feet hip-width apart and your knees bent. Hinge forward from the hips with a straight back until your torso is at about 45 degrees. Let the dumbbells hang under your shoulders, palms facing each other. Start light: dumbbells you could lift 20 times with good form.',
      steps: [
        'Brace your abs and keep your neck in line with your back.',
        'Pull the dumbbells up towards your hips, drawing your elbows back close to your body.',
        'Squeeze your shoulder blades together at the top for a second.',
        'Lower the dumbbells slowly until your arms are straight.',
        'Do 10 to 12 repetitions; stand up and rest if your lower back tires. Stop if your back or shoulders hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you pull and breathe in as you lower.',
      mistakes: [
        'Rounding the back, which strains the lower back.',
        'Jerking the weights up by straightening the torso.',
        'Flaring the elbows wide and shrugging the shoulders.',
        'Pulling with the arms alone, without moving the shoulder blades.',
      ],
    },
    ru: {
      name: 'Тяга гантелей в наклоне',
      aliases: ['Тяга двух гантелей в наклоне', 'Тяга гантелей к поясу'],
      short: 'В наклоне с прямой спиной тяните гантели к поясу — 10–12 раз.',
      setup:
        'Встаньте, стопы на ширине таза, колени согнуты. Отведите таз назад и наклонитесь с прямой спиной примерно на 45 градусов. Гантели в прямых руках под плечами, ладони смотрят друг на друга. Начните с лёгких гантелей — таких, которые вы подняли бы 20 раз без потери техники.',
      steps: [
        'Напрягите пресс; шея — продолжение спины.',
        'Тяните гантели к поясу, отводя локти назад вдоль корпуса.',
        'Наверху на секунду сведите лопатки.',
        'Медленно опустите гантели до прямых рук.',
        'Сделайте 10–12 повторений. Если устала поясница, выпрямитесь и отдохните. При боли в спине или плечах и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — на тяге, вдох — при опускании.',
      mistakes: [
        'Спина округляется — так перегружается поясница.',
        'Гантели выдёргиваются рывком за счёт разгибания корпуса.',
        'Локти широко разведены, плечи поднимаются к ушам.',
        'Работают одни руки, лопатки не двигаются.',
      ],
    },
  },
} satisfies CatalogRecord;
