'use strict';
// The recovery guide's list and its per-user like toggle.
const { describe, test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert');
const { startBackend, SEED } = require('./helpers');

describe('recovery guide', () => {
  let api;
  before(async () => { api = await startBackend(); });
  after(() => api.close());
  beforeEach(() => api.reset());

  test('the guide is one playlist page of videos with the user\'s likes', async () => {
    const token = await api.login(SEED.member);
    const res = await api.call('GET', '/api/v2/recovery_guide', { token, headers: { 'X-App_Locale': 'ar' } });
    assert.strictEqual(res.status, 200);
    assert.strictEqual(res.body.success, true);
    const { items, category, paginate } = res.body.data;
    assert.ok(items.length >= 8 && items.length <= 12);
    assert.ok(Number.isInteger(category.id));
    assert.strictEqual(paginate.hasMore, false);
    for (const v of items) {
      assert.ok(Number.isInteger(v.id));
      assert.match(v.youtube_id, /^[A-Za-z0-9_-]{11}$/);
      assert.strictEqual(v.link, `https://www.youtube.com/watch?v=${v.youtube_id}`);
      assert.match(v.title, /[\u0600-\u06FF]/, 'Arabic titles for the Arabic locale');
      assert.strictEqual(typeof v.is_liked, 'boolean');
    }
    assert.deepStrictEqual(items.filter((v) => v.is_liked).map((v) => v.id), [902, 905]);
    assert.strictEqual((await api.call('GET', '/api/v2/recovery_guide')).status, 401);
  });

  test('the like call toggles for its user only; an unknown video is not found', async () => {
    const member = await api.login(SEED.member);
    const admin = await api.login(SEED.admin);
    const likedBy = async (token) => (await api.call('GET', '/api/v2/recovery_guide', { token })).body.data.items
      .filter((v) => v.is_liked).map((v) => v.id);
    const before901 = (await api.call('GET', '/api/v2/recovery_guide', { token: member })).body.data.items[0].likes_count;

    let res = await api.call('POST', '/api/v2/videos/901//like', { token: member });
    assert.strictEqual(res.status, 200);
    assert.strictEqual(res.body.success, true);
    assert.strictEqual(res.body.data.is_liked, true);
    assert.strictEqual(res.body.data.likes_count, before901 + 1);
    assert.deepStrictEqual(await likedBy(member), [901, 902, 905]);
    assert.deepStrictEqual(await likedBy(admin), [], 'another user\'s hearts stay as they were');

    res = await api.call('POST', '/api/v2/videos/901//like', { token: member });
    assert.strictEqual(res.body.data.is_liked, false, 'the same call unlikes');
    assert.deepStrictEqual(await likedBy(member), [902, 905]);

    assert.strictEqual((await api.call('POST', '/api/v2/videos/999//like', { token: member })).status, 404);
    assert.strictEqual((await api.call('POST', '/api/v2/videos/901//like')).status, 401);
    await api.reset();
    assert.deepStrictEqual(await likedBy(await api.login(SEED.member)), [902, 905], 'reset brings the seeded likes back');
  });
});
