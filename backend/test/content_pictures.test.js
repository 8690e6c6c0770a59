'use strict';
// The content's pictures: every address an answer names (onboarding slides, the app manual's
// icons, article and book covers, tribe badges, the seeded videos' thumbnails) is a real
// picture of this back end, served at once.
const { describe, test, before, after } = require('node:test');
const assert = require('node:assert');
const { startBackend, SEED } = require('./helpers');

const SIGNATURES = {
  'image/png': [0x89, 0x50, 0x4e, 0x47],
  'image/jpeg': [0xff, 0xd8, 0xff],
};

describe('content pictures', () => {
  let api;
  let token;
  before(async () => {
    api = await startBackend();
    token = await api.login(SEED.member);
  });
  after(() => api.close());

  // The bytes of a picture, checked to be a small file of the type its header names.
  async function picture(url, type = 'image/png') {
    const started = Date.now();
    const res = await fetch(url, { signal: AbortSignal.timeout(2000) });
    assert.strictEqual(res.status, 200, url);
    assert.strictEqual(res.headers.get('content-type'), type, url);
    const bytes = Buffer.from(await res.arrayBuffer());
    assert.deepStrictEqual([...bytes.subarray(0, SIGNATURES[type].length)], SIGNATURES[type], url);
    assert.ok(bytes.length > 1000 && bytes.length < 64 * 1024, `${url}: ${bytes.length} bytes`);
    assert.ok(Date.now() - started < 1000, `${url} took ${Date.now() - started} ms`);
    return bytes;
  }

  test('each slide has its own picture in each language', async () => {
    const slides = {};
    for (const locale of ['ar', 'en']) {
      const res = await api.call('GET', '/api/splashes', { headers: { 'X-App_Locale': locale } });
      assert.strictEqual(res.body.data.length, 3);
      for (const slide of res.body.data) {
        assert.strictEqual(slide.image_extension, 'png');
        // The caption drawn in the picture is told in words too, in the asked language.
        assert.match(slide.title, locale === 'en' ? /^[A-Z]/ : /^[\u0600-\u06FF]/);
        slides[`${slide.id}-${locale}`] = (await picture(slide.image)).toString('base64');
      }
    }
    assert.strictEqual(new Set(Object.values(slides)).size, 6, 'six different pictures');
  });

  test('manual icons, covers and badges are drawn pictures', async () => {
    const urls = (await api.call('GET', '/api/v2/instructions')).body.data.map((i) => i.icon);
    const articles = (await api.call('GET', '/api/v2/articles?page=1&per_page=100', { token })).body.data.items;
    for (const category of articles) urls.push(category.image, ...category.articles.map((a) => a.image));
    const books = (await api.call('GET', '/api/v2/books?page=1&per_page=10', { token })).body.data.items;
    for (const category of books) urls.push(category.image, ...category.books.map((b) => b.cover));
    urls.push(...(await api.call('GET', '/api/v2/tribes-icons', { token })).body.data.map((i) => i.icon));
    assert.ok(urls.length > 30);
    const drawings = new Set();
    for (const url of new Set(urls)) drawings.add((await picture(url)).toString('base64'));
    assert.ok(drawings.size >= 30, `${drawings.size} different pictures`);
  });

  test('every seeded video has a thumbnail under the thumbnail host', async () => {
    const playlists = (await api.call('GET', '/api/v2/videos', { token })).body.data.items;
    const guide = (await api.call('GET', '/api/v2/recovery_guide', { token })).body.data.items;
    const ids = [...playlists.flatMap((p) => p.videos), ...guide].map((v) => v.youtube_id);
    assert.strictEqual(ids.length, 26);
    for (const id of ids) await picture(`${api.base}/static/video-thumbnails/vi/${id}/0.jpg`, 'image/jpeg');
  });

  test('an unknown picture is not found', async () => {
    for (const path of ['slides/1-fr.png', 'slides/9-ar.png', 'icons/nothing.png', 'articles/99.png',
      'books/cover-1.png', 'tribe-icons/9.png', 'tribe-icons/..%2F..%2Fpackage.png',
      'video-thumbnails/vi/unknown/0.jpg', 'video-thumbnails/vi/..%2F..%2Fpackage.json/0.jpg']) {
      assert.strictEqual((await fetch(`${api.base}/static/${path}`)).status, 404, path);
    }
  });
});
