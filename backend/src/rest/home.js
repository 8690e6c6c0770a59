'use strict';
// The home page's content: the tips of the day (GET /tips/app, paged) and the recovery
// capsules (GET /capsules, short articles in the articles-category envelope), in the
// language of the request. Both need a signed-in member.
const express = require('express');
const { localeOf } = require('./messages');
const { ok, clampInt, requireAuth, origin } = require('./http');
const { namedKeys } = require('./named_keys');

const TIPS = [
  ['Urges usually fade within 15 to 20 minutes. Wait them out with something that keeps your hands busy.', 'الرغبة تخف عادة خلال 15 إلى 20 دقيقة. انتظرها وأنت تشغل يديك بشيء مفيد.'],
  ['Sleep well: a tired brain gives in more easily.', 'نم جيدا، فالدماغ المتعب يستسلم بسهولة أكبر.'],
  ['Write down what triggered your last urge. Knowing your triggers is half the battle.', 'اكتب ما الذي أثار رغبتك الأخيرة، فمعرفة المحفزات نصف المعركة.'],
  ['Keep your phone out of the bedroom at night.', 'أبق هاتفك خارج غرفة النوم ليلا.'],
  ['A short walk outside can reset your mood in minutes.', 'نزهة قصيرة في الخارج قد تغير مزاجك خلال دقائق.'],
  ['Talk to someone you trust when you feel weak; isolation feeds addiction.', 'تحدث مع شخص تثق به عندما تشعر بالضعف، فالعزلة تغذي الإدمان.'],
  ['Exercise releases the same reward chemicals, in a healthy way.', 'الرياضة تفرز نفس مواد المكافأة في الدماغ لكن بطريقة صحية.'],
  ['Boredom is a common trigger. Plan your free time.', 'الملل من أكثر المحفزات شيوعا، خطط لوقت فراغك.'],
  ['Cold water on your face calms a sudden urge.', 'الماء البارد على الوجه يهدئ الرغبة المفاجئة.'],
  ['A slip is not the end. Learn from it and continue.', 'الزلة ليست النهاية، تعلم منها وتابع.'],
  ['Your brain starts to rewire after about 90 days of abstinence.', 'يبدأ الدماغ بإعادة التشكل بعد نحو 90 يوما من الامتناع.'],
  ['Install a content filter on your devices to make relapse harder.', 'ثبت مرشح محتوى على أجهزتك لتصعب الانتكاس.'],
  ['Set a daily goal that has nothing to do with your addiction.', 'ضع هدفا يوميا لا علاقة له بالإدمان.'],
  ['Gratitude lowers stress: write three good things about your day.', 'الامتنان يخفف التوتر: اكتب ثلاثة أشياء جميلة في يومك.'],
  ['Avoid being alone with a screen late at night.', 'تجنب البقاء وحدك أمام الشاشة في وقت متأخر من الليل.'],
  ['Read your reasons for quitting every morning.', 'اقرأ أسباب إقلاعك كل صباح.'],
  ['Deep breathing for two minutes lowers the urge.', 'التنفس العميق لدقيقتين يخفف الرغبة.'],
  ['Every clean day makes the next one easier.', 'كل يوم نظيف يجعل اليوم التالي أسهل.'],
  ['Replace scrolling with reading a few pages of a book.', 'استبدل التصفح بقراءة بضع صفحات من كتاب.'],
  ['Celebrate small victories; they add up.', 'احتفل بالانتصارات الصغيرة، فهي تتراكم.'],
  ['Stress is a trigger: find a healthy way to release it.', 'التوتر محفز، فابحث عن طريقة صحية لتفريغه.'],
  ['Join your tribe chat when you need support.', 'ادخل محادثة قبيلتك عندما تحتاج إلى الدعم.'],
  ['Eat regular meals; hunger makes self-control harder.', 'تناول وجباتك بانتظام، فالجوع يضعف ضبط النفس.'],
  ['Urges are feelings, not commands.', 'الرغبات مشاعر وليست أوامر.'],
  ['Keep a list of activities for moments of weakness.', 'احتفظ بقائمة أنشطة للحظات الضعف.'],
  ['Honesty with yourself is the first step of recovery.', 'الصدق مع النفس هو أول خطوة في التعافي.'],
  ['Limit social media that shows provocative images.', 'قلل من وسائل التواصل التي تعرض صورا مثيرة.'],
  ['Morning sunlight improves mood and sleep.', 'ضوء الشمس الصباحي يحسن المزاج والنوم.'],
  ['Remember how you felt after your last slip before giving in.', 'تذكر شعورك بعد زلتك الأخيرة قبل أن تستسلم.'],
  ['Recovery is a journey, not a race.', 'التعافي رحلة وليس سباقا.'],
];

const CAPSULES = [
  { id: 501, colour: '#34797D', title: ['The first week', 'الأسبوع الأول'], text: ['What to expect in your first seven days and how to get through them.', 'ماذا تتوقع في أيامك السبعة الأولى وكيف تتجاوزها.'] },
  { id: 502, colour: '#5B5EA6', title: ['Know your triggers', 'اعرف محفزاتك'], text: ['The four most common triggers and a plan for each one.', 'أكثر أربعة محفزات شيوعا وخطة لكل منها.'] },
  { id: 503, colour: '#9B2335', title: ['After a slip', 'بعد الزلة'], text: ['How to get back on track without shame.', 'كيف تعود إلى الطريق دون خجل.'] },
  { id: 504, colour: '#DD4124', title: ['Sleep and recovery', 'النوم والتعافي'], text: ['Why rest matters for self-control.', 'لماذا يهم النوم في ضبط النفس.'] },
  { id: 505, colour: '#009B77', title: ['Healthy habits', 'عادات صحية'], text: ['Small daily habits that keep you strong.', 'عادات يومية صغيرة تبقيك قويا.'] },
];

function say(req, pair) {
  return localeOf(req) === 'en' ? pair[0] : pair[1];
}

function escapeXml(text) {
  return String(text).replace(/[<>&'"]/g, (c) => ({ '<': '&lt;', '>': '&gt;', '&': '&amp;', "'": '&apos;', '"': '&quot;' }[c]));
}

function capsuleSvg(capsule) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300" viewBox="0 0 300 300">`
    + `<rect width="300" height="300" rx="24" fill="${escapeXml(capsule.colour)}"/>`
    + `<rect x="105" y="60" width="90" height="180" rx="45" fill="#FFFFFF" fill-opacity="0.85"/>`
    + `<rect x="105" y="150" width="90" height="90" rx="0" fill="#FFFFFF" fill-opacity="0.45"/>`
    + '</svg>';
}

function capsuleJson(req, capsule) {
  return {
    id: capsule.id,
    pinned: false,
    image: `${origin(req)}/static/capsules/${capsule.id}.svg`,
    image_extension: 'svg',
    category_id: '50',
    title: say(req, capsule.title),
    description: say(req, capsule.text),
    views: 120 + capsule.id % 100,
    likes_count: 10 + capsule.id % 7,
    is_liked: false,
    published_at: '2024-05-01',
    keywords: [],
    publisher: 'Tamsel',
    translator: null,
    writer: 'Tamsel',
    content: `<p>${escapeXml(say(req, capsule.text))}</p>`,
    is_read: false,
  };
}

const CAPSULE_ASSET_KEYS = {
  'GET /capsules/:id.svg': {},
};

function capsuleAssets() {
  const router = express.Router();
  namedKeys(router, CAPSULE_ASSET_KEYS);
  router.get('/capsules/:id.svg', (req, res) => {
    const capsule = CAPSULES.find((c) => String(c.id) === req.params.id);
    if (!capsule) return res.status(404).end();
    return res.type('image/svg+xml').send(capsuleSvg(capsule));
  });
  return router;
}

// One page of a list; per_page may go up to 100 (the application asks for 100 tips).
function page(list, pageValue, perPageValue, fallbackSize) {
  const size = clampInt(perPageValue, 1, 100, fallbackSize);
  const totalItems = list.length;
  const totalPages = Math.max(1, Math.ceil(totalItems / size));
  const current = clampInt(pageValue, 1, Number.MAX_SAFE_INTEGER, 1);
  return {
    items: list.slice((current - 1) * size, current * size),
    paginate: { hasMore: current < totalPages, current, total: totalPages, total_items: totalItems },
  };
}

const HOME_KEYS = {
  'GET /tips/app': { query: ['page', 'per_page'] },
  'GET /capsules': {},
};

function homeRoutes(store) {
  const router = express.Router();
  namedKeys(router, HOME_KEYS);

  router.get('/tips/app', requireAuth(store), (req, res) => {
    const tips = TIPS.map((pair, i) => ({ id: i + 1, description: say(req, pair) }));
    return ok(res, 'Success', page(tips, req.query.page, req.query.per_page, 10));
  });

  router.get('/capsules', requireAuth(store), (req, res) => {
    const capsules = CAPSULES.map((c) => capsuleJson(req, c));
    return ok(res, 'Success', page(capsules, req.query.page, req.query.per_page, 20));
  });

  return router;
}

module.exports = { homeRoutes, capsuleAssets, TIPS, CAPSULES };
