import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_lateral_walk',
  areas: ['glutes'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['abductors', 'glutes'] },
  text: {
    en: {
      name: 'Band lateral walk',
      aliases: ['Lateral band walk', 'Banded side steps', 'Mini band side walk'],
      short: 'With a mini band above your knees, take 10 side steps each way in a quarter squat.',
      setup:
        'Put a mini band around your legs just above the knees (around the ankles is harder). Stand with your feet hip-width apart, knees bent and hips pushed back a little, in a quarter squat. Choose a band light enough for smooth steps.',
      steps: [
        'Keep your chest up, your back straight and your hands on your hips.',
        'Step sideways to the right with your right foot, far enough to feel the band stretch.',
        'Bring your left foot after it only halfway, so that the band stays taut.',
        'Take 10 steps to the right, then 10 back to the left, staying at the same height throughout. Stop if your hips or knees hurt or you feel dizzy.',
      ],
      breathing: 'Breathe evenly and do not hold your breath.',
      mistakes: [
        'Standing up between steps, so that the band goes slack.',
        'Letting the knees cave inwards.',
        'Rocking the upper body from side to side instead of stepping from the hips.',
        'Turning the toes outwards.',
      ],
    },
    ru: {
      name: 'Шаги в сторону с резинкой',
      aliases: ['Боковая ходьба с резинкой', 'Приставные шаги с резинкой', 'Крабик с резинкой'],
      short: 'С мини-резинкой над коленями сделайте по 10 приставных шагов в каждую сторону, присев на четверть.',
      setup:
        'Наденьте мини-резинку на ноги чуть выше колен (на щиколотках — тяжелее). Встаньте, стопы на ширине таза, колени согнуты, таз слегка отведён назад — присед на четверть. Возьмите лёгкую резинку, с которой шаги идут плавно.',
      steps: [
        'Грудь раскрыта, спина прямая, руки на поясе.',
        'Шагните правой ногой вправо — так широко, чтобы резинка натянулась.',
        'Приставьте левую ногу, но только наполовину: резинка остаётся натянутой.',
        'Сделайте 10 шагов вправо и 10 обратно влево, не меняя высоты. При боли в тазобедренных суставах или коленях и при головокружении остановитесь.',
      ],
      breathing: 'Дышите ровно, не задерживая дыхание.',
      mistakes: [
        'Между шагами корпус выпрямляется, и резинка провисает.',
        'Колени заваливаются внутрь.',
        'Корпус раскачивается из стороны в сторону, хотя шагать должны ноги.',
        'Носки разворачиваются наружу.',
      ],
    },
  },
} satisfies CatalogRecord;
