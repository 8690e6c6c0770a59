'use strict';
// The recovery diary: each member's own notes, paged, added, changed and deleted.
const { describe, test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert');
const { startBackend, SEED } = require('./helpers');

describe('notes', () => {
  let api;
  before(async () => { api = await startBackend(); });
  after(() => api.close());
  beforeEach(() => api.reset());

  test('the seeded member lists the seeded notes, newest first, in one page of up to 1000', async () => {
    const token = await api.login(SEED.member);
    const answer = await api.call('GET', '/api/v2/notes?per_page=1000&page=1', { token });
    assert.strictEqual(answer.status, 200);
    const { items, paginate } = answer.body.data;
    assert.ok(items.length >= 3);
    assert.strictEqual(paginate.hasMore, false);
    assert.strictEqual(paginate.total_items, items.length);
    for (const key of ['id', 'note_id', 'title', 'content', 'user_id', 'user_name', 'synced', 'created_at']) {
      assert.ok(key in items[0], key);
    }
    const times = items.map((n) => Date.parse(n.created_at));
    assert.deepStrictEqual(times, [...times].sort((a, b) => b - a));

    const paged = await api.call('GET', '/api/v2/notes?per_page=2&page=1', { token });
    assert.strictEqual(paged.body.data.items.length, 2);
    assert.strictEqual(paged.body.data.paginate.hasMore, true);
  });

  test('a member adds, reads, changes and deletes a note', async () => {
    const token = await api.login(SEED.female);
    assert.strictEqual((await api.call('GET', '/api/v2/notes?per_page=1000&page=1', { token })).body.data.items.length, 0);

    const added = await api.call('POST', '/api/v2/notes', { token, body: {
      timestamp: '1717000000000', title: 'يوم هادئ', content: 'مر اليوم بسلام', created_at: '2024-05-29 20:00:00.000', synced: 0 } });
    assert.strictEqual(added.status, 200);
    assert.strictEqual(added.body.success, true);
    const id = added.body.data.id;

    const single = await api.call('GET', `/api/v2/notes/${id}`, { token });
    assert.strictEqual(single.body.data.title, 'يوم هادئ');

    const record = { ...single.body.data, title: 'يوم هادئ جداً', content: 'مر اليوم بسلام والحمد لله' };
    const updated = await api.call('POST', `/api/v2/notes/${id}`, { token, body: record });
    assert.strictEqual(updated.status, 200);
    assert.strictEqual((await api.call('GET', `/api/v2/notes/${id}`, { token })).body.data.content, 'مر اليوم بسلام والحمد لله');

    const deleted = await api.call('DELETE', `/api/v2/notes/${id}`, { token });
    assert.strictEqual(deleted.status, 200);
    assert.strictEqual(deleted.body.success, true);
    assert.strictEqual((await api.call('GET', `/api/v2/notes/${id}`, { token })).status, 404);
  });

  test('notes are private to their owner', async () => {
    const member = await api.login(SEED.member);
    const other = await api.login(SEED.female);
    const id = (await api.call('GET', '/api/v2/notes?per_page=1000&page=1', { token: member })).body.data.items[0].id;
    assert.strictEqual((await api.call('GET', `/api/v2/notes/${id}`, { token: other })).status, 404);
    assert.strictEqual((await api.call('POST', `/api/v2/notes/${id}`, { token: other, body: { title: 'x', content: 'y' } })).status, 404);
    assert.strictEqual((await api.call('DELETE', `/api/v2/notes/${id}`, { token: other })).status, 404);
    assert.strictEqual((await api.call('GET', `/api/v2/notes/${id}`, { token: member })).status, 200);
    assert.strictEqual((await api.call('GET', '/api/v2/notes?per_page=1000&page=1')).status, 401);
  });

  test('an empty title or content is refused with field errors', async () => {
    const token = await api.login(SEED.member);
    for (const body of [{ title: '', content: 'text' }, { title: 'title', content: '   ' }, { title: 5, content: 'text' }, {}]) {
      const answer = await api.call('POST', '/api/v2/notes', { token, body });
      assert.strictEqual(answer.status, 422, JSON.stringify(body));
      assert.ok(answer.body.errors.title || answer.body.errors.content);
    }
  });
});
