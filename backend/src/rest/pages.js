'use strict';
// Public content: the static pages and the app manual (main API), the onboarding slides
// (older API) and the pictures they point at (/static, outside the API).
const express = require('express');
const { t } = require('./messages');
const { ok, origin } = require('./http');
const {
  pick, SLIDES, PAGES, INSTRUCTIONS, slideSvg, iconSvg,
} = require('./content');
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
    icon: `${origin(req)}/static/icons/${item.icon}.svg`,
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
    image: `${origin(req)}/static/slides/${slide.id}.svg`,
    image_extension: 'svg',
  }))));
  return router;
}

// Pictures are public, like files on a content host: no application secret needed.
const PAGE_ASSET_KEYS = {
  'GET /slides/:id.svg': {},
  'GET /icons/:name.svg': {},
};

function staticAssets() {
  const router = express.Router();
  namedKeys(router, PAGE_ASSET_KEYS);
  router.get('/slides/:id.svg', (req, res) => {
    const slide = SLIDES.find((s) => String(s.id) === req.params.id);
    if (!slide) return res.status(404).end();
    return res.type('image/svg+xml').send(slideSvg(slide, req));
  });
  router.get('/icons/:name.svg', (req, res) => {
    if (!INSTRUCTIONS.some((i) => i.icon === req.params.name)) return res.status(404).end();
    return res.type('image/svg+xml').send(iconSvg(req.params.name));
  });
  return router;
}

module.exports = { pageRoutes, onboardingRoutes, staticAssets };
