'use strict';
const { describe, test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert');
const { startBackend, SEED } = require('./helpers');

describe('recovery counter', () => {
  let api;
  let token;
  before(async () => { api = await startBackend(); });
  after(() => api.close());
  beforeEach(async () => {
    await api.reset();
    token = await api.login(SEED.member);
  });

  const profile = async () => (await api.call('GET', '/api/v2/user', { token })).body.data;

  test('every counter call needs a session', async () => {
    for (const [method, path] of [['GET', '/api/v2/user/recovery_counter'], ['POST', '/api/v2/victory'],
      ['POST', '/api/v2/slip-day'], ['POST', '/api/v2/user/reset_counter'], ['GET', '/api/v2/certificates'],
      ['GET', '/api/v2/my-war-titles'], ['GET', '/api/v2/recovery_counter/champions'], ['GET', '/api/v2/battles']]) {
      const res = await api.call(method, path, { token: 'made-up' });
      assert.strictEqual(res.status, 401, path);
    }
  });

  test('the mirror keeps the counter for the next login; the reset removes it', async () => {
    const start = '2024-03-01 21:30:00.000';
    const q = `counter_start_date=${encodeURIComponent(start)}&last_clean_date=${encodeURIComponent(start)}`
      + '&clean_days=5&slip_days=1&number_of_slips=2&longest_clean_days=9&last_shield_shown=1';
    const saved = await api.call('GET', `/api/v2/user/recovery_counter?${q}`, { token });
    assert.strictEqual(saved.status, 200);
    const tracker = (await profile()).tracker;
    assert.strictEqual(tracker.counter_start_date, start);
    assert.strictEqual(tracker.longest_clean_days, 9);
    assert.strictEqual(tracker.number_of_slips, 2);

    const ignored = await api.call('GET', '/api/v2/user/recovery_counter?counter_start_date=never', { token });
    assert.strictEqual(ignored.status, 200);
    assert.strictEqual((await profile()).tracker.counter_start_date, start, 'an unreadable date changes nothing');

    assert.strictEqual((await api.call('POST', '/api/v2/user/reset_counter', { token })).status, 200);
    assert.strictEqual((await profile()).tracker, null);
  });

  test('one victory a day earns a point and a war event; a slip takes one away, never below 0', async () => {
    const before = (await profile()).daily_tracker_points;
    assert.strictEqual((await api.call('POST', '/api/v2/victory', { token })).status, 200);
    assert.strictEqual((await profile()).daily_tracker_points, before + 1);
    const again = await api.call('POST', '/api/v2/victory', { token });
    assert.strictEqual(again.status, 422);
    assert.strictEqual(again.body.message, 'You have already tracked this day');

    const events = (await api.call('GET', '/api/v2/my-war-titles', { token })).body.data;
    assert.strictEqual(events[0].type, '1');
    assert.match(events[0].days, /^\d+$/);

    for (let i = 0; i < before + 5; i += 1) await api.call('POST', '/api/v2/slip-day', { token });
    assert.strictEqual((await profile()).daily_tracker_points, 0);
    const latest = (await api.call('GET', '/api/v2/my-war-titles', { token })).body.data[0];
    assert.strictEqual(latest.type, '2');
  });

  test('certificates follow the experience points; only an obtained one downloads', async () => {
    const list = (await api.call('GET', '/api/v2/certificates', { token })).body;
    assert.strictEqual(list.success, true);
    assert.deepStrictEqual(list.data.map((c) => c.days), [30, 60, 90, 180, 270, 365]);
    assert.ok(list.data.every((c) => c.obtained === false), 'the member has 11 points');
    const locked = await api.call('GET', `/api/v2/certificates/${list.data[0].id}/download`, { token });
    assert.strictEqual(locked.status, 403);

    assert.strictEqual((await api.call('POST', '/__test/points', { body: { email: SEED.member, points: 61 } })).status, 200);
    const after30 = (await api.call('GET', '/api/v2/certificates', { token })).body.data;
    assert.deepStrictEqual(after30.map((c) => c.obtained), [true, true, false, false, false, false]);
    const picture = await api.call('GET', `/api/v2/certificates/${after30[1].id}/download`, { token });
    assert.strictEqual(picture.status, 200);
    assert.match(picture.body, /<svg[^]*60/);
    assert.strictEqual((await api.call('GET', '/api/v2/certificates/..%2F..%2Fetc/download', { token })).status, 404);
  });

  test('champions are ranked by points', async () => {
    const { champions } = (await api.call('GET', '/api/v2/recovery_counter/champions', { token })).body.data;
    assert.ok(champions.length >= 2);
    champions.forEach((c, i) => {
      assert.strictEqual(c.recovery_ranking, i + 1);
      if (i > 0) assert.ok(champions[i - 1].daily_tracker_points >= c.daily_tracker_points);
    });
  });

  test('battle tours: an empty list at first, then the posted list, refused when malformed', async () => {
    assert.deepStrictEqual((await api.call('GET', '/api/v2/battles', { token })).body.data, []);
    const tours = [{ challenge_id: 1, days: 7, prev_challenge_days: 3, available: 1, completed: 0, slipped: 0 },
      { challenge_id: 0, days: 3, prev_challenge_days: 0, available: 1, completed: 1, slipped: 0 }];
    assert.strictEqual((await api.call('POST', '/api/v2/battles', { token, body: { data: tours } })).status, 200);
    const saved = (await api.call('GET', '/api/v2/battles', { token })).body.data;
    assert.deepStrictEqual(saved.map((t) => t.challenge_id), [0, 1]);
    for (const bad of [{}, { data: 'x' }, { data: [{ challenge_id: '1', days: 3, prev_challenge_days: 0 }] }]) {
      assert.strictEqual((await api.call('POST', '/api/v2/battles', { token, body: bad })).status, 422);
    }
  });
});
