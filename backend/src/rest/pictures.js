'use strict';
// The pictures library (wallpapers): GET /offline_content lists every picture with the
// stamp of the whole set; the files themselves are public under /static/pictures.
const path = require('path');
const express = require('express');
const { ok, origin } = require('./http');
const { localeOf } = require('./messages');
const { namedKeys } = require('./named_keys');

const PICTURES_DIR = path.join(__dirname, '..', '..', 'assets', 'pictures');
// The pictures drawn by tools/make_pictures.py.
const PICTURE_FILES = Array.from({ length: 12 }, (_, i) => `${String(i + 1).padStart(2, '0')}.jpg`);
// Changes whenever the set changes, so that the application renews its copy.
const PICTURES_STAMP = '2026-12-01 10:00:00';

const PICTURE_KEYS = {
  'GET /offline_content': {},
};

function pictureRoutes() {
  const router = express.Router();
  namedKeys(router, PICTURE_KEYS);
  router.get('/offline_content', (req, res) => {
    const files = PICTURE_FILES.map((name) => ({ url: `${origin(req)}/static/pictures/${name}` }));
    return ok(res, localeOf(req) === 'en' ? 'Pictures' : 'الخلفيات', { files, last_modified_at: PICTURES_STAMP });
  });
  return router;
}

const PICTURE_ASSET_KEYS = {
  'GET /pictures/:name': {},
};

function pictureAssets() {
  const router = express.Router();
  namedKeys(router, PICTURE_ASSET_KEYS);
  // Only the listed files: a name from the address never builds a path of its own.
  router.get('/pictures/:name', (req, res) => {
    if (!PICTURE_FILES.includes(req.params.name)) return res.status(404).end();
    return res.type('image/jpeg').sendFile(path.join(PICTURES_DIR, req.params.name), { maxAge: '1d' });
  });
  return router;
}

module.exports = { pictureRoutes, pictureAssets, PICTURE_FILES, PICTURES_STAMP };
