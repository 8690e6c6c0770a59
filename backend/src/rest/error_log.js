'use strict';
// POST /api/log_request: the application's report of a failed call. Entries are kept in the
// store; passwords, codes and tokens inside them are masked, and the session token is kept
// only as a short fingerprint that still tells sessions apart.
const express = require('express');
const { t } = require('./messages');
const { ok } = require('./http');
const { digest } = require('../store');
const { namedKeys } = require('./named_keys');

const SECRET_KEYS = [
  'password', 'password_confirmation', 'current_password', 'new_password',
  'new_password_confirmation', 'code', 'token', 'id_token', 'FCM', 'Authorization',
  'X_APP_SECRET',
];
const SECRET_SET = new Set(SECRET_KEYS.map((k) => k.toLowerCase()));
const MASK = '[redacted]';
const MAX_TEXT = 64 * 1024;

function maskValue(value) {
  if (Array.isArray(value)) return value.map(maskValue);
  if (value && typeof value === 'object') {
    return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, SECRET_SET.has(k.toLowerCase()) && v !== null && v !== '' ? MASK : maskValue(v)]));
  }
  return value;
}

// Masks secrets in a logged request or response text: JSON is walked key by key, other text
// ("{email: a, password: b}", "code=123456") is masked by pattern.
function maskText(value) {
  if (value === undefined || value === null) return 'null';
  let textValue = typeof value === 'string' ? value : JSON.stringify(value);
  if (textValue.length > MAX_TEXT) textValue = `${textValue.slice(0, MAX_TEXT)}…`;
  try {
    const parsed = JSON.parse(textValue);
    if (parsed && typeof parsed === 'object') return JSON.stringify(maskValue(parsed));
  } catch {
    // not JSON: fall through to the patterns
  }
  const keys = SECRET_KEYS.join('|');
  return textValue
    .replace(new RegExp(`("(?:${keys})"\\s*:\\s*)"(?:[^"\\\\]|\\\\.)*"`, 'gi'), `$1"${MASK}"`)
    .replace(new RegExp(`\\b(${keys})(\\s*[:=]\\s*)(?:Bearer\\s+)?[^,;&}\\s]+`, 'gi'), `$1$2${MASK}`);
}

function fingerprint(token) {
  return typeof token === 'string' && token !== '' ? `sha256:${digest(token).slice(0, 16)}` : '';
}

function scalar(value) {
  return typeof value === 'string' || typeof value === 'number' ? value : null;
}

const ERROR_LOG_KEYS = {
  'POST /log_request': { body: ['user_id', 'email', 'request', 'response', 'route', 'token'] },
};

function errorLogRoutes(store) {
  const router = express.Router();
  namedKeys(router, ERROR_LOG_KEYS);
  router.post('/log_request', (req, res) => {
    const body = req.body || {};
    store.logs.push({
      id: store.logs.length + 1,
      user_id: scalar(body.user_id),
      email: scalar(body.email),
      route: scalar(body.route),
      request: maskText(body.request),
      response: maskText(body.response),
      token: fingerprint(body.token),
      received_at: new Date().toISOString(),
    });
    return ok(res, t(req, 'logStored'));
  });
  return router;
}

module.exports = { errorLogRoutes, maskText };
