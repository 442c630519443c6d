import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'standing_hip_extension',
  areas: ['glutes'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'back', main: ['glutes'], extra: ['hamstrings', 'lowerBack'] },
  text: {
    en: {
      name: 'Standing hip extension',
      aliases: ['Standing rear leg lift', 'Back leg raise at the desk', 'Standing leg extension to the back'],
      short: 'Holding a desk, squeeze your buttock and lift one straight leg back, 6 times per leg.',
      setup:
        'Stand tall facing a desk or a wall, feet hip-width apart, with your fingertips resting on it for balance. Brace your stomach lightly.',
      steps: [
        'Shift your weight onto your left leg, knee soft.',
        'Squeeze your right buttock and move your straight right leg back, keeping your upper body upright and your pelvis facing forward.',
        'Stop when your buttock is working hard, before your lower back starts to arch; the range is small.',
        'Hold for 2 seconds, then lower the leg slowly until your toes just touch the floor.',
        'Do 6 lifts, then switch legs.',
      ],
      breathing: 'Breathe out as your leg goes back and breathe in as it returns.',
      mistakes: [
        'Arching the lower back to lift the leg higher.',
        'Leaning the upper body forward.',
        'Turning the foot and hip out to the side.',
        'Swinging the leg instead of lifting it under control.',
      ],
    },
    ru: {
      name: 'Отведение ноги назад стоя',
      aliases: ['Подъём ноги назад у стола', 'Разгибание бедра стоя', 'Мах ногой назад стоя'],
      short: 'Держась за стол, напрягите ягодицу и отведите прямую ногу назад — по 6 раз на каждую ногу.',
      setup:
        'Встаньте прямо лицом к столу или стене, стопы на ширине таза, кончики пальцев касаются опоры для равновесия. Слегка напрягите пресс.',
      steps: [
        'Перенесите вес на левую ногу, колено слегка согнуто.',
        'Напрягите правую ягодицу и отведите прямую правую ногу назад: корпус вертикально, таз смотрит вперёд.',
        'Остановитесь, когда ягодица хорошо напряжена, до того как начнёт прогибаться поясница, — амплитуда небольшая.',
        'Задержитесь на 2 секунды и медленно опустите ногу, лишь касаясь пола носком.',
        'Сделайте 6 повторений и смените ногу.',
      ],
      breathing: 'Выдох — нога уходит назад, вдох — возвращается.',
      mistakes: [
        'Поясница прогибается, чтобы поднять ногу выше.',
        'Корпус наклоняется вперёд.',
        'Стопа и бедро разворачиваются наружу.',
        'Нога делает мах по инерции вместо подконтрольного подъёма.',
      ],
    },
  },
} satisfies CatalogRecord;
