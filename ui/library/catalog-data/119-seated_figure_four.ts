import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'seated_figure_four',
  areas: ['glutes'],
  kinds: ['stretch'],
  equipment: ['furniture'],
  muscles: { view: 'back', type: 'stretch', main: ['glutes', 'abductors'], extra: ['lowerBack'] },
  text: {
    en: {
      name: 'Seated figure-four stretch',
      aliases: ['Chair pigeon stretch', 'Seated piriformis stretch', 'Figure 4 stretch', 'Ankle-over-knee stretch'],
      short: 'Sitting, cross one ankle over the other knee and lean forward for 15 to 20 seconds per side.',
      setup:
        'Sit tall near the front of a stable chair with both feet flat on the floor. Cross your right ankle over your left knee and let the right knee open out to the side, right foot flexed.',
      steps: [
        'Rest your hands lightly on your right shin and knee.',
        'Keeping your back straight, lean forward from the hips until you feel a stretch deep in your right buttock.',
        'Hold for 15 to 20 seconds, letting the hip relax a little more with each breath out.',
        'Sit up slowly, uncross your legs and repeat on the other side.',
      ],
      breathing: 'Breathe slowly and deeply, relaxing into the stretch as you breathe out.',
      mistakes: [
        'Rounding the back and dropping the head instead of leaning from the hips.',
        'Pressing down hard on the raised knee.',
        'Letting the raised foot go floppy so that the ankle bends sideways.',
        'Pushing on through pain in the knee.',
      ],
    },
    ru: {
      name: 'Растяжка «четвёрка» сидя',
      aliases: ['Четвёрка на стуле', 'Растяжка грушевидной мышцы сидя', 'Голубь на стуле', 'Растяжка ягодиц сидя'],
      short: 'Сидя, положите щиколотку на колено другой ноги и наклонитесь вперёд — по 15–20 секунд на сторону.',
      setup:
        'Сядьте прямо ближе к переднему краю устойчивого стула, обе стопы на полу. Положите правую щиколотку на левое колено: правое колено раскрыто в сторону, носок правой стопы на себя.',
      steps: [
        'Руки мягко положите на правую голень и колено.',
        'С прямой спиной наклонитесь вперёд, сгибаясь в тазобедренных суставах, пока не почувствуете растяжение глубоко в правой ягодице.',
        'Задержитесь на 15–20 секунд, с каждым выдохом чуть больше расслабляя ягодицу.',
        'Медленно выпрямитесь, опустите ногу и повторите на другую сторону.',
      ],
      breathing: 'Дышите медленно и глубоко, на выдохе расслабляйтесь в растяжке.',
      mistakes: [
        'Спина округляется и голова опускается, а наклона в тазобедренных суставах нет.',
        'Руки с силой давят на колено.',
        'Стопа расслаблена, голеностоп заваливается вбок.',
        'Растяжка продолжается через боль в колене.',
      ],
    },
  },
} satisfies CatalogRecord;
