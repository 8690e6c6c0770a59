'use strict';
// The administration API: announcements, advertisements (and the users' pop-up), female
// members' verification requests and the moderation of reports. Every administrators' call
// needs the right named beside it in the caller's permissions, else 403.
const express = require('express');
const { ok, fail, paginate, requireAuth, origin, text } = require('./http');
const { localeOf } = require('./messages');
const { namedKeys } = require('./named_keys');

function say(req, english, arabic) {
  return localeOf(req) === 'en' ? english : arabic;
}

function allowed(user, area, right) {
  if (area === 'verification_requests') return Boolean(user.manage_verification_requests);
  return Boolean(user.permissions && user.permissions[area] && user.permissions[area][right]);
}

function needs(area, right) {
  return (req, res, next) => {
    if (!allowed(req.user, area, right)) {
      return fail(res, 403, say(req, 'You do not have the permission to take this action',
        'ليس لديك الصلاحية لأخذ هذا الإجراء'));
    }
    return next();
  };
}

const NOTIFY = ['DB', 'FCM', 'DB,FCM'];
const FREQUENCIES = ['once', 'daily', 'weekly', 'monthly'];
const GENDERS = ['all', 'males', 'females', 'approved_females'];

// The announcement as the administrators' list shows it (without the store's own marks).
function announcementOut(a) {
  const { sent, ...rest } = a;
  return rest;
}

function announcementFrom(body, existing) {
  const b = body || {};
  const scheduled = Number(b.is_scheduled) === 1;
  return {
    ...existing,
    title: text(b.title),
    content: typeof b.content === 'string' ? b.content : null,
    notify_via: NOTIFY.includes(b.notify_via) ? b.notify_via : 'DB',
    select_users: b.select_users === 'one' ? 'one' : 'all',
    selected_user: b.select_users === 'one' ? text(b.email) : null,
    is_scheduled: scheduled,
    frequency: scheduled && FREQUENCIES.includes(b.frequency) ? b.frequency : 'once',
    send_at_date: b.send_at_date ?? null,
    send_at_time: b.send_at_time ?? null,
    recurring_day: b.recurring_day ?? null,
    recurring_weekday: b.recurring_weekday ?? null,
    start_at: b.start_at ?? null,
    end_at: b.end_at ?? null,
    gender: GENDERS.includes(b.gender) ? b.gender : 'all',
    countries: Array.isArray(b.countries) ? b.countries.filter((c) => typeof c === 'string') : [],
    buttons: Array.isArray(b.buttons) ? b.buttons : null,
    created_after: b.created_after ?? null,
    created_before: b.created_before ?? null,
    last_active_after: b.last_active_after ?? null,
    last_active_before: b.last_active_before ?? null,
  };
}

function adOut(ad, user, withSeen) {
  const ar = ad.ad_content.find((c) => c.locale === 'ar') || {};
  const out = {
    id: String(ad.id),
    title: ar.title ?? null,
    content: ar.content ?? null,
    btn: ar.btn ?? null,
    url: ad.url,
    from_date: ad.from_date,
    to_date: ad.to_date,
    from_time: ad.from_time,
    to_time: ad.to_time,
    ad_content: ad.ad_content,
  };
  if (withSeen) out.seen_by_current_user = ad.seen_by.includes(user.id);
  return out;
}

function adFrom(body, existing) {
  const b = body || {};
  const content = Array.isArray(b.content) ? b.content : [];
  const entry = (lang) => {
    const c = content.find((x) => x && x.lang === lang) || {};
    return { locale: lang, title: c.title ?? null, content: c.content ?? null, btn: c.btn ?? null };
  };
  return {
    seen_by: [],
    ...existing,
    url: text(b.url),
    from_date: text(b.from_date),
    to_date: text(b.to_date),
    from_time: text(b.from_time),
    to_time: text(b.to_time),
    ad_content: [entry('ar'), entry('en')],
  };
}

function isCurrent(ad, now = new Date()) {
  const today = now.toISOString().slice(0, 10);
  return ad.from_date <= today && today <= ad.to_date;
}

const ANNOUNCEMENT_BODY = ['title', 'content', 'notify_via', 'select_users', 'email', 'is_scheduled',
  'frequency', 'send_at_time', 'send_at_date', 'recurring_weekday', 'recurring_day', 'start_at',
  'end_at', 'gender', 'countries', 'created_after', 'created_before', 'last_active_after',
  'last_active_before', 'buttons'];
const ADVERTISEMENT_BODY = ['from_date', 'to_date', 'from_time', 'to_time', 'url', 'content'];

const ADMIN_KEYS = {
  'GET /announcement': { query: ['page', 'sent_announcements', 'scheduled'] },
  'GET /announcement/:id': {},
  'POST /announcement/send/:id': {},
  'POST /announcement': { body: ANNOUNCEMENT_BODY },
  'POST /announcement/:id': { body: ANNOUNCEMENT_BODY },
  'GET /ads': { query: ['for_admin'] },
  'GET /ads/:id': {},
  'POST /ads': { body: ADVERTISEMENT_BODY },
  'POST /ads/:id': { body: ADVERTISEMENT_BODY },
  'GET /female-verify-requests': { query: ['page', 'to_revise'] },
  'GET /accept-request/:id': {},
  'GET /decline-request/:id': {},
  'GET /sent-to-revise/:id': {},
  'GET /reports': { query: ['page', 'per_page', 'tribe_reports'] },
  'POST /reports/:id/ignore': {},
  'POST /reports/:id/delete': {},
  'POST /reports/:id/muteUser': {},
  'POST /reports/:id/ban': {},
  'POST /reports/:id/partialBanUser': {},
};

function adminRoutes(store) {
  const router = express.Router();
  namedKeys(router, ADMIN_KEYS);
  const auth = requireAuth(store);

  // ---- announcements ----
  router.get('/announcement', auth, needs('announcement', 'view'), (req, res) => {
    let list = store.announcements.slice().sort((a, b) => b.id - a.id);
    if (req.query.sent_announcements === '1') list = list.filter((a) => a.sent);
    if (req.query.scheduled === '1') list = list.filter((a) => a.is_scheduled);
    const page = paginate(list.map(announcementOut), req.query.page, 10);
    return ok(res, say(req, 'Announcements', 'الإشعارات'), page);
  });
  router.get('/announcement/:id', auth, needs('announcement', 'view'), (req, res) => {
    const a = store.announcements.find((x) => String(x.id) === req.params.id);
    if (!a) return fail(res, 404, say(req, 'The announcement was not found', 'الإشعار غير موجود'));
    return ok(res, '', announcementOut(a));
  });
  router.post('/announcement/send/:id', auth, needs('announcement', 'send'), (req, res) => {
    const a = store.announcements.find((x) => String(x.id) === req.params.id);
    if (!a) return fail(res, 404, say(req, 'The announcement was not found', 'الإشعار غير موجود'));
    a.sent = true;
    return ok(res, say(req, 'The announcement was sent', 'تم إرسال الإشعار'));
  });
  router.post('/announcement', auth, needs('announcement', 'create'), (req, res) => {
    store.nextAnnouncementId += 1;
    const a = announcementFrom(req.body, {
      id: store.nextAnnouncementId, created_at: new Date().toISOString(), targeted_users_count: null, sent: false,
    });
    if (!a.is_scheduled) a.sent = true;
    store.announcements.push(a);
    return ok(res, say(req, 'The announcement was saved', 'تم حفظ الإشعار'));
  });
  router.post('/announcement/:id', auth, needs('announcement', 'edit'), (req, res) => {
    const i = store.announcements.findIndex((x) => String(x.id) === req.params.id);
    if (i < 0) return fail(res, 404, say(req, 'The announcement was not found', 'الإشعار غير موجود'));
    store.announcements[i] = announcementFrom(req.body, store.announcements[i]);
    return ok(res, say(req, 'The announcement was updated', 'تم تحديث الإشعار'));
  });

  // ---- advertisements ----
  router.get('/ads', auth, (req, res) => {
    if (req.query.for_admin === '1') {
      if (!allowed(req.user, 'ads', 'view')) return needs('ads', 'view')(req, res);
      const list = store.advertisements.slice().sort((a, b) => b.id - a.id).map((ad) => adOut(ad, req.user, false));
      return ok(res, say(req, 'Advertisements', 'الإعلانات'), list);
    }
    const list = store.advertisements.filter((ad) => isCurrent(ad)).map((ad) => adOut(ad, req.user, true));
    return ok(res, '', list);
  });
  router.get('/ads/:id', auth, (req, res) => {
    const ad = store.advertisements.find((x) => String(x.id) === req.params.id);
    if (!ad) return fail(res, 404, say(req, 'The advertisement was not found', 'الإعلان غير موجود'));
    if (!ad.seen_by.includes(req.user.id)) ad.seen_by.push(req.user.id);
    return ok(res, '', [adOut(ad, req.user, true)]);
  });
  router.post('/ads', auth, needs('ads', 'create'), (req, res) => {
    store.nextAdvertisementId += 1;
    store.advertisements.push(adFrom(req.body, { id: store.nextAdvertisementId }));
    return ok(res, say(req, 'The advertisement was saved', 'تم حفظ الإعلان'));
  });
  router.post('/ads/:id', auth, needs('ads', 'edit'), (req, res) => {
    const i = store.advertisements.findIndex((x) => String(x.id) === req.params.id);
    if (i < 0) return fail(res, 404, say(req, 'The advertisement was not found', 'الإعلان غير موجود'));
    store.advertisements[i] = adFrom(req.body, store.advertisements[i]);
    return ok(res, say(req, 'The advertisement was updated', 'تم تحديث الإعلان'));
  });

  // ---- verification requests (Laravel-style pages: data.data, current_page, last_page) ----
  router.get('/female-verify-requests', auth, needs('verification_requests', 'manage'), (req, res) => {
    const revise = req.query.to_revise === '1';
    const list = store.verificationRequests
      .filter((r) => (revise ? r.status === 'revise' : r.status === 'pending'))
      .sort((a, b) => b.created_at.localeCompare(a.created_at))
      .map((r) => {
        const u = store.userById(r.user_id) || { name: r.user_name };
        const attachment = r.attachment.startsWith('/') ? origin(req) + r.attachment : r.attachment;
        return {
          id: String(r.id), user_id: String(r.user_id), user_name: u.name || '', user_image: u.picture || '',
          attachment, created_at: r.created_at, to_revise: r.status === 'revise',
        };
      });
    const page = paginate(list, req.query.page, 10);
    return ok(res, '', {
      data: page.items, current_page: page.paginate.current, last_page: page.paginate.total, total: list.length,
    });
  });
  const decide = (status, english, arabic) => (req, res) => {
    const r = store.verificationRequests.find((x) => String(x.id) === req.params.id);
    if (!r) return fail(res, 404, say(req, 'The request was not found', 'الطلب غير موجود'));
    r.status = status;
    const u = store.userById(r.user_id);
    if (u && status !== 'revise') {
      u.has_pending_verification_request = false;
      u.is_female_verified = status === 'accepted';
    }
    return ok(res, say(req, english, arabic));
  };
  const manage = needs('verification_requests', 'manage');
  router.get('/accept-request/:id', auth, manage, decide('accepted', 'The request was accepted', 'تم قبول الطلب'));
  router.get('/decline-request/:id', auth, manage, decide('rejected', 'The request was rejected', 'تم رفض الطلب'));
  router.get('/sent-to-revise/:id', auth, manage, decide('revise', 'The request was set aside', 'تم تعليق الطلب'));

  // ---- reports ----
  router.get('/reports', auth, needs('report', 'view'), (req, res) => {
    const tribe = req.query.tribe_reports === '1';
    const list = store.reports.filter((r) => r.status === 'open' && r.tribe === tribe).map((r) => {
      const { tribe: _t, status: _s, ...out } = r;
      return out;
    });
    return ok(res, '', paginate(list, req.query.page, req.query.per_page || 10));
  });
  const settle = (right, english, arabic) => [auth, needs('report', right), (req, res) => {
    const r = store.reports.find((x) => String(x.id) === req.params.id && x.status === 'open');
    if (!r) return fail(res, 404, say(req, 'The report was not found', 'البلاغ غير موجود'));
    r.status = right;
    store.pending.reports = Math.max(0, store.pending.reports - 1);
    return ok(res, say(req, english, arabic));
  }];
  router.post('/reports/:id/ignore', ...settle('ignore', 'The report was ignored', 'تم تجاهل البلاغ'));
  router.post('/reports/:id/delete', ...settle('delete', 'The content was deleted', 'تم حذف المحتوى'));
  router.post('/reports/:id/muteUser', ...settle('mute', 'The user was muted', 'تم كتم المستخدم'));
  router.post('/reports/:id/ban', ...settle('ban', 'The user was banned', 'تم حظر المستخدم'));
  router.post('/reports/:id/partialBanUser', ...settle('partial-ban', 'The user was partially banned', 'تم حظر المستخدم جزئيا'));

  return router;
}

// The seed's voice recordings of the verification requests.
const ADMIN_ASSET_KEYS = {
  'GET /admin/:name': {},
};

function adminAssets(store) {
  const router = express.Router();
  namedKeys(router, ADMIN_ASSET_KEYS);
  router.get('/admin/:name', (req, res) => {
    const wav = store.adminRecordings && store.adminRecordings.get(req.params.name);
    if (!wav) return res.status(404).end();
    return res.type('audio/wav').send(wav);
  });
  return router;
}

module.exports = { adminRoutes, adminAssets };
