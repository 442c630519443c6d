import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'standing_open_book',
  areas: ['back'],
  kinds: ['warmup'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'mobility', extra: ['lats', 'traps'], joints: ['spine', 'shoulders'] },
  text: {
    en: {
      name: 'Standing open book',
      aliases: ['Standing thoracic rotation', 'Standing book opener', 'Open book stretch standing'],
      short: 'With your arms out in front, open one arm back, turning your chest after it, 5 times per side.',
      setup:
        'Stand with your feet hip-width apart and your knees soft. Raise both arms straight in front of you at shoulder height, palms together.',
      steps: [
        'Keep your hips and knees facing forward throughout.',
        'Open your right arm out to the side and back, turning your chest and head to follow your hand, like opening a book.',
        'Go as far as is comfortable, feeling the stretch across your chest and the turn in your upper back, and pause for 2 seconds.',
        'Bring the arm slowly back to meet the other hand.',
        'Do 5 turns to each side, alternating or one side at a time.',
      ],
      breathing: 'Breathe out as you open and breathe in as you close.',
      mistakes: [
        'Turning the hips and knees with the arm.',
        'Swinging the arm back with momentum.',
        'Arching the lower back as the arm opens.',
        'Letting the open arm drop far below shoulder height.',
      ],
    },
    ru: {
      name: 'Открытая книга стоя',
      aliases: ['Раскрытие книги стоя', 'Ротация грудного отдела стоя', 'Разворот корпуса с отведением руки'],
      short: 'Руки вытянуты вперёд: отведите одну руку назад, разворачивая за ней грудь, — по 5 раз в каждую сторону.',
      setup:
        'Встаньте, стопы на ширине таза, колени слегка согнуты. Вытяните обе руки перед собой на уровне плеч, ладони вместе.',
      steps: [
        'Таз и колени всё время смотрят вперёд.',
        'Отведите правую руку в сторону и назад, разворачивая грудь и голову вслед за кистью, будто раскрываете книгу.',
        'Разворачивайтесь, насколько удобно: растяжение ощущается в груди, поворот — в верхней части спины. Задержитесь на 2 секунды.',
        'Медленно верните руку к другой ладони.',
        'Сделайте по 5 поворотов в каждую сторону — поочерёдно или сначала в одну, затем в другую.',
      ],
      breathing: 'Выдох — при раскрытии, вдох — при возвращении.',
      mistakes: [
        'Таз и колени разворачиваются вслед за рукой.',
        'Рука забрасывается назад по инерции.',
        'Поясница прогибается при раскрытии.',
        'Отведённая рука опускается намного ниже уровня плеч.',
      ],
    },
  },
} satisfies CatalogRecord;
