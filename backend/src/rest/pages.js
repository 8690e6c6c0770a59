'use strict';
// Public content: the static pages and the app manual (main API), the onboarding slides
// (older API) and the pictures they point at (/static, outside the API).
const express = require('express');
const { t } = require('./messages');
const { ok, origin } = require('./http');
const { localeOf } = require('./messages');
const {
  pick, SLIDES, PAGES, INSTRUCTIONS,
} = require('./content');
const { sendPicture } = require('./content_pictures');
const { namedKeys } = require('./named_keys');

const PAGE_KEYS = {
  'GET /page/:name': {},
  'GET /instructions': {},
};

function pageRoutes() {
  const router = express.Router();
  namedKeys(router, PAGE_KEYS);

  for (const name of Object.keys(PAGES)) {
    router.get(`/page/${name}`, (req, res) => ok(res, t(req, 'ok'), {
      title: pick(req, PAGES[name].title),
      content: pick(req, PAGES[name].content),
    }));
  }

  router.get('/instructions', (req, res) => ok(res, t(req, 'ok'), INSTRUCTIONS.map((item) => ({
    id: item.id,
    title: pick(req, item.title),
    content: pick(req, item.content),
    icon: `${origin(req)}/static/icons/${item.icon}.png`,
  }))));

  return router;
}

const ONBOARDING_KEYS = {
  'GET /splashes': {},
};

function onboardingRoutes() {
  const router = express.Router();
  namedKeys(router, ONBOARDING_KEYS);
  router.get('/splashes', (req, res) => ok(res, t(req, 'ok'), SLIDES.map((slide) => ({
    id: slide.id,
    sort: slide.sort,
    // Each slide carries its caption, so each language has its own picture.
    image: `${origin(req)}/static/slides/${slide.id}-${localeOf(req) === 'en' ? 'en' : 'ar'}.png`,
    image_extension: 'png',
    title: pick(req, slide.title),
  }))));
  return router;
}

// Pictures are public, like files on a content host: no application secret needed.
const PAGE_ASSET_KEYS = {
  'GET /slides/:name.png': {},
  'GET /icons/:name.png': {},
};

function staticAssets() {
  const router = express.Router();
  namedKeys(router, PAGE_ASSET_KEYS);
  router.get('/slides/:name.png', (req, res) => {
    const known = SLIDES.some((s) => ['ar', 'en'].some((lang) => `${s.id}-${lang}` === req.params.name));
    return known ? sendPicture(res, 'slides', req.params.name) : res.status(404).end();
  });
  router.get('/icons/:name.png', (req, res) => {
    if (!INSTRUCTIONS.some((i) => i.icon === req.params.name)) return res.status(404).end();
    return sendPicture(res, 'icons', req.params.name);
  });
  return router;
}

module.exports = { pageRoutes, onboardingRoutes, staticAssets };
