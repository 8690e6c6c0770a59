'use strict';
// The media section: sessions with their audio files, video playlists page by page, likes,
// watched marks, favourites and the test tool's forced refusal.
const { describe, test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert');
const { startBackend } = require('./helpers');

describe('media', () => {
  let api;
  let token;
  before(async () => { api = await startBackend(); });
  after(() => api.close());
  beforeEach(async () => { await api.reset(); token = await api.login('member@tamsel.test'); });

  test('sessions come in categories, in the asked language, as drive share links of WAV files', async () => {
    const ar = await api.call('GET', '/api/v2/sessions', { token, headers: { 'X-App_Locale': 'ar' } });
    assert.strictEqual(ar.status, 200);
    assert.ok(ar.body.data.length >= 3);
    const en = await api.call('GET', '/api/v2/sessions', { token, headers: { 'X-App_Locale': 'en' } });
    assert.notStrictEqual(en.body.data[0].title, ar.body.data[0].title);
    const first = en.body.data[0];
    assert.ok(first.sessions.length > 4, 'a category long enough to fold');
    const session = first.sessions[0];
    for (const key of ['id', 'category_id', 'title', 'description', 'image', 'url', 'is_watched', 'is_liked']) assert.ok(key in session, key);
    assert.strictEqual(session.category_id, first.id);
    // A share link; the drive's direct-download address of its id gives the file.
    const id = /\/d\/([a-zA-Z0-9_-]+)/.exec(session.url)[1];
    assert.notStrictEqual((await fetch(session.url)).status, 200, 'the share page itself is not the file');
    const audio = await fetch(`${api.base}/static/drive/uc?export=download&id=${id}`);
    assert.strictEqual(audio.status, 200);
    assert.match(audio.headers.get('content-type'), /^audio\/(x-)?wav/);
    const bytes = Buffer.from(await audio.arrayBuffer());
    assert.strictEqual(bytes.subarray(0, 4).toString('ascii'), 'RIFF');
    assert.strictEqual(bytes.subarray(8, 12).toString('ascii'), 'WAVE');
    assert.ok(bytes.length > 100000 && bytes.length < 400000, 'a short file');
    assert.strictEqual((await fetch(`${api.base}/static/drive/uc?export=download&id=tmsl-session-tone-9`)).status, 404);
    assert.strictEqual((await fetch(`${api.base}/static/drive/uc?id=${id}`)).status, 404);
    assert.strictEqual((await api.call('GET', '/api/v2/sessions')).status, 401);
  });

  test('a session like toggles; finished and unfinished set the mark', async () => {
    const flags = async (id) => {
      const res = await api.call('GET', '/api/v2/sessions', { token });
      return res.body.data.flatMap((c) => c.sessions).find((s) => s.id === id);
    };
    assert.strictEqual((await flags(103)).is_liked, false);
    await api.call('GET', '/api/v2/like-session/103', { token });
    assert.strictEqual((await flags(103)).is_liked, true);
    await api.call('GET', '/api/v2/like-session/103', { token });
    assert.strictEqual((await flags(103)).is_liked, false);
    await api.call('GET', '/api/v2/finished-session/103', { token });
    assert.strictEqual((await flags(103)).is_watched, true);
    await api.call('GET', '/api/v2/unfinished-session/103', { token });
    assert.strictEqual((await flags(103)).is_watched, false);
    assert.strictEqual((await api.call('GET', '/api/v2/like-session/999', { token })).status, 404);
  });

  test('every playlist comes in one answer; one playlist with ?category; no paging keys', async () => {
    const first = await api.call('GET', '/api/v2/videos', { token });
    assert.strictEqual(first.body.data.paginate.hasMore, false);
    assert.strictEqual((await api.call('GET', '/api/v2/videos?page=2', { token })).status, 422);
    const ids = first.body.data.items.map((p) => p.id);
    assert.strictEqual(new Set(ids).size, ids.length);
    assert.ok(ids.length >= 4);
    const playlist = first.body.data.items[0];
    assert.strictEqual(playlist.items_count, String(playlist.videos.length));
    const one = await api.call('GET', `/api/v2/videos?category=${playlist.id}`, { token });
    assert.strictEqual(one.body.data.category.id, playlist.id);
    assert.deepStrictEqual(one.body.data.items.map((v) => v.id), playlist.videos.map((v) => v.id));
  });

  test('a video like toggles through the two-slash path; the guide keeps its own videos', async () => {
    const liked = await api.call('POST', '/api/v2/videos/1103//like', { token });
    assert.strictEqual(liked.body.data.is_liked, true);
    const favourites = await api.call('GET', '/api/v2/user/favorites/video', { token });
    assert.ok(favourites.body.data.items.some((v) => v.id === 1103));
    const again = await api.call('POST', '/api/v2/videos/1103//like', { token });
    assert.strictEqual(again.body.data.is_liked, false);
    const guide = await api.call('POST', '/api/v2/videos/901//like', { token });
    assert.strictEqual(guide.status, 200);
    await api.call('GET', '/api/v2/watch-video/1104', { token });
    const list = await api.call('GET', '/api/v2/videos?category=11', { token });
    assert.strictEqual(list.body.data.items.find((v) => v.id === 1104).is_watched, true);
  });

  test('the liked articles are an empty page while the library has none', async () => {
    const res = await api.call('GET', '/api/v2/user/favorites/article', { token });
    assert.strictEqual(res.status, 200);
    assert.ok(Array.isArray(res.body.data.items));
    assert.strictEqual(res.body.data.paginate.hasMore, false);
  });

  test('the test tool makes the next media answer a refusal, once', async () => {
    await api.call('POST', '/__test/media-fault');
    const refused = await api.call('GET', '/api/v2/sessions', { token });
    assert.strictEqual(refused.status, 500);
    assert.strictEqual(refused.body.success, false);
    assert.strictEqual((await api.call('GET', '/api/v2/sessions', { token })).status, 200);
    await api.call('POST', '/__test/media-fault?count=2');
    assert.strictEqual((await api.call('GET', '/api/v2/videos', { token })).status, 500);
    assert.strictEqual((await api.call('GET', '/api/v2/videos', { token })).status, 500);
    assert.strictEqual((await api.call('GET', '/api/v2/videos', { token })).status, 200);
  });
});
