'use strict';
// The recovery guide: one curated list of videos hosted by the online video service, each
// liked or unliked per user. The like call's path has two slashes before "like", as the
// application sends it.
const express = require('express');
const { localeOf } = require('./messages');
const { ok, fail, requireAuth } = require('./http');
const { namedKeys } = require('./named_keys');

const GUIDE_CATEGORY = { id: 900, title: ['Recovery Guide', 'دليل التعافي'] };

// id, video id, title (English, Arabic), views, likes from people outside this back end.
const GUIDE_VIDEOS = [
  { id: 901, youtube: 'tmsl0rg01aQ', title: ['How addiction rewires the brain', 'كيف يعيد الإدمان تشكيل الدماغ'], views: 18240, likes: 1210 },
  { id: 902, youtube: 'tmsl0rg02bR', title: ['The first 14 days: what to expect', 'أول ١٤ يومًا: ماذا تتوقع؟'], views: 15310, likes: 984 },
  { id: 903, youtube: 'tmsl0rg03cS', title: ['Urges come in waves: ride them out', 'الرغبة موجة تعلو ثم تهدأ: كيف تعبرها'], views: 12002, likes: 875 },
  { id: 904, youtube: 'tmsl0rg04dT', title: ['Triggers: know them, plan for them', 'المحفزات: اعرفها وخطط لها'], views: 9877, likes: 640 },
  { id: 905, youtube: 'tmsl0rg05eU', title: ['After a slip: start again without shame', 'بعد الانتكاسة: ابدأ من جديد دون جلد للذات'], views: 14520, likes: 1102 },
  { id: 906, youtube: 'tmsl0rg06fV', title: ['Sleep, sport and recovery', 'النوم والرياضة ودورهما في التعافي'], views: 7431, likes: 402 },
  { id: 907, youtube: 'tmsl0rg07gW', title: ['Loneliness and boredom: the hidden fuel', 'الوحدة والفراغ: الوقود الخفي للإدمان'], views: 8864, likes: 577 },
  { id: 908, youtube: 'tmsl0rg08hX', title: ['Building a day that protects you', 'كيف تبني يومًا يحميك'], views: 6650, likes: 389 },
  { id: 909, youtube: 'tmsl0rg09iY', title: ['Talking to someone you trust', 'الحديث مع شخص تثق به'], views: 5902, likes: 351 },
  { id: 910, youtube: 'tmsl0rg10jZ', title: ['Ninety days and beyond', 'تسعون يومًا وما بعدها'], views: 11093, likes: 790 },
];

// Seed accounts start with a few likes so that both hearts show.
const SEEDED_LIKES = { 'member@tamsel.test': [902, 905] };

function pick(req, pair) {
  return localeOf(req) === 'en' ? pair[0] : pair[1];
}

function likesOf(user) {
  if (!Array.isArray(user.liked_videos)) user.liked_videos = [...(SEEDED_LIKES[user.email] || [])];
  return user.liked_videos;
}

function likesCount(store, video) {
  return video.likes + store.users.filter((u) => likesOf(u).includes(video.id)).length;
}

function videoJson(req, store, video) {
  return {
    id: video.id,
    link: `https://www.youtube.com/watch?v=${video.youtube}`,
    youtube_id: video.youtube,
    title: pick(req, video.title),
    views: video.views,
    likes_count: likesCount(store, video),
    is_liked: likesOf(req.user).includes(video.id),
    is_watched: false,
  };
}

const GUIDE_KEYS = {
  'GET /recovery_guide': {},
  'POST /videos/:id//like': {},
};

function recoveryGuideRoutes(store) {
  const router = express.Router();
  namedKeys(router, GUIDE_KEYS);
  const auth = requireAuth(store);

  router.get('/recovery_guide', auth, (req, res) => {
    const items = GUIDE_VIDEOS.map((v) => videoJson(req, store, v));
    return ok(res, pick(req, ['Recovery Guide', 'دليل التعافي']), {
      paginate: { hasMore: false, current: 1, total: 1, total_items: items.length },
      category: { id: GUIDE_CATEGORY.id, title: pick(req, GUIDE_CATEGORY.title), image: null, image_extension: null },
      items,
    });
  });

  // The same call likes and unlikes.
  router.post('/videos/:id//like', auth, (req, res) => {
    const video = GUIDE_VIDEOS.find((v) => String(v.id) === req.params.id);
    if (!video) return fail(res, 404, pick(req, ['The video was not found', 'الفيديو غير موجود']));
    const likes = likesOf(req.user);
    const at = likes.indexOf(video.id);
    if (at >= 0) likes.splice(at, 1);
    else likes.push(video.id);
    const liked = at < 0;
    return ok(res, pick(req, liked ? ['Added to your favourites', 'تمت الإضافة إلى المفضلة']
      : ['Removed from your favourites', 'تمت الإزالة من المفضلة']), { is_liked: liked, likes_count: likesCount(store, video) });
  });

  return router;
}

module.exports = { recoveryGuideRoutes, GUIDE_VIDEOS };
