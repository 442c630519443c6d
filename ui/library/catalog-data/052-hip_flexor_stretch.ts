import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'hip_flexor_stretch',
  areas: ['core'],
  kinds: ['stretch'],
  equipment: ['none'],
  muscles: { view: 'front', type: 'stretch', main: ['hips'], extra: ['quads'] },
  text: {
    en: {
      name: 'Kneeling hip flexor stretch',
      aliases: ['Half-kneeling hip flexor stretch', 'Kneeling lunge stretch', 'Kneeling psoas stretch'],
      short:
        'Kneel on one knee, tuck your pelvis under and shift forward to stretch the hip; 15 to 20 seconds per side.',
      setup:
        'Kneel on your right knee on a mat or folded towel, left foot flat on the floor in front, both knees bent at about a right angle. Keep your torso upright, hands on your hips or on your front thigh. At a desk, do the standing hip flexor stretch instead.',
      steps: [
        'Tuck your tailbone under and gently squeeze your right buttock, so that your lower back flattens.',
        'Keeping your torso upright, shift your hips slowly forward until you feel a stretch at the front of your right hip.',
        'Keep the front knee over the ankle and hold for 15 to 20 seconds.',
        'For a deeper stretch, raise your right arm overhead and lean slightly to the left.',
        'Come back, switch legs and stretch the other side the same way.',
      ],
      breathing: 'Breathe slowly into your belly while you hold; with each breath out, let the hip sink a little more.',
      mistakes: [
        'Arching the lower back instead of tucking the pelvis under.',
        'Leaning the upper body forward, which takes the stretch out of the hip.',
        'Lunging so far that the front heel lifts or the front knee takes the load.',
        'Bouncing to go deeper.',
      ],
    },
    ru: {
      name: 'Растяжка сгибателей бедра на колене',
      aliases: [
        'Растяжка в выпаде на колене',
        'Растяжка подвздошно-поясничной мышцы на колене',
        'Растяжка сгибателей бедра в полувыпаде',
      ],
      short: 'Стоя на одном колене, подкрутите таз и подайтесь вперёд — по 15–20 секунд на каждую сторону.',
      setup:
        'Встаньте правым коленом на коврик или сложенное полотенце, левая стопа впереди на полу, оба колена согнуты примерно под прямым углом. Корпус вертикально, руки на поясе или на переднем бедре. У стола вместо этого делайте растяжку сгибателей бедра стоя.',
      steps: [
        'Подкрутите таз, направив копчик вниз, и слегка напрягите правую ягодицу — поясница выпрямится.',
        'Сохраняя корпус вертикальным, медленно подайте таз вперёд, пока не почувствуете растяжение спереди в правом тазобедренном суставе.',
        'Переднее колено над голеностопом. Задержитесь на 15–20 секунд.',
        'Чтобы усилить растяжку, поднимите правую руку вверх и слегка наклонитесь влево.',
        'Вернитесь, смените ногу и так же растяните другую сторону.',
      ],
      breathing: 'В растяжке дышите медленно, животом; с каждым выдохом таз понемногу опускается.',
      mistakes: [
        'Поясница прогибается, а таз не подкручивается.',
        'Корпус наклоняется вперёд, и растяжение в бедре пропадает.',
        'Выпад такой глубокий, что передняя пятка отрывается или нагрузка уходит в переднее колено.',
        'Пружинящие движения, чтобы растянуться глубже.',
      ],
    },
  },
} satisfies CatalogRecord;
