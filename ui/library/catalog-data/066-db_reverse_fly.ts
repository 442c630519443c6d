import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_reverse_fly',
  areas: ['shoulders', 'back'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'back', main: ['delts', 'traps'], extra: ['lats'] },
  text: {
    en: {
      name: 'Dumbbell reverse fly',
      aliases: ['DB reverse fly', 'Bent-over reverse fly', 'Rear delt fly', 'Bent-over lateral raise'],
      short:
        'Bent forward, open your arms to the sides with light dumbbells, squeezing your shoulder blades; 12 times.',
      setup:
        'Stand with your feet hip-width apart and your knees bent. Hinge forward from the hips with a straight back until your torso is at about 45 degrees. Let the dumbbells hang below your shoulders, palms facing each other. Start light: dumbbells you could lift 20 times with good form.',
      steps: [
        'Keep your neck long, looking at the floor a little ahead of your feet.',
        'With a slight bend in your elbows, raise the dumbbells out to the sides up to shoulder level.',
        'Squeeze your shoulder blades together at the top for a second.',
        'Lower slowly, over 2 to 3 seconds.',
        'Do 12 repetitions; stand up and rest if your lower back tires. Stop if your back or shoulders hurt or you feel dizzy.',
      ],
      breathing: 'Breathe out as you open your arms and breathe in as you lower them.',
      mistakes: [
        'Rounding the back in the bent-over position, which strains the lower back.',
        'Swinging the dumbbells up with the torso.',
        'Shrugging the shoulders towards the ears.',
        'Lifting the head to look forward, which cranks the neck.',
      ],
    },
    ru: {
      name: 'Разведение гантелей в наклоне',
      aliases: ['Обратные разведения с гантелями', 'Махи гантелями в наклоне', 'Разводка на задние дельты'],
      short: 'В наклоне разведите руки с лёгкими гантелями в стороны, сводя лопатки, — 12 раз.',
      setup:
        'Встаньте, стопы на ширине таза, колени согнуты. Отведите таз назад и наклонитесь с прямой спиной примерно на 45 градусов. Гантели висят под плечами, ладони смотрят друг на друга. Начните с лёгких гантелей — таких, которые вы подняли бы 20 раз без потери техники.',
      steps: [
        'Шея — продолжение спины, взгляд в пол чуть впереди стоп.',
        'Слегка согнутыми руками поднимите гантели через стороны до уровня плеч.',
        'Наверху на секунду сведите лопатки.',
        'Медленно, за 2–3 секунды, опустите гантели.',
        'Сделайте 12 повторений. Если устала поясница, выпрямитесь и отдохните. При боли в спине или плечах и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — при разведении рук, вдох — при опускании.',
      mistakes: [
        'Спина округляется в наклоне — так перегружается поясница.',
        'Гантели забрасываются вверх раскачкой корпуса.',
        'Плечи поднимаются к ушам.',
        'Голова задирается, чтобы смотреть вперёд, и шея перегибается.',
      ],
    },
  },
} satisfies CatalogRecord;
