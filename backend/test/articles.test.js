'use strict';
// The articles: categories with their first articles, a category's pages, one article with
// its body, likes and read marks per member, in both languages.
const { describe, test, before, after } = require('node:test');
const assert = require('node:assert');
const { startBackend } = require('./helpers');

describe('articles', () => {
  let api;
  let token;
  before(async () => { api = await startBackend(); token = await api.login('member@tamsel.test'); });
  after(() => api.close());

  test('the categories embed their first articles and count them all, in the asked language', async () => {
    const en = await api.call('GET', '/api/v2/articles?page=1&per_page=100', { token, headers: { 'X-App_Locale': 'en' } });
    assert.strictEqual(en.status, 200);
    assert.strictEqual(en.body.success, true);
    const { items, paginate } = en.body.data;
    assert.ok(items.length >= 3);
    assert.strictEqual(paginate.hasMore, false);
    const daily = items.find((c) => c.id === 12);
    assert.strictEqual(daily.title, 'Daily habits');
    assert.strictEqual(daily.items_count, '25');
    assert.ok(daily.articles.length > 0 && daily.articles.length < 25);
    for (const a of daily.articles) assert.strictEqual(a.category_id, '12');
    const ar = await api.call('GET', '/api/v2/articles', { token, headers: { 'X-App_Locale': 'ar' } });
    assert.strictEqual(ar.body.data.items.find((c) => c.id === 12).title, 'عادات يومية');
  });

  test('a category pages its articles twenty at a time', async () => {
    const first = await api.call('GET', '/api/v2/articles?category=12&page=1&per_page=20', { token });
    assert.strictEqual(first.body.data.items.length, 20);
    assert.strictEqual(first.body.data.paginate.hasMore, true);
    const second = await api.call('GET', '/api/v2/articles?category=12&page=2&per_page=20', { token });
    assert.strictEqual(second.body.data.items.length, 5);
    assert.strictEqual(second.body.data.paginate.hasMore, false);
    const unknown = await api.call('GET', '/api/v2/articles?category=999', { token });
    assert.strictEqual(unknown.status, 404);
    assert.strictEqual(unknown.body.success, false);
  });

  test('an article carries its HTML body; likes and read marks belong to the member', async () => {
    const one = await api.call('GET', '/api/v2/articles/1901', { token });
    assert.strictEqual(one.status, 200);
    const { article } = one.body.data;
    assert.match(article.content, /<p/);
    assert.strictEqual(article.is_liked, false);
    const liked = await api.call('POST', '/api/v2/articles/1901//like', { token });
    assert.strictEqual(liked.body.success, true);
    assert.strictEqual((await api.call('GET', '/api/v2/articles/1901', { token })).body.data.article.is_liked, true);
    await api.call('POST', '/api/v2/articles/1901//like', { token });
    assert.strictEqual((await api.call('GET', '/api/v2/articles/1901', { token })).body.data.article.is_liked, false);
    assert.strictEqual((await api.call('GET', '/api/v2/read-article/1902', { token })).body.success, true);
    assert.strictEqual((await api.call('GET', '/api/v2/articles/1902', { token })).body.data.article.is_read, true);
    await api.call('GET', '/api/v2/unread-article/1902', { token });
    assert.strictEqual((await api.call('GET', '/api/v2/articles/1902', { token })).body.data.article.is_read, false);
    assert.strictEqual((await api.call('POST', '/api/v2/articles/1901//like')).status, 401);
    const picture = await fetch(article.image);
    assert.strictEqual(picture.status, 200);
  });
});
