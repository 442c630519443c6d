import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'band_glute_kickback',
  areas: ['glutes'],
  kinds: ['strength'],
  equipment: ['band'],
  muscles: { view: 'back', main: ['glutes'], extra: ['hamstrings'] },
  text: {
    en: {
      name: 'Band glute kickback',
      aliases: ['Standing band kickback', 'Banded glute kickback', 'Band hip extension'],
      short: 'Holding a desk, push one leg back against a mini band 10 times, then switch legs.',
      setup:
        'Loop a mini band around both ankles. Stand facing a desk or a wall with your feet hip-width apart and rest your hands on it. Lean forward slightly with a straight back and brace your stomach. Choose a band light enough for smooth kickbacks.',
      steps: [
        'Shift your weight onto your left leg and keep that knee slightly bent.',
        'Keeping the right leg almost straight, push it back against the band by squeezing your buttock.',
        'Stop before your lower back starts to arch; your pelvis stays level and faces the desk.',
        'Bring the foot back slowly, without letting the band snap it forward.',
        'Do 10 kickbacks, then switch legs. Stop if your lower back or hip hurts or you feel dizzy.',
      ],
      breathing: 'Breathe out as you push the leg back and breathe in as it returns.',
      mistakes: [
        'Arching the lower back to lift the leg higher.',
        'Turning the pelvis open to the side.',
        'Swinging the leg instead of moving it under control.',
        'Letting the band snap the leg forward.',
      ],
    },
    ru: {
      name: 'Отведение ноги назад с резинкой',
      aliases: ['Махи ногой назад с резинкой', 'Кикбэк с резинкой', 'Отведение бедра назад с эспандером'],
      short: 'Держась за стол, 10 раз отведите ногу назад против мини-резинки, затем смените ногу.',
      setup:
        'Наденьте мини-резинку на обе щиколотки. Встаньте лицом к столу или стене, стопы на ширине таза, обопритесь руками. Слегка наклонитесь вперёд с прямой спиной, напрягите пресс. Возьмите лёгкую резинку, с которой все повторения идут плавно.',
      steps: [
        'Перенесите вес на левую ногу, колено чуть согнуто.',
        'Почти прямую правую ногу отведите назад, преодолевая сопротивление резинки за счёт ягодицы.',
        'Остановитесь, пока не начала прогибаться поясница: таз ровный и развёрнут к столу.',
        'Медленно верните ногу, не давая резинке её дёрнуть.',
        'Сделайте 10 повторений и смените ногу. При боли в пояснице или тазобедренном суставе и при головокружении остановитесь.',
      ],
      breathing: 'Выдох — при отведении ноги, вдох — при возвращении.',
      mistakes: [
        'Поясница прогибается, чтобы поднять ногу выше.',
        'Таз разворачивается в сторону.',
        'Нога делает мах по инерции вместо подконтрольного движения.',
        'Резинка резко дёргает ногу обратно.',
      ],
    },
  },
} satisfies CatalogRecord;
