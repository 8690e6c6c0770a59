'use strict';
// What the application's password pages rely on: passwords are kept exactly as typed
// (surrounding blanks included) by the recovery and by the change, an expired recovery code
// is refused under `code`, and no answer carries a code.
const { describe, test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert');
const { startBackend, SEED } = require('./helpers');

describe('password flows', () => {
  let api;
  before(async () => { api = await startBackend(); });
  after(() => api.close());
  beforeEach(() => api.reset());

  test('recovery keeps the password as typed and never answers with the code', async () => {
    const email = SEED.female;
    const request = await api.call('POST', '/api/v2/password/reset/request', { body: { email } });
    assert.strictEqual(request.status, 200);
    const [{ code }] = await api.codesFor(email, 'reset');
    const check = await api.call('POST', '/api/v2/password/reset/check', { body: { code, email } });
    for (const res of [request, check]) assert.ok(!JSON.stringify(res.body).includes(code), 'no code in an answer');

    const password = '  spaced out ';
    const reset = await api.call('POST', '/api/v2/password/reset', {
      body: { code, email, password, password_confirmation: password },
    });
    assert.deepStrictEqual([reset.status, reset.body.success], [200, true]);
    const trimmed = await api.call('POST', '/api/v2/login', { body: { email, password: password.trim(), FCM: '', device_id: 'd' } });
    assert.strictEqual(trimmed.status, 401);
    await api.login(email, password);
  });

  test('an expired recovery code is refused under code', async () => {
    const email = SEED.female;
    await api.call('POST', '/api/v2/password/reset/request', { body: { email } });
    const [{ code }] = await api.codesFor(email, 'reset');
    await api.call('POST', '/__test/codes/expire', { body: { email } });
    const res = await api.call('POST', '/api/v2/password/reset/check', { body: { code, email } });
    assert.strictEqual(res.status, 422);
    assert.strictEqual(res.body.success, false);
    assert.match(res.body.errors.code, /expired/);
  });

  test('change keeps the new password as typed and names the wrong field', async () => {
    const token = await api.login(SEED.female);
    const wrong = await api.call('POST', '/api/settings/password', {
      token, body: { current_password: 'nope-nope', new_password: ' next one ', new_password_confirmation: ' next one ' },
    });
    assert.strictEqual(wrong.status, 422);
    assert.deepStrictEqual(Object.keys(wrong.body.errors), ['current_password']);
    const ok = await api.call('POST', '/api/settings/password', {
      token, body: { current_password: SEED.password, new_password: ' next one ', new_password_confirmation: ' next one ' },
    });
    assert.deepStrictEqual([ok.status, ok.body.success], [200, true]);
    await api.login(SEED.female, ' next one ');
  });
});
