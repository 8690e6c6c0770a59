'use strict';
// Support content on the main API: frequently asked questions (the guests' list needs no
// session) and the help roulette's task cards.
const crypto = require('crypto');
const express = require('express');
const { t } = require('./messages');
const { ok, paginate, requireAuth } = require('./http');
const { pick, FAQS, CARDS } = require('./content');
const { namedKeys } = require('./named_keys');

const SUPPORT_KEYS = {
  'GET /FAQ': { query: ['type'] },
  'GET /card': {},
};

function supportRoutes(store) {
  const router = express.Router();
  namedKeys(router, SUPPORT_KEYS);
  const auth = requireAuth(store);

  function faqs(kind) {
    return (req, res) => {
      const items = FAQS[kind].map((f) => ({ id: f.id, question: pick(req, f.question), answer: pick(req, f.answer) }));
      return ok(res, t(req, 'ok'), paginate(items, req.query.page, 50));
    };
  }
  const guestFaqs = faqs('guests');
  const userFaqs = faqs('users');
  router.get('/FAQ', (req, res, next) => {
    if (req.query.type === 'guests') return guestFaqs(req, res);
    return auth(req, res, () => userFaqs(req, res, next));
  });

  router.get('/card', auth, (req, res) => {
    const card = CARDS[crypto.randomInt(CARDS.length)];
    return ok(res, t(req, 'ok'), { id: card.id, title: pick(req, card.title), content: pick(req, card.content) });
  });

  return router;
}

module.exports = { supportRoutes };
