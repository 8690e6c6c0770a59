'use strict';
// The side pages' endpoints in the shapes the application reads.
const { describe, test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert');
const { startBackend, SEED } = require('./helpers');

describe('side pages', () => {
  let api;
  before(async () => { api = await startBackend(); });
  after(() => api.close());
  beforeEach(() => api.reset());

  test('invitations: the target is left out while invitations are off', async () => {
    const token = await api.login(SEED.member);
    let data = (await api.call('GET', '/api/v2/user/invitations', { token })).body.data;
    assert.strictEqual(data.target, 5);
    assert.strictEqual((await api.call('POST', '/__test/invitation-target', { body: { target: null } })).status, 200);
    data = (await api.call('GET', '/api/v2/user/invitations', { token })).body.data;
    assert.ok(!('target' in data), 'no target key at all');
    assert.strictEqual(data.count, 2);
    assert.strictEqual((await api.call('POST', '/__test/invitation-target', { body: { target: 'x' } })).status, 422);
    await api.reset();
    data = (await api.call('GET', '/api/v2/user/invitations', { token: await api.login(SEED.member) })).body.data;
    assert.strictEqual(data.target, 5, 'reset brings the target back');
  });

  test('notifications: paging past the end, read marks and the shapes of an entry', async () => {
    const token = await api.login(SEED.member);
    const beyond = (await api.call('GET', '/api/user/notifications?page=3&per_page=10', { token })).body.data;
    assert.deepStrictEqual(beyond.items, []);
    assert.strictEqual(beyond.paginate.hasMore, false);
    const entry = (await api.call('GET', '/api/user/notifications?page=1&per_page=10', { token })).body.data.items[0];
    assert.deepStrictEqual(Object.keys(entry).sort(), ['created_at', 'data', 'id', 'read', 'subtype', 'title', 'type']);
    assert.deepStrictEqual(Object.keys(entry.data).sort(), ['body', 'model_id', 'model_type', 'parent_id', 'parent_type']);
    assert.strictEqual((await api.call('GET', '/api/user/notifications?page=1', { token: 'nope' })).status, 401);
    assert.strictEqual((await api.call('GET', '/api/user/notifications/nope', { token })).status, 404);
  });

  test('questions: members and guests get their own lists; a card carries title and content', async () => {
    const token = await api.login(SEED.member);
    const members = (await api.call('GET', '/api/v2/FAQ', { token })).body;
    const guests = (await api.call('GET', '/api/v2/FAQ?type=guests')).body;
    assert.strictEqual(members.success, true);
    assert.ok(members.data.items.every((f) => Number.isInteger(f.id) && f.question && f.answer));
    assert.notDeepStrictEqual(members.data.items.map((f) => f.id), guests.data.items.map((f) => f.id));
    const card = (await api.call('GET', '/api/v2/card', { token })).body;
    assert.strictEqual(card.success, true);
    assert.ok(Number.isInteger(card.data.id) && card.data.title && card.data.content);
    assert.strictEqual((await api.call('GET', '/api/v2/card')).status, 401);
  });
});
