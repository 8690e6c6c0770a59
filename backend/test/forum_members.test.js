'use strict';
const { describe, test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert');
const { startBackend, SEED } = require('./helpers');

describe('forum member profile', () => {
  let api;
  before(async () => { api = await startBackend(); });
  after(() => api.close());
  beforeEach(() => api.reset());

  test('answers reach only the member and holders of the survey right', async () => {
    const memberToken = await api.login(SEED.member);
    const member = (await api.call('GET', '/api/v2/user', { token: memberToken })).body.data;
    assert.ok(member.users_questions, 'the seed member answered the questionnaire');
    const path = `/api/v2/user/get-user-data-by-id/${member.id}`;

    const cases = [
      { who: 'administrator', token: await api.login(SEED.admin), sees: true },
      { who: 'the member', token: memberToken, sees: true },
      { who: 'member without rights', token: await api.login(SEED.female), sees: false },
    ];
    for (const c of cases) {
      const res = await api.call('GET', path, { token: c.token });
      assert.strictEqual(res.status, 200, c.who);
      assert.strictEqual(res.body.success, true, c.who);
      assert.strictEqual(String(res.body.data.id), String(member.id), c.who);
      assert.strictEqual(res.body.data.first_name, member.first_name, c.who);
      if (c.sees) assert.deepStrictEqual(res.body.data.users_questions, member.users_questions, c.who);
      else assert.strictEqual(res.body.data.users_questions, null, c.who);
    }
  });

  test('needs a session and a known member', async () => {
    assert.strictEqual((await api.call('GET', '/api/v2/user/get-user-data-by-id/1', { token: '' })).status, 401);
    const res = await api.call('GET', '/api/v2/user/get-user-data-by-id/999999', { token: await api.login(SEED.admin) });
    assert.strictEqual(res.status, 404);
    assert.strictEqual(res.body.success, false);
  });
});
