'use strict';
// Envelopes, guards and small readers shared by the REST modules.
const crypto = require('crypto');
const { t } = require('./messages');

// {success, message, data}: the envelope of every answer.
function ok(res, message, data = null, status = 200) {
  return res.status(status).json({ success: true, message, data });
}

function fail(res, status, message, errors) {
  const body = { success: false, message, data: null };
  if (errors && Object.keys(errors).length > 0) body.errors = errors;
  return res.status(status).json(body);
}

// HTTP 422 with one message per field under `errors`; the first field's text is the message.
function invalid(req, res, errors) {
  const first = Object.values(errors)[0];
  return fail(res, 422, first || t(req, 'invalidData'), errors);
}

// A page of a list: {items, paginate: {hasMore, current, total, total_items}}; `total` is the
// number of pages.
function paginate(list, page, perPage) {
  const size = clampInt(perPage, 1, 50, 10);
  const totalItems = list.length;
  const totalPages = Math.max(1, Math.ceil(totalItems / size));
  const current = clampInt(page, 1, Number.MAX_SAFE_INTEGER, 1);
  const items = list.slice((current - 1) * size, current * size);
  return {
    items,
    paginate: { hasMore: current < totalPages, current, total: totalPages, total_items: totalItems },
  };
}

function clampInt(value, min, max, fallback) {
  const n = Number.parseInt(value, 10);
  if (!Number.isFinite(n)) return fallback;
  return Math.min(max, Math.max(min, n));
}

function safeEqual(a, b) {
  const x = Buffer.from(String(a));
  const y = Buffer.from(String(b));
  return x.length === y.length && crypto.timingSafeEqual(x, y);
}

// Every request must carry X_APP_SECRET equal to the configured secret.
function requireAppSecret(store) {
  return (req, res, next) => {
    const given = req.get('X_APP_SECRET');
    if (given === undefined || !safeEqual(given, store.appSecret)) {
      return fail(res, 401, t(req, 'badSecret'));
    }
    return next();
  };
}

function bearerToken(req) {
  const header = req.get('Authorization') || '';
  const match = /^Bearer\s+(\S+)\s*$/i.exec(header);
  return match ? match[1] : '';
}

// Sets req.user and req.token when the bearer token names a session; the request goes on
// either way.
function optionalAuth(store) {
  return (req, res, next) => {
    const token = bearerToken(req);
    const user = store.userForToken(token);
    if (user) {
      req.user = user;
      req.token = token;
    }
    next();
  };
}

function requireAuth(store) {
  const attach = optionalAuth(store);
  return (req, res, next) => attach(req, res, () => {
    if (!req.user) return fail(res, 401, t(req, 'unauthenticated'));
    return next();
  });
}

const EMAIL_RE = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

function isEmail(value) {
  return typeof value === 'string' && EMAIL_RE.test(value.trim());
}

function text(value) {
  return typeof value === 'string' ? value : '';
}

function origin(req) {
  return `${req.protocol}://${req.get('host')}`;
}

module.exports = {
  ok, fail, invalid, paginate, clampInt, safeEqual, requireAppSecret, optionalAuth,
  requireAuth, bearerToken, isEmail, text, origin,
};
