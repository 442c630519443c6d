import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'torso_twists',
  areas: ['back'],
  kinds: ['warmup'],
  equipment: ['none'],
  muscles: { view: 'back', type: 'mobility', extra: ['lowerBack'], joints: ['spine'] },
  text: {
    en: {
      name: 'Standing torso twists',
      aliases: ['Torso rotations', 'Trunk twists', 'Standing trunk rotations'],
      short: 'Turn your upper body gently from side to side while your hips keep facing forward.',
      setup:
        'Stand with your feet a little wider than hip-width apart and your knees soft. Bend your elbows and hold your hands loosely in front of your chest.',
      steps: [
        'Stand tall and keep your hips and knees facing forward throughout.',
        'Turn your chest and shoulders to the right as far as is comfortable, letting your eyes follow.',
        'Come back through the centre and turn to the left in the same way.',
        'Keep the movement smooth and controlled, turning a little further as you warm up. Do 10 turns to each side.',
      ],
      breathing: 'Breathe out as you turn and breathe in as you come back to the centre.',
      mistakes: [
        'Swinging the body round with momentum instead of turning under control.',
        'Letting the hips and knees turn with the upper body.',
        'Slumping or rounding the back while turning.',
        'Forcing the turn beyond a comfortable range.',
      ],
    },
    ru: {
      name: 'Повороты корпуса стоя',
      aliases: ['Повороты туловища', 'Вращение корпусом', 'Скручивания корпуса стоя'],
      short: 'Плавно поворачивайте корпус из стороны в сторону, а таз держите неподвижно, лицом вперёд.',
      setup:
        'Встаньте, стопы чуть шире таза, колени слегка согнуты. Согните руки в локтях и свободно держите кисти перед грудью.',
      steps: [
        'Выпрямитесь. Таз и колени всё время смотрят вперёд.',
        'Поверните грудь и плечи вправо, насколько удобно; взгляд следует за движением.',
        'Вернитесь через центр и так же повернитесь влево.',
        'Двигайтесь плавно и под контролем, с каждым разом чуть увеличивая амплитуду. Сделайте по 10 поворотов в каждую сторону.',
      ],
      breathing: 'Выдох — на повороте, вдох — при возвращении в центр.',
      mistakes: [
        'Корпус раскручивается по инерции, а не поворачивается под контролем.',
        'Таз и колени разворачиваются вслед за корпусом.',
        'Спина сутулится или округляется при повороте.',
        'Поворот доводится через силу, дальше удобной амплитуды.',
      ],
    },
  },
} satisfies CatalogRecord;
