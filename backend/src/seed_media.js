'use strict';
// Seed of the media section: recorded audio sessions in categories and video playlists, in
// English and Arabic ([English, Arabic] pairs), with the likes and "watched" marks the seed
// member starts with. The audio files are made by rest/media.js (short WAV tones).

const SESSION_CATEGORIES = [
  {
    id: 1,
    title: ['Calm in the moment', 'الهدوء في لحظة الرغبة'],
    description: ['Short guided breathing for when an urge rises.', 'تمارين تنفس قصيرة موجهة لحظة اشتداد الرغبة.'],
    sessions: [
      [101, 'Four-second breathing', 'التنفس على أربع ثوانٍ', 'Slow your breath and let the wave pass.', 'أبطئ أنفاسك ودع الموجة تمر.'],
      [102, 'Body scan in three minutes', 'مسح الجسد في ثلاث دقائق', 'Notice the tension and release it.', 'لاحظ التوتر في جسدك وحرره.'],
      [103, 'Naming the urge', 'سمِّ الرغبة باسمها', 'Say what you feel without obeying it.', 'قل ما تشعر به دون أن تطيعه.'],
      [104, 'Cold water reset', 'إعادة الضبط بالماء البارد', 'A quick reset for the nervous system.', 'إعادة ضبط سريعة للجهاز العصبي.'],
      [105, 'The ten-minute rule', 'قاعدة الدقائق العشر', 'Wait ten minutes before any decision.', 'انتظر عشر دقائق قبل أي قرار.'],
      [106, 'Grounding with five senses', 'التأريض بالحواس الخمس', 'Come back to the room you are in.', 'عد إلى المكان الذي أنت فيه.'],
    ],
  },
  {
    id: 2,
    title: ['Sleep and night time', 'النوم وساعات الليل'],
    description: ['Evening sessions for the hardest hours.', 'جلسات مسائية لأصعب الساعات.'],
    sessions: [
      [201, 'Putting the phone away', 'ضع الهاتف بعيدًا', 'A ritual to end the day.', 'طقس بسيط لإنهاء اليوم.'],
      [202, 'Letting the day go', 'اترك اليوم يمضي', 'Review the day with kindness.', 'راجع يومك بلطف.'],
      [203, 'Falling asleep without screens', 'النوم بلا شاشات', 'Rest your eyes and your mind.', 'أرح عينيك وعقلك.'],
      [204, 'When you wake at night', 'حين تستيقظ ليلًا', 'What to do in the small hours.', 'ماذا تفعل في ساعات الفجر الأولى.'],
    ],
  },
  {
    id: 3,
    title: ['Starting again', 'البداية من جديد'],
    description: ['After a slip: kindness, then a plan.', 'بعد الانتكاسة: رفق بالنفس ثم خطة.'],
    sessions: [
      [301, 'Shame is not a plan', 'جلد الذات ليس خطة', 'Turn guilt into the next step.', 'حوّل الشعور بالذنب إلى خطوة تالية.'],
      [302, 'What did the slip teach?', 'ماذا علمتك الانتكاسة؟', 'Find the trigger behind it.', 'ابحث عن المحفز الذي سبقها.'],
      [303, 'Your first clean day', 'يومك النظيف الأول', 'Small wins count.', 'الانتصارات الصغيرة تُحسب.'],
    ],
  },
];

const VIDEO_PLAYLISTS = [
  {
    id: 11,
    title: ['Understanding addiction', 'فهم الإدمان'],
    description: ['How the habit forms, and how it breaks.', 'كيف تتكون العادة وكيف تنكسر.'],
    videos: [
      [1101, 'tmslv1101aa', 'The reward circuit explained', 'شرح دائرة المكافأة في الدماغ'],
      [1102, 'tmslv1102bb', 'Why willpower is not enough', 'لماذا لا تكفي قوة الإرادة وحدها'],
      [1103, 'tmslv1103cc', 'Dopamine and novelty', 'الدوبامين والبحث عن الجديد'],
      [1104, 'tmslv1104dd', 'Habits have a cue, a routine, a reward', 'للعادة إشارة وروتين ومكافأة'],
      [1105, 'tmslv1105ee', 'The brain heals: neuroplasticity', 'الدماغ يتعافى: المرونة العصبية'],
      [1106, 'tmslv1106ff', 'Myths about recovery', 'خرافات شائعة عن التعافي'],
    ],
  },
  {
    id: 12,
    title: ['Daily practice', 'ممارسات يومية'],
    description: ['Habits that protect your day.', 'عادات تحمي يومك.'],
    videos: [
      [1201, 'tmslv1201gg', 'A morning routine that holds', 'روتين صباحي ثابت'],
      [1202, 'tmslv1202hh', 'Sport as a release', 'الرياضة متنفس صحي'],
      [1203, 'tmslv1203ii', 'Filling empty hours', 'كيف تملأ أوقات الفراغ'],
      [1204, 'tmslv1204jj', 'Journaling for five minutes', 'التدوين لخمس دقائق'],
      [1205, 'tmslv1205kk', 'Friends who hold you up', 'أصدقاء يسندونك'],
    ],
  },
  {
    id: 13,
    title: ['Family and relationships', 'الأسرة والعلاقات'],
    description: ['Talking, trust and rebuilding.', 'الحوار والثقة وإعادة البناء.'],
    videos: [
      [1301, 'tmslv1301ll', 'Telling someone you trust', 'أن تخبر شخصًا تثق به'],
      [1302, 'tmslv1302mm', 'Rebuilding trust with a spouse', 'إعادة بناء الثقة مع الزوج أو الزوجة'],
      [1303, 'tmslv1303nn', 'Talking to your children about screens', 'الحديث مع الأبناء عن الشاشات'],
    ],
  },
  {
    id: 14,
    title: ['Faith and meaning', 'الإيمان والمعنى'],
    description: ['Purpose as a source of strength.', 'المعنى مصدر للقوة.'],
    videos: [
      [1401, 'tmslv1401oo', 'Prayer as an anchor', 'الصلاة مرساة لليوم'],
      [1402, 'tmslv1402pp', 'Fasting and self-control', 'الصيام وضبط النفس'],
    ],
  },
];

// The seed member starts with a few likes and watched marks, so both forms of each row show.
const MEDIA_STATE = {
  'member@tamsel.test': { likedSessions: [102, 201], watchedSessions: [101], likedVideos: [1102, 1201], watchedVideos: [1101] },
};

function buildMedia() {
  return {
    sessionCategories: SESSION_CATEGORIES.map((c) => ({
      ...c,
      sessions: c.sessions.map(([id, en, ar, dEn, dAr], i) => ({
        id, title: [en, ar], description: [dEn, dAr], tone: i % 4,
      })),
    })),
    playlists: VIDEO_PLAYLISTS.map((p) => ({
      ...p,
      videos: p.videos.map(([id, youtube, en, ar]) => ({ id, youtube, title: [en, ar] })),
    })),
    state: JSON.parse(JSON.stringify(MEDIA_STATE)),
  };
}

module.exports = { buildMedia, VIDEO_PLAYLISTS };
