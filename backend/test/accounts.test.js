'use strict';
const { describe, test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert');
const crypto = require('crypto');
const { startBackend, SEED } = require('./helpers');
const { mintIdentityToken } = require('../src/rest/social_identity');

describe('accounts', () => {
  let api;
  before(async () => { api = await startBackend(); });
  after(() => api.close());
  beforeEach(() => api.reset());

  test('e-mail login answers by account state', async () => {
    const cases = [
      { name: 'verified member', email: SEED.member, password: SEED.password, status: 200, token: true, verified: true },
      { name: 'wrong password', email: SEED.member, password: 'not-the-password', status: 401 },
      { name: 'unknown e-mail', email: 'nobody@tamsel.test', password: SEED.password, status: 401 },
      { name: 'unverified account', email: SEED.unverified, password: SEED.password, status: 200, token: false, verified: false },
    ];
    for (const c of cases) {
      const res = await api.call('POST', '/api/v2/login', { body: { email: c.email, password: c.password, FCM: '', device_id: 'd' } });
      assert.strictEqual(res.status, c.status, c.name);
      if (c.status !== 200) {
        assert.deepStrictEqual(res.body, { success: false, message: 'The email or password is incorrect', data: null }, c.name);
        continue;
      }
      assert.strictEqual(res.body.success, true, c.name);
      assert.strictEqual(res.body.data.verified, c.verified, c.name);
      assert.strictEqual('token' in res.body.data, c.token, c.name);
      assert.strictEqual(res.body.data.user.email, c.email, c.name);
    }
    // The unverified login mailed a code for the verification page.
    assert.strictEqual((await api.codesFor(SEED.unverified, 'verify')).length, 1);
  });

  test('login with missing fields gives field errors', async () => {
    const res = await api.call('POST', '/api/v2/login', { body: { email: 'not-an-email', password: '', FCM: 5 } });
    assert.strictEqual(res.status, 422);
    assert.deepStrictEqual(Object.keys(res.body.errors).sort(), ['FCM', 'email', 'password']);
  });

  test('registration refuses taken and malformed fields with 422 field errors', async () => {
    const valid = {
      first_name: 'Yousef', last_name: '', user_name: 'yousef_99', email: 'yousef@tamsel.test',
      password: 'secret1', password_confirmation: 'secret1', gender: 'M', FCM: '', device_id: 'd',
    };
    const cases = [
      { change: { user_name: 'Ahmad_Salem' }, field: 'user_name', message: 'This user name is already taken' },
      { change: { email: SEED.female }, field: 'email', message: 'The email has already been taken.' },
      { change: { first_name: '  ' }, field: 'first_name' },
      { change: { password: '12345', password_confirmation: '12345' }, field: 'password' },
      { change: { password_confirmation: 'other1' }, field: 'password', message: "Password doesn't match" },
      { change: { gender: '' }, field: 'gender' },
    ];
    for (const c of cases) {
      const res = await api.call('POST', '/api/v2/register', { body: { ...valid, ...c.change } });
      assert.strictEqual(res.status, 422, c.field);
      assert.strictEqual(res.body.success, false);
      assert.deepStrictEqual(Object.keys(res.body.errors), [c.field]);
      if (c.message) assert.strictEqual(res.body.errors[c.field], c.message);
    }
    const created = await api.call('POST', '/api/v2/register', { body: valid });
    assert.strictEqual(created.status, 200);
    assert.deepStrictEqual(Object.keys(created.body).sort(), ['data', 'message', 'success']);
    assert.strictEqual(created.body.data, null, 'registration signs nobody in');
  });

  test('e-mail verification: wrong, expired and right code', async () => {
    const email = SEED.unverified;
    const requested = await api.call('POST', '/api/v2/email/verify/request', { body: { email } });
    assert.strictEqual(requested.status, 200);
    assert.deepStrictEqual(Object.keys(requested.body.data), ['expires_at'], 'the code never travels in the answer');
    const [{ code }] = await api.codesFor(email, 'verify');
    assert.match(code, /^\d{6}$/);

    const wrong = String((Number(code) + 1) % 1000000).padStart(6, '0');
    let res = await api.call('POST', '/api/v2/email/verify', { body: { code: wrong, email, FCM: '' } });
    assert.strictEqual(res.status, 422);
    assert.strictEqual(res.body.errors.code, 'The verification code is incorrect');

    await api.call('POST', '/__test/codes/expire', { body: { email } });
    res = await api.call('POST', '/api/v2/email/verify', { body: { code, email, FCM: '' } });
    assert.strictEqual(res.status, 422);
    assert.match(res.body.errors.code, /expired/);

    await api.call('POST', '/api/v2/email/verify/request', { body: { email } });
    const [fresh] = await api.codesFor(email, 'verify');
    res = await api.call('POST', '/api/v2/email/verify', { body: { code: fresh.code, email, FCM: 'fcm' } });
    assert.strictEqual(res.status, 200);
    assert.strictEqual(res.body.data.verified, true);
    const profile = await api.call('GET', '/api/v2/user', { token: res.body.data.token });
    assert.strictEqual(profile.body.data.verified, true);

    res = await api.call('POST', '/api/v2/email/verify', { body: { code: fresh.code, email, FCM: '' } });
    assert.strictEqual(res.status, 422, 'a used code is gone');
    const again = await api.call('POST', '/api/v2/email/verify/request', { body: { email } });
    assert.strictEqual(again.status, 409, 'a verified address needs no code');
  });

  test('password recovery from code to new password', async () => {
    const email = SEED.member;
    assert.strictEqual((await api.call('POST', '/api/v2/password/reset/request', { body: { email: 'nobody@tamsel.test' } })).status, 422);
    assert.strictEqual((await api.call('POST', '/api/v2/password/reset/request', { body: { email } })).status, 200);
    const [{ code }] = await api.codesFor(email, 'reset');

    let res = await api.call('POST', '/api/v2/password/reset/check', { body: { code: '000000' === code ? '111111' : '000000', email } });
    assert.strictEqual(res.status, 422);
    assert.ok(res.body.errors.code);
    res = await api.call('POST', '/api/v2/password/reset/check', { body: { code, email } });
    assert.deepStrictEqual([res.status, res.body.success], [200, true]);

    res = await api.call('POST', '/api/v2/password/reset', { body: { code, email, password: 'brandnew', password_confirmation: 'brandnu' } });
    assert.strictEqual(res.status, 422);
    assert.ok(res.body.errors.password);
    res = await api.call('POST', '/api/v2/password/reset', { body: { code, email, password: 'brandnew', password_confirmation: 'brandnew' } });
    assert.deepStrictEqual([res.status, res.body.success], [200, true]);

    assert.strictEqual((await api.call('POST', '/api/v2/login', { body: { email, password: SEED.password } })).status, 401);
    await api.login(email, 'brandnew');
    res = await api.call('POST', '/api/v2/password/reset', { body: { code, email, password: 'another1', password_confirmation: 'another1' } });
    assert.strictEqual(res.status, 422, 'the code works once');
  });

  test('user-name check', async () => {
    const femaleToken = await api.login(SEED.female);
    const cases = [
      { name: 'sara_noor', status: 200, token: femaleToken }, // the user's own name
      { name: 'SARA_NOOR', status: 422 },
      { name: 'ahmad_salem', status: 422 },
      { name: 'abcd', status: 422 },
      { name: 'has space', status: 422 },
      { name: 'free_name', status: 200 },
    ];
    for (const c of cases) {
      const res = await api.call('POST', '/api/v2/check_username', { body: { user_name: c.name }, token: c.token ?? '' });
      assert.strictEqual(res.status, c.status, c.name);
      if (c.status === 422) assert.ok(res.body.errors.user_name, c.name);
    }
  });

  describe('social sign-in', () => {
    const identity = { provider: 'google', id: 'g-1001', email: 'layla@gmail.test' };
    const body = (token, extra = {}) => ({
      FCM: '', provider_id: identity.id, provider_name: 'google', email: identity.email,
      first_name: 'Layla', picture_url: null, device_id: 'd', id_token: token, ...extra,
    });
    async function minted(query = identity) {
      const q = new URLSearchParams(query);
      return (await api.call('GET', `/__test/social-token?${q}`)).body.data.token;
    }

    test('tokens not minted by the local provider are refused', async () => {
      const good = await minted();
      const [part] = good.split('.');
      const forgedKey = crypto.randomBytes(32).toString('hex');
      const cases = [
        { name: 'no token', token: undefined },
        { name: 'signed with another key', token: mintIdentityToken(forgedKey, identity) },
        { name: 'payload swapped', token: `${Buffer.from(JSON.stringify({ prov: 'google', sub: 'g-1001', email: identity.email, exp: 9e9 })).toString('base64url')}.${good.split('.')[1]}` },
        { name: 'signature cut', token: `${part}.` },
        { name: 'other account', token: good, extra: { provider_id: 'g-2002' } },
        { name: 'other provider', token: good, extra: { provider_name: 'apple' } },
        { name: 'other e-mail', token: good, extra: { email: SEED.member } },
        { name: 'unknown provider', token: good, extra: { provider_name: 'facebook' } },
      ];
      for (const c of cases) {
        const res = await api.call('POST', '/api/v2/social/login', { body: body(c.token, c.extra) });
        assert.strictEqual(res.status, 401, c.name);
        assert.strictEqual(res.body.success, false, c.name);
      }
      assert.ok(!api.backend.store.userByEmail(identity.email), 'no account was created');
    });

    test('a minted token signs in, creating the account once and crediting the inviter', async () => {
      const token = await minted();
      const first = await api.call('POST', '/api/v2/social/login', { body: body(token, { inviter_user_name: 'ahmad_salem', inviter_device_id: 'dev-a' }) });
      assert.strictEqual(first.status, 200);
      assert.ok(first.body.data.token);
      assert.strictEqual(first.body.data.verified, true);
      const profile = await api.call('GET', '/api/v2/user', { token: first.body.data.token });
      assert.strictEqual(profile.body.data.is_social_login, true);
      assert.strictEqual(profile.body.data.profile_completed, false, 'a new social account has no user name yet');

      const second = await api.call('POST', '/api/v2/social/login', { body: body(await minted()) });
      assert.strictEqual(second.body.data.user.id, first.body.data.user.id);

      const memberToken = await api.login(SEED.member);
      const invites = await api.call('GET', '/api/v2/user/invitations', { token: memberToken });
      assert.strictEqual(invites.body.data.count, 3);
      assert.strictEqual(invites.body.data.invitations.at(-1).invitee_name, 'Layla');
    });
  });
});
