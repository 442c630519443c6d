import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'db_thruster',
  areas: ['fullbody', 'legs', 'shoulders'],
  kinds: ['strength'],
  equipment: ['dumbbells'],
  muscles: { view: 'front', main: ['quads', 'delts'], extra: ['abs'] },
  text: {
    en: {
      name: 'Dumbbell thruster',
      aliases: ['DB thruster', 'Dumbbell squat to press', 'Squat and press with dumbbells'],
      short: 'Squat with dumbbells at your shoulders and press them overhead as you stand, 8 to 10 times.',
      setup:
        'Stand with your feet shoulder-width apart, toes turned out slightly. Hold the dumbbells at your shoulders, palms facing each other, elbows pointing forward and down. Start light: dumbbells you could lift 20 times with good form.',
      steps: [
        'Brace your abs and keep your chest up.',
        'Squat down with your hips back and knees following your toes, as low as your straight back and flat heels allow.',
        'Drive up through your whole foot and, as your legs straighten, press the dumbbells overhead in one smooth movement.',
        'Lower the dumbbells to your shoulders under control before the next squat.',
        'Do 8 to 10 repetitions; stop if your knees, lower back or shoulders hurt or you feel dizzy.',
      ],
      breathing: 'Breathe in on the way down and breathe out as you stand and press.',
      mistakes: [
        'Rounding the back or letting the chest drop in the squat.',
        'Knees caving inwards as you stand.',
        'Arching the lower back to press the weights overhead, which strains the lower back.',
        'Letting the dumbbells crash onto the shoulders.',
      ],
    },
    ru: {
      name: 'Трастеры с гантелями',
      aliases: ['Трастер', 'Присед с жимом гантелей', 'Приседание с выжиманием гантелей'],
      short: 'Присядьте с гантелями у плеч и, вставая, выжмите их над головой — 8–10 раз.',
      setup:
        'Встаньте, стопы на ширине плеч, носки слегка развёрнуты. Гантели у плеч, ладони смотрят друг на друга, локти направлены вперёд и вниз. Начните с лёгких гантелей — таких, которые вы подняли бы 20 раз без потери техники.',
      steps: [
        'Напрягите пресс, грудь раскрыта.',
        'Присядьте, отводя таз назад; колени идут по направлению носков. Опускайтесь, насколько позволяют прямая спина и прижатые пятки.',
        'Вставайте, отталкиваясь всей стопой, и на выпрямлении ног одним плавным движением выжмите гантели вверх.',
        'Подконтрольно опустите гантели к плечам перед следующим приседом.',
        'Сделайте 8–10 повторений. При боли в коленях, пояснице или плечах и при головокружении остановитесь.',
      ],
      breathing: 'Вдох — на опускании, выдох — при подъёме и жиме.',
      mistakes: [
        'Спина округляется или грудь падает в приседе.',
        'Колени заваливаются внутрь при подъёме.',
        'Поясница прогибается при жиме над головой — так она перегружается.',
        'Гантели падают на плечи.',
      ],
    },
  },
} satisfies CatalogRecord;
