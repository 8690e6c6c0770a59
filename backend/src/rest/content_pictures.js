'use strict';
// The content's drawn pictures (tools/draw_content_pictures.py): onboarding slides, article
// and book covers, the app manual's icons and the tribe badges (PNG), and the seeded videos'
// thumbnails (JPEG, as the video service serves them), files under assets/. Each
// is read once, on first use, and kept: a picture request never waits on the disk or on a
// drawing again.
const fs = require('fs');
const path = require('path');

const ASSETS_DIR = path.join(__dirname, '..', '..', 'assets');
// Each kind's file type.
const KINDS = {
  slides: 'png', articles: 'png', books: 'png', icons: 'png', 'tribe-icons': 'png', 'video-thumbnails': 'jpg',
};
const TYPES = { png: 'image/png', jpg: 'image/jpeg' };
const cache = new Map();

// The bytes of assets/<kind>/<name>.<the kind's type>, or null when there is no such picture.
// Only a listed kind and a plain name: an address never builds a path of its own.
function pictureBytes(kind, name) {
  if (!Object.hasOwn(KINDS, kind) || !/^[a-z0-9-]+$/i.test(String(name))) return null;
  const key = `${kind}/${name}`;
  if (!cache.has(key)) {
    try {
      cache.set(key, fs.readFileSync(path.join(ASSETS_DIR, kind, `${name}.${KINDS[kind]}`)));
    } catch (e) {
      if (e.code !== 'ENOENT') throw e;
      cache.set(key, null);
    }
  }
  return cache.get(key);
}

// Answers with the picture, or 404.
function sendPicture(res, kind, name) {
  const bytes = pictureBytes(kind, name);
  if (!bytes) return res.status(404).end();
  res.set('Cache-Control', 'public, max-age=86400');
  return res.type(TYPES[KINDS[kind]]).send(bytes);
}

// The drawing of the n-th item (from 0) of a category: each category has three.
function variantOf(items, item) {
  const index = items.filter((x) => x.categoryId === item.categoryId).indexOf(item);
  return `${item.categoryId}-${Math.max(index, 0) % 3}`;
}

module.exports = { pictureBytes, sendPicture, variantOf };
