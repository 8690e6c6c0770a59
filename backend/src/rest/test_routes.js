'use strict';
// Tools for tests and developers, mounted under /__test/ unless NODE_ENV is "production":
// reset the store, read the error log, read the codes "mailed" to an address, make codes
// expire, mint identity tokens of the local sign-in provider and switch invitations off.
const express = require('express');
const { ok, fail, isEmail } = require('./http');
const { PROVIDERS, mintIdentityToken } = require('./social_identity');
const { namedKeys } = require('./named_keys');

const TEST_TOOL_KEYS = {
  'POST /reset': {},
  'GET /logs': {},
  'POST /invitation-target': { body: ['target'] },
  'GET /codes': { query: ['email', 'purpose'] },
  'POST /codes/expire': { body: ['email'] },
  'POST /points': { body: ['email', 'points'] },
  'GET /social-token': { query: ['provider', 'id', 'email'] },
};

function testRoutes(store) {
  const router = express.Router();
  namedKeys(router, TEST_TOOL_KEYS);

  router.post('/reset', (req, res) => {
    store.reset();
    return ok(res, 'Store reset');
  });

  router.get('/logs', (req, res) => ok(res, 'Error log', store.logs));

  // Switches the invitations off ({target: null}) or sets the target of invited friends.
  router.post('/invitation-target', (req, res) => {
    const target = req.body ? req.body.target : undefined;
    if (target !== null && !(Number.isInteger(target) && target >= 0)) return fail(res, 422, 'target must be a whole number or null');
    store.invitationTarget = target;
    return ok(res, 'Invitation target set', { target });
  });

  // The mailbox of one address, newest first: [{purpose, code, sent_at, expires_at}].
  router.get('/codes', (req, res) => {
    if (!isEmail(req.query.email)) return fail(res, 422, 'email is required', { email: 'email is required' });
    const address = req.query.email.trim().toLowerCase();
    const mails = store.mailbox
      .filter((m) => m.email === address && (!req.query.purpose || m.purpose === req.query.purpose))
      .sort((a, b) => b.sentAt - a.sentAt)
      .map((m) => ({
        purpose: m.purpose,
        code: m.code,
        sent_at: new Date(m.sentAt).toISOString(),
        expires_at: new Date(m.expiresAt).toISOString(),
      }));
    return ok(res, 'Codes', mails);
  });

  router.post('/codes/expire', (req, res) => {
    const email = (req.body || {}).email;
    if (!isEmail(email)) return fail(res, 422, 'email is required', { email: 'email is required' });
    const address = email.trim().toLowerCase();
    let count = 0;
    for (const m of store.mailbox) {
      if (m.email === address) {
        m.expiresAt = Date.now() - 1000;
        count += 1;
      }
    }
    return ok(res, 'Codes expired', { count });
  });

  // POST /__test/points {email, points}: sets a user's experience points (certificates, champions).
  router.post('/points', (req, res) => {
    const { email, points } = req.body || {};
    const user = isEmail(email) ? store.userByEmail(email) : null;
    if (!user) return fail(res, 404, 'no such user');
    if (!Number.isInteger(points) || points < 0) return fail(res, 422, 'points must be a whole number');
    user.daily_tracker_points = points;
    return ok(res, 'Points set', { points });
  });

  // GET /__test/social-token?provider=google&id=123&email=a@b.c -> {token}
  router.get('/social-token', (req, res) => {
    const { provider, id } = req.query;
    const email = typeof req.query.email === 'string' ? req.query.email.trim() : '';
    if (!PROVIDERS.includes(provider)) return fail(res, 422, 'provider must be google or apple');
    if (typeof id !== 'string' || id === '') return fail(res, 422, 'id is required');
    if (email && !isEmail(email)) return fail(res, 422, 'email is not valid');
    return ok(res, 'Identity token', { token: mintIdentityToken(store.socialTokenKey, { provider, id, email }) });
  });

  return router;
}

module.exports = { testRoutes };
