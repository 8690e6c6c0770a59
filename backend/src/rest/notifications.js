'use strict';
// The notifications inbox on the older API base (/api), ten to a page, newest first.
const express = require('express');
const { t, localeOf } = require('./messages');
const { ok, fail, paginate, requireAuth } = require('./http');
const { namedKeys } = require('./named_keys');

// The creation time as the inbox shows it: how long ago, in the request's language.
function ago(iso, req, now = Date.now()) {
  const minutes = Math.max(0, Math.floor((now - Date.parse(iso)) / 60000));
  const english = localeOf(req) === 'en';
  if (minutes < 1) return english ? 'just now' : 'الآن';
  const [count, en, ar] =
    minutes < 60 ? [minutes, 'minutes', ['دقيقة', 'دقيقتين', 'دقائق']]
      : minutes < 24 * 60 ? [Math.floor(minutes / 60), 'hours', ['ساعة', 'ساعتين', 'ساعات']]
        : [Math.floor(minutes / (24 * 60)), 'days', ['يوم', 'يومين', 'أيام']];
  if (english) return `${count} ${count === 1 ? en.slice(0, -1) : en} ago`;
  // Arabic counts: one and two by the noun alone, three to ten with the plural.
  if (count === 1) return `منذ ${ar[0]}`;
  if (count === 2) return `منذ ${ar[1]}`;
  return `منذ ${count} ${count <= 10 ? ar[2] : ar[0]}`;
}

function wire(n, req) {
  return {
    id: n.id,
    type: n.type,
    subtype: n.subtype,
    title: n.title,
    read: n.read,
    data: n.data,
    created_at: ago(n.created_at, req),
  };
}

const NOTIFICATION_KEYS = {
  'GET /user/notifications': { query: ['page', 'per_page'] },
  'GET /user/notifications/:id': {},
};

function notificationRoutes(store) {
  const router = express.Router();
  namedKeys(router, NOTIFICATION_KEYS);
  const auth = requireAuth(store);

  router.get('/user/notifications', auth, (req, res) => {
    const own = store.notifications
      .filter((n) => n.user_id === req.user.id)
      .sort((a, b) => Date.parse(b.created_at) - Date.parse(a.created_at))
      .map((n) => wire(n, req));
    return ok(res, t(req, 'ok'), paginate(own, req.query.page, req.query.per_page || 10));
  });

  router.get('/user/notifications/:id', auth, (req, res) => {
    const item = store.notifications.find((n) => String(n.id) === req.params.id && n.user_id === req.user.id);
    if (!item) return fail(res, 404, t(req, 'notFound'));
    item.read = true;
    return ok(res, t(req, 'ok'), wire(item, req));
  });

  return router;
}

module.exports = { notificationRoutes, ago };
