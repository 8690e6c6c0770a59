'use strict';
// The notifications inbox on the older API base (/api), ten to a page, newest first.
const express = require('express');
const { t } = require('./messages');
const { ok, fail, paginate, requireAuth } = require('./http');

function wire(n) {
  return {
    id: n.id,
    type: n.type,
    subtype: n.subtype,
    title: n.title,
    read: n.read,
    data: n.data,
    created_at: n.created_at,
  };
}

function notificationRoutes(store) {
  const router = express.Router();
  const auth = requireAuth(store);

  router.get('/user/notifications', auth, (req, res) => {
    const own = store.notifications
      .filter((n) => n.user_id === req.user.id)
      .sort((a, b) => Date.parse(b.created_at) - Date.parse(a.created_at))
      .map(wire);
    return ok(res, t(req, 'ok'), paginate(own, req.query.page, req.query.per_page || 10));
  });

  router.get('/user/notifications/:id', auth, (req, res) => {
    const item = store.notifications.find((n) => String(n.id) === req.params.id && n.user_id === req.user.id);
    if (!item) return fail(res, 404, t(req, 'notFound'));
    item.read = true;
    return ok(res, t(req, 'ok'), wire(item));
  });

  return router;
}

module.exports = { notificationRoutes };
