'use strict';
// The journey's start: stored for the member and handed back by the profile.
const { describe, test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert');
const { startBackend, SEED } = require('./helpers');

describe('journey', () => {
  let api;
  before(async () => { api = await startBackend(); });
  after(() => api.close());
  beforeEach(() => api.reset());

  test('a reported start comes back in the profile', async () => {
    const token = await api.login(SEED.female);
    const before = (await api.call('GET', '/api/v2/user', { token })).body.data;
    assert.strictEqual(before.journey_start_date, null);
    const answer = await api.call('POST', '/api/v2/journey-start', { token, body: { date: '2024-06-01T23:59:30.000' } });
    assert.strictEqual(answer.status, 200);
    assert.strictEqual(answer.body.success, true);
    const after = (await api.call('GET', '/api/v2/user', { token })).body.data;
    assert.strictEqual(after.journey_start_date, '2024-06-01T23:59:30.000');
  });

  test('a start that is not a date, or no session, is refused', async () => {
    const token = await api.login(SEED.member);
    for (const date of ['yesterday', '2024-02-30', '2024-06-01T25:00:00', 42, undefined]) {
      const answer = await api.call('POST', '/api/v2/journey-start', { token, body: { date } });
      assert.strictEqual(answer.status, 422, String(date));
      assert.ok(answer.body.errors.date);
    }
    assert.strictEqual((await api.call('POST', '/api/v2/journey-start', { body: { date: '2024-06-01' } })).status, 401);
  });
});
