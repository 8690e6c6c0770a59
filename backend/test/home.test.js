'use strict';
// The home page's tips and recovery capsules.
const { describe, test, before, after } = require('node:test');
const assert = require('node:assert');
const { startBackend, SEED } = require('./helpers');

describe('home content', () => {
  let api;
  let token;
  before(async () => {
    api = await startBackend();
    token = await api.login(SEED.member);
  });
  after(() => api.close());

  test('the application\'s request gets every tip on one page, in the language asked', async () => {
    const answer = await api.call('GET', '/api/v2/tips/app?page=1&per_page=100', { token, headers: { 'X-App_Locale': 'en' } });
    assert.strictEqual(answer.status, 200);
    assert.strictEqual(answer.body.success, true);
    const { items, paginate } = answer.body.data;
    assert.strictEqual(items.length, 30);
    assert.deepStrictEqual(paginate, { hasMore: false, current: 1, total: 1, total_items: 30 });
    assert.ok(items.every((tip) => Number.isInteger(tip.id) && typeof tip.description === 'string'));
    assert.strictEqual(new Set(items.map((t) => t.id)).size, 30);
    assert.match(items[0].description, /[A-Za-z]/);

    const arabic = await api.call('GET', '/api/v2/tips/app?page=1&per_page=100', { token, headers: { 'X-App_Locale': 'ar' } });
    assert.match(arabic.body.data.items[0].description, /[\u0600-\u06FF]/);
  });

  test('tips are paged and need a session', async () => {
    const second = await api.call('GET', '/api/v2/tips/app?page=2&per_page=10', { token });
    assert.strictEqual(second.body.data.items[0].id, 11);
    assert.strictEqual(second.body.data.paginate.hasMore, true);
    const beyond = await api.call('GET', '/api/v2/tips/app?page=9&per_page=10', { token });
    assert.deepStrictEqual(beyond.body.data.items, []);
    assert.strictEqual((await api.call('GET', '/api/v2/tips/app')).status, 401);
  });

  test('capsules are articles with an image that the back end serves', async () => {
    const answer = await api.call('GET', '/api/v2/capsules', { token, headers: { 'X-App_Locale': 'en' } });
    assert.strictEqual(answer.status, 200);
    const { items, paginate } = answer.body.data;
    assert.ok(items.length >= 3);
    assert.strictEqual(paginate.total_items, items.length);
    for (const capsule of items) {
      assert.ok(Number.isInteger(capsule.id));
      assert.strictEqual(typeof capsule.title, 'string');
      assert.strictEqual(typeof capsule.category_id, 'string');
      assert.strictEqual(capsule.is_liked, false);
      assert.strictEqual(capsule.is_read, false);
    }
    const image = await fetch(items[0].image);
    assert.strictEqual(image.status, 200);
    assert.match(image.headers.get('content-type'), /svg/);
    assert.strictEqual((await fetch(items[0].image.replace(/\d+\.svg$/, '9.svg'))).status, 404);
    assert.strictEqual((await api.call('GET', '/api/v2/capsules')).status, 401);
  });
});
