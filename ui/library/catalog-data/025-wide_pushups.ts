import type { CatalogRecord } from '../catalog-types';

export default {
  id: 'wide_pushups',
  areas: ['chest'],
  kinds: ['gymnastics'],
  equipment: ['none'],
  muscles: { view: 'front', main: ['chest'], extra: ['delts', 'serratus'] },
  text: {
    en: {
      name: 'Wide push-ups',
      aliases: ['Wide-grip push-ups', 'Wide-arm push-ups', 'Wide press-ups'],
      short: 'Do push-ups with your hands set wide, lowering your chest between them; 8 to 12 times.',
      setup:
        'Place your hands on the floor about one and a half shoulder-widths apart, fingers forward or turned slightly out, and step back into a high plank with your body straight from head to heels. At a desk, do desk push-ups with your hands set wide.',
      steps: [
        'Brace your abs and glutes and keep your neck long.',
        'Bend your elbows out at about 60 degrees from your sides and lower your chest between your hands.',
        'Go down only as far as your shoulders stay comfortable, to a few centimetres above the floor at most.',
        'Push back up to straight arms, pressing the floor away so that your shoulder blades spread at the top.',
        'Do 8 to 12 push-ups, or do them on your knees to make them easier. Stop on pain at the front of the shoulder.',
      ],
      breathing: 'Breathe in as you lower and breathe out as you push up.',
      mistakes: [
        'Setting the hands so wide that the shoulders hurt at the bottom.',
        'Letting the hips sag.',
        'Dropping lower than the shoulders allow.',
        'Letting the shoulders creep up towards the ears.',
      ],
    },
    ru: {
      name: 'Отжимания с широкой постановкой рук',
      aliases: ['Широкие отжимания', 'Отжимания широким хватом'],
      short: 'Отжимайтесь, поставив ладони широко и опуская грудь между ними, — 8–12 раз.',
      setup:
        'Поставьте ладони на пол примерно в полтора раза шире плеч, пальцы вперёд или слегка наружу, и отступите назад в упор лёжа; тело прямое от головы до пяток. У стола делайте отжимания от стола, широко поставив ладони.',
      steps: [
        'Напрягите пресс и ягодицы, шея вытянута.',
        'Согните руки, локти расходятся под углом около 60° к корпусу, и опустите грудь между ладонями.',
        'Опускайтесь лишь до тех пор, пока плечам комфортно, — не ниже нескольких сантиметров от пола.',
        'Выпрямите руки, отталкивая пол, чтобы наверху лопатки разошлись.',
        'Сделайте 8–12 отжиманий; облегчённый вариант — с колен. При боли в передней части плеча остановитесь.',
      ],
      breathing: 'Вдох — при опускании, выдох — при подъёме.',
      mistakes: [
        'Руки поставлены так широко, что внизу болят плечи.',
        'Таз провисает.',
        'Опускание ниже, чем позволяют плечи.',
        'Плечи поднимаются к ушам.',
      ],
    },
  },
} satisfies CatalogRecord;
