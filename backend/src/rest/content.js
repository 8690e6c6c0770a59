'use strict';
// Read-only content of the local back end in English and Arabic: onboarding slides, static
// pages, the app manual, frequently asked questions and the help cards. `pick` chooses the
// language of the request.
const { localeOf } = require('./messages');

function pick(req, pair) {
  return localeOf(req) === 'en' ? pair[0] : pair[1];
}

const SLIDES = [
  // Pictures drawn by tools/draw_content_pictures.py, with their captions (which the answer
  // gives as the slide's title too, for a screen reader).
  { id: 1, sort: '1', title: ['Count your clean days. A counter, levels and shields for every step', 'احسب أيامك النظيفة. عداد ومستويات ودروع ترافق كل خطوة'] },
  { id: 2, sort: '2', title: ['Grow with your tribe. A community that walks the road with you', 'تعافَ مع قبيلتك. مجتمع يسير معك في الطريق'] },
  { id: 3, sort: '3', title: ['Win the daily battle. Help at hand whenever the urge comes', 'انتصر في معركتك اليومية. عون قريب كلما اشتدت الرغبة'] },
];

const PAGES = {
  terms: {
    title: ['Terms and Conditions', 'الشروط والأحكام'],
    content: [
      '<h2>Terms and Conditions</h2><p>Tamsel is a recovery companion. By using it you agree to treat other members with respect, to keep what you read in the community private and to post nothing harmful.</p><ul><li>One account per person.</li><li>Moderators may mute or ban accounts that break the forum rules.</li><li>You may delete your account at any time from the settings.</li></ul>',
      '<h2>الشروط والأحكام</h2><p>تامسل رفيقك في رحلة التعافي. باستخدامك التطبيق توافق على احترام الأعضاء والحفاظ على خصوصية ما تقرؤه في المجتمع وعدم نشر أي محتوى ضار.</p><ul><li>حساب واحد لكل شخص.</li><li>يحق للمشرفين كتم أو حظر الحسابات المخالفة لقوانين المنتدى.</li><li>يمكنك حذف حسابك في أي وقت من الإعدادات.</li></ul>',
    ],
  },
  privacy: {
    title: ['Privacy Policy', 'سياسة الخصوصية'],
    content: [
      '<h2>Privacy Policy</h2><p>We keep only what the application needs: your e-mail address, your user name, your counter and what you choose to post. We never sell your data.</p><p>Your diary stays on your device.</p>',
      '<h2>سياسة الخصوصية</h2><p>نحتفظ فقط بما يحتاجه التطبيق: بريدك الإلكتروني واسم المستخدم وعدادك وما تختار نشره. لا نبيع بياناتك أبدا.</p><p>مذكراتك تبقى على جهازك.</p>',
    ],
  },
};

const INSTRUCTIONS = [
  {
    id: 1, icon: 'counter',
    title: ['Starting the counter', 'بدء العداد'],
    content: ['<p>Open the counter page and press <b>Start</b>. Come back every day for the daily follow-up.</p>', '<p>افتح صفحة العداد واضغط <b>ابدأ</b>. عد كل يوم للمتابعة اليومية.</p>'],
  },
  {
    id: 2, icon: 'tribe',
    title: ['Joining a tribe', 'الانضمام لقبيلة'],
    content: ['<p>Find a tribe in the tribes page and send a join request. The leader answers within a day.</p>', '<p>ابحث عن قبيلة في صفحة القبائل وأرسل طلب انضمام، يرد القائد خلال يوم.</p>'],
  },
  {
    id: 3, icon: 'help',
    title: ['When the desire is high', 'عندما تشتد الرغبة'],
    content: ['<p>Open <b>Help!</b> from the home page, roll the roulette and do the tasks at once.</p>', '<p>افتح <b>النجدة</b> من الصفحة الرئيسية، أدر العجلة ونفذ المهام فورا.</p>'],
  },
];

const FAQS = {
  users: [
    { id: 1, question: ['How is a clean day counted?', 'كيف يحسب اليوم النظيف؟'], answer: ['Every full 24 hours since your start counts as one clean day.', 'كل 24 ساعة كاملة منذ بدايتك تحسب يوما نظيفا.'] },
    { id: 2, question: ['Can I reset my counter?', 'هل يمكنني إعادة تعيين العداد؟'], answer: ['Yes, from the counter settings.', 'نعم، من إعدادات العداد.'] },
    { id: 3, question: ['Who sees my diary?', 'من يرى مذكراتي؟'], answer: ['Nobody: the diary stays on your device.', 'لا أحد، المذكرات تبقى على جهازك.'] },
  ],
  guests: [
    { id: 11, question: ['I did not receive the code', 'لم يصلني كود التحقق'], answer: ['Check the spam folder, then ask for a new code after one minute.', 'راجع البريد المهمل ثم اطلب كودا جديدا بعد دقيقة.'] },
    { id: 12, question: ['I forgot my password', 'نسيت كلمة المرور'], answer: ['Use "forgot your password ?" on the login page.', 'استخدم "نسيت كلمة المرور؟" في صفحة الدخول.'] },
  ],
};

const CARDS = [
  { id: 1, title: ['Move now', 'تحرك الآن'], content: ['1. Leave the room.\n2. Do 20 push-ups.\n3. Drink a glass of cold water.', '1. اخرج من الغرفة.\n2. قم بعشرين تمرين ضغط.\n3. اشرب كوب ماء بارد.'] },
  { id: 2, title: ['Call a friend', 'اتصل بصديق'], content: ['1. Put the phone in another room.\n2. Call a friend or family member.\n3. Take a ten-minute walk.', '1. ضع الهاتف في غرفة أخرى.\n2. اتصل بصديق أو قريب.\n3. امش عشر دقائق.'] },
  { id: 3, title: ['Breathe', 'تنفس'], content: ['1. Breathe in for four seconds, out for six, ten times.\n2. Write why you want to recover.\n3. Read one page of a book.', '1. تنفس أربع ثوان وازفر ست ثوان، عشر مرات.\n2. اكتب لماذا تريد التعافي.\n3. اقرأ صفحة من كتاب.'] },
];

module.exports = {
  pick, SLIDES, PAGES, INSTRUCTIONS, FAQS, CARDS,
};
