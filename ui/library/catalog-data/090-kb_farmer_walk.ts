import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'kb_farmer_walk',
  areas: ['back', 'arms'],
  kinds: ['strength'],
  equipment: ['kettlebell'],
  muscles: { view: 'back', main: ['traps', 'forearms'], extra: ['lowerBack'] },
  text: {
    en: {
      name: 'Kettlebell farmer’s walk',
      aliases: ['Farmer’s carry', 'Farmer walk', 'Kettlebell carry'],
      short: 'Walk tall for 30 to 40 seconds with a kettlebell in each hand, shoulders down and back.',
      setup:
        'Stand between two kettlebells, or beside one if that is all you have. Push your hips back and bend your knees with a straight back, grip the handles firmly and stand up tall, arms long at your sides. Start light: 8 to 12 kg in each hand is plenty for most beginners.',
      steps: [
        'Draw your shoulders down and slightly back, chest open and chin level.',
        'Brace your abs and walk with short, steady steps, keeping your body upright.',
        'Grip the handles hard and keep the bells from swinging or bumping your legs.',
        'Walk for 30 to 40 seconds, turning in a small circle when you run out of room, and stop before your grip gives out.',
        'Set the bells down with a straight back; with a single bell, switch hands and walk again. Stop if your back, knees or shoulders hurt or you feel dizzy.',
      ],
      breathing: 'Breathe steadily and evenly as you walk, without holding your breath.',
      mistakes: [
        'Leaning to one side or forward.',
        'Shrugging the shoulders or rounding the upper back.',
        'Putting the bells down with a rounded back, which strains the lower back.',
        'Walking fast, so that the bells swing.',
      ],
    },
    ru: {
      name: 'Фермерская прогулка с гирями',
      aliases: ['Фермерская ходьба', 'Прогулка фермера', 'Переноска гирь', 'Ходьба с гирями в руках'],
      short: 'Пройдитесь 30–40 секунд с гирями в руках, держа спину прямо, а плечи опущенными.',
      setup:
        'Встаньте между двумя гирями или рядом с одной, если другой нет. Отведите таз назад и согните колени с прямой спиной, крепко возьмитесь за дужки и выпрямитесь; руки прямые вдоль тела. Начните с лёгких гирь: большинству новичков хватит 8–12 кг в каждой руке.',
      steps: [
        'Опустите плечи и слегка отведите их назад; грудь раскрыта, подбородок параллелен полу.',
        'Напрягите пресс и идите короткими ровными шагами, корпус вертикально.',
        'Крепко сжимайте дужки; гири не раскачиваются и не бьют по ногам.',
        'Идите 30–40 секунд; если место кончается, разворачивайтесь по небольшому кругу. Остановитесь раньше, чем начнёт разжиматься хват.',
        'Поставьте гири на пол с прямой спиной. Если гиря одна, переложите её в другую руку и пройдите ещё раз. При боли в спине, коленях или плечах и при головокружении остановитесь.',
      ],
      breathing: 'Дышите спокойно и ровно, не задерживая дыхание.',
      mistakes: [
        'Корпус заваливается в сторону или вперёд.',
        'Плечи поднимаются к ушам или верх спины сутулится.',
        'Гири ставятся на пол с округлённой спиной — так перегружается поясница.',
        'Шаг быстрый, и гири раскачиваются.',
      ],
    },
  },
} satisfies CatalogRecord;
