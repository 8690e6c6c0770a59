'use strict';
// The promises ("stories" on the wire): the approved feed (pinned first, then newest), the
// most liked, each member's own, the saved ones and one hashtag's; likes and bookmarks; the
// posting cool-down and rules; and the moderators' queue of pending promises by gender.
const express = require('express');
const { localeOf } = require('./messages');
const { ok, fail, invalid, paginate, requireAuth } = require('./http');
const { namedKeys } = require('./named_keys');

const CONTENT_MAX = 2000;
const PER_PAGE = 10;

function say(req, en, ar) {
  return localeOf(req) === 'en' ? en : ar;
}

function can(user, right) {
  const block = user.permissions && user.permissions['community.story'];
  return Boolean(block && block[right]);
}

function author(store, promise) {
  const user = store.userById(promise.author_id);
  const name = user ? (user.name || user.first_name) : promise.author_name;
  return {
    is_admin: user ? user.is_admin : false,
    last_shield_shown: user && user.tracker ? user.tracker.last_shield_shown : 1,
    is_badged: user ? user.is_badged : false,
    badge_name: user ? user.badge_name : null,
    id: promise.author_id,
    name,
    first_name: name,
    last_name: '',
    avatar: user ? user.avatar : 1,
    gender: promise.author_gender,
    picture: user ? user.picture : null,
  };
}

function hashtagCount(store, id) {
  return store.promises.filter((p) => p.status === 'approved' && p.hashtags.includes(id)).length;
}

function wireHashtag(store, h) {
  return { id: h.id, hashtag: h.hashtag, promises_num: hashtagCount(store, h.id) };
}

// A promise as a viewer sees it. An anonymous one carries no trace of its author: not even
// to its author or to moderators, whose cards show "Anonymous" too.
function wire(store, promise, viewer) {
  return {
    id: promise.id,
    content: promise.content,
    likes_count: promise.liked_by.length,
    liked: promise.liked_by.includes(viewer.id),
    is_owner: promise.author_id === viewer.id,
    bookmarked: promise.bookmarked_by.includes(viewer.id),
    anonymous: promise.anonymous,
    created_at: promise.created_at,
    pinned: promise.pinned,
    synced: 1,
    user: promise.anonymous ? { gender: promise.author_gender } : author(store, promise),
    hashtags: promise.hashtags.map((id) => store.hashtags.find((h) => h.id === id)).filter(Boolean)
      .map((h) => wireHashtag(store, h)),
  };
}

function newestFirst(a, b) {
  return Date.parse(b.created_at) - Date.parse(a.created_at) || b.id - a.id;
}

function cooldown(store, user, now = Date.now()) {
  const last = store.promiseLastPublish[user.id];
  if (!last) return { last_publish: null, next_publish: null, remaining_days: null, remaining_hours: null, remaining_minutes: null, remaining_seconds: null };
  const next = Date.parse(last) + store.promiseCooldownMs;
  const left = Math.max(0, Math.floor((next - now) / 1000));
  return {
    last_publish: last,
    next_publish: new Date(next).toISOString(),
    remaining_days: String(Math.floor(left / 86400)),
    remaining_hours: String(Math.floor(left / 3600) % 24),
    remaining_minutes: String(Math.floor(left / 60) % 60),
    remaining_seconds: String(left % 60),
  };
}

const PROMISE_KEYS = {
  'GET /stories': { query: ['page', 'type', 'hashtags', 'gender'] },
  'GET /stories/instructions': {},
  'GET /hashtags': {},
  'GET /story-remaining-time': {},
  'POST /stories': { body: ['content', 'anonymous', 'hashtags'] },
  'POST /stories/:id/like': {},
  'POST /stories/:id/bookmark': {},
  'POST /stories/pin-posts': { body: ['posts_ids'] },
  'POST /stories/unpin-posts': { body: ['posts_ids'] },
  'POST /stories/:id/approve': {},
  'POST /stories/:id/reject': {},
};

function promiseRoutes(store) {
  const router = express.Router();
  namedKeys(router, PROMISE_KEYS);
  const auth = requireAuth(store);

  const notFound = (req, res) => fail(res, 404, say(req, 'The promise was not found', 'البشرية غير موجودة'));
  const approved = (req) => store.promises.find((p) => String(p.id) === req.params.id && p.status === 'approved');
  const forbidden = (req, res) => fail(res, 403, say(req, 'You do not have permission to do this', 'ليس لديك صلاحية للقيام بهذا'));

  router.get('/stories', auth, (req, res) => {
    const type = req.query.type || 'default';
    const me = req.user;
    let list;
    if (type === 'pending') {
      if (!can(me, 'approve') && !can(me, 'reject') && !can(me, 'view')) return forbidden(req, res);
      const gender = req.query.gender;
      list = store.promises.filter((p) => p.status === 'pending' && (!gender || p.author_gender === gender)).sort(newestFirst);
    } else if (type === 'top-liked') {
      list = store.promises.filter((p) => p.status === 'approved')
        .sort((a, b) => b.liked_by.length - a.liked_by.length || newestFirst(a, b));
    } else if (type === 'mine') {
      list = store.promises.filter((p) => p.author_id === me.id && p.status === 'approved').sort(newestFirst);
    } else if (type === 'bookmarked') {
      list = store.promises.filter((p) => p.status === 'approved' && p.bookmarked_by.includes(me.id)).sort(newestFirst);
    } else {
      let tags = req.query['hashtags[]'] ?? req.query.hashtags;
      if (tags !== undefined && !Array.isArray(tags)) tags = [tags];
      const wanted = (tags || []).map(Number);
      list = store.promises
        .filter((p) => p.status === 'approved' && (wanted.length === 0 || p.hashtags.some((h) => wanted.includes(h))))
        .sort((a, b) => Number(b.pinned) - Number(a.pinned) || newestFirst(a, b));
    }
    const page = paginate(list, req.query.page, PER_PAGE);
    const data = { items: page.items.map((p) => wire(store, p, me)), paginate: page.paginate };
    if (type === 'default' && (req.query['hashtags[]'] ?? req.query.hashtags) !== undefined) data.hashtag_counts = list.length;
    return ok(res, 'ok', data);
  });

  router.get('/stories/instructions', auth, (req, res) => ok(res, 'ok', store.promiseRules));

  router.get('/hashtags', auth, (req, res) => ok(res, 'ok', store.hashtags.map((h) => wireHashtag(store, h))));

  router.get('/story-remaining-time', auth, (req, res) => ok(res, 'ok', cooldown(store, req.user)));

  router.post('/stories', auth, (req, res) => {
    const { content, anonymous, hashtags } = req.body || {};
    if (typeof content !== 'string' || content.length === 0) {
      return invalid(req, res, { content: say(req, 'The promise text is required.', 'نص البشرية مطلوب') });
    }
    if (content.length > CONTENT_MAX) {
      return invalid(req, res, { content: say(req, `The promise may not be longer than ${CONTENT_MAX} characters.`, `البشرية يجب ألا تتجاوز ${CONTENT_MAX} حرف`) });
    }
    if (!req.user.can_send_story) return fail(res, 403, say(req, 'Posting is closed for now', 'الإرسال مغلق حاليا'));
    const wait = cooldown(store, req.user);
    if (wait.next_publish && Date.parse(wait.next_publish) > Date.now()) {
      return fail(res, 422, say(req, 'You can add a new promise after the waiting time ends', 'يمكنك إضافة بشرية جديدة بعد انتهاء وقت الانتظار'));
    }
    const tags = Array.isArray(hashtags) ? hashtags.map(Number).filter((id) => store.hashtags.some((h) => h.id === id)).slice(0, 1) : [];
    store.nextPromiseId += 1;
    const now = new Date().toISOString();
    store.promises.push({
      id: store.nextPromiseId,
      author_id: req.user.id,
      author_name: null,
      author_gender: req.user.gender,
      content,
      anonymous: anonymous === true,
      hashtags: tags,
      liked_by: [],
      bookmarked_by: [],
      pinned: false,
      status: 'pending',
      created_at: now,
    });
    store.promiseLastPublish[req.user.id] = now;
    return ok(res, say(req, 'Your promise was sent for review', 'تم ارسال البشرية للمراجعة'));
  });

  router.post('/stories/:id/like', auth, (req, res) => {
    const promise = approved(req);
    if (!promise) return notFound(req, res);
    const at = promise.liked_by.indexOf(req.user.id);
    if (at >= 0) promise.liked_by.splice(at, 1);
    else promise.liked_by.push(req.user.id);
    return ok(res, 'ok', wire(store, promise, req.user));
  });

  router.post('/stories/:id/bookmark', auth, (req, res) => {
    const promise = approved(req);
    if (!promise) return notFound(req, res);
    const at = promise.bookmarked_by.indexOf(req.user.id);
    if (at >= 0) promise.bookmarked_by.splice(at, 1);
    else promise.bookmarked_by.push(req.user.id);
    const saved = at < 0;
    return ok(res, saved ? say(req, 'Saved', 'تم الحفظ') : say(req, 'Removed from saved', 'تمت الإزالة من المحفوظات'),
      wire(store, promise, req.user));
  });

  const pinning = (pinned) => (req, res) => {
    if (!req.user.is_admin) return forbidden(req, res);
    const ids = Array.isArray((req.body || {}).posts_ids) ? req.body.posts_ids.map(Number) : [];
    const found = store.promises.filter((p) => ids.includes(p.id) && p.status === 'approved');
    if (found.length === 0) return notFound(req, res);
    for (const p of found) p.pinned = pinned;
    return ok(res, pinned ? say(req, 'Pinned', 'تم التثبيت') : say(req, 'Unpinned', 'تم إلغاء التثبيت'));
  };
  router.post('/stories/pin-posts', auth, pinning(true));
  router.post('/stories/unpin-posts', auth, pinning(false));

  const decide = (right, status, en, ar) => (req, res) => {
    if (!can(req.user, right)) return forbidden(req, res);
    const promise = store.promises.find((p) => String(p.id) === req.params.id && p.status === 'pending');
    if (!promise) return notFound(req, res);
    promise.status = status;
    if (store.pending && store.pending.stories > 0) store.pending.stories -= 1;
    return ok(res, say(req, en, ar));
  };
  router.post('/stories/:id/approve', auth, decide('approve', 'approved', 'The promise was accepted', 'تم قبول البشرية'));
  router.post('/stories/:id/reject', auth, decide('reject', 'rejected', 'The promise was rejected', 'تم رفض البشرية'));

  return router;
}

module.exports = { promiseRoutes };
