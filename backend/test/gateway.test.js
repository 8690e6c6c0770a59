'use strict';
const { describe, test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert');
const { startBackend, SEED } = require('./helpers');

describe('gateway, error log and public content', () => {
  let api;
  before(async () => { api = await startBackend(); });
  after(() => api.close());
  beforeEach(() => api.reset());

  test('every API call needs the application secret', async () => {
    const token = await api.login(SEED.member);
    const calls = [
      ['POST', '/api/v2/login', { email: SEED.member, password: SEED.password }],
      ['GET', '/api/v2/user'],
      ['GET', '/api/splashes'],
      ['POST', '/api/log_request', { route: '/x' }],
      ['GET', '/__test/logs'],
    ];
    for (const [method, path, body] of calls) {
      for (const secret of [null, 'wrong-secret', api.backend.store.appSecret.slice(0, -1)]) {
        const res = await api.call(method, path, { body, token, secret });
        assert.strictEqual(res.status, 401, `${method} ${path} with ${secret}`);
        assert.strictEqual(res.body.success, false);
      }
    }
    assert.strictEqual(api.backend.store.logs.length, 0);
    const health = await fetch(`${api.base}/health`);
    assert.strictEqual(health.status, 200, 'the liveness check needs no secret');
  });

  test('the error log stores entries without passwords, codes or tokens', async () => {
    const session = await api.login(SEED.member);
    const entry = {
      user_id: '1',
      email: SEED.member,
      request: JSON.stringify({ email: SEED.member, password: 'Tamsel@123', code: '123456' }),
      response: '{success: false, message: Bad, token: abc.def}',
      route: '/login',
      token: session,
    };
    const res = await api.call('POST', '/api/log_request', { body: entry, token: session });
    assert.deepStrictEqual([res.status, res.body.success], [200, true]);

    const [stored] = (await api.call('GET', '/__test/logs')).body.data;
    assert.strictEqual(stored.route, '/login');
    assert.strictEqual(stored.user_id, '1');
    assert.strictEqual(stored.email, SEED.member);
    assert.deepStrictEqual(JSON.parse(stored.request), { email: SEED.member, password: '[redacted]', code: '[redacted]' });
    assert.strictEqual(stored.response, '{success: false, message: Bad, token: [redacted]}');
    assert.match(stored.token, /^sha256:[0-9a-f]{16}$/);
    assert.ok(!JSON.stringify(stored).includes(session));
    assert.ok(!JSON.stringify(stored).includes('Tamsel@123'));
  });

  test('answers keep the envelope on unknown paths and broken bodies', async () => {
    let res = await api.call('GET', '/api/v2/no-such-thing');
    assert.deepStrictEqual([res.status, res.body.success, res.body.data], [404, false, null]);
    res = await api.call('POST', '/api/v2/login', { body: '{"email":' });
    assert.deepStrictEqual([res.status, res.body.success], [400, false]);
  });

  test('public content and its pictures', async () => {
    const slides = (await api.call('GET', '/api/splashes')).body.data;
    assert.strictEqual(slides.length, 3);
    assert.strictEqual(slides[0].image_extension, 'png');
    assert.strictEqual((await fetch(slides[0].image)).headers.get('content-type'), 'image/png');

    for (const name of ['terms', 'privacy']) {
      const page = await api.call('GET', `/api/v2/page/${name}`);
      assert.strictEqual(page.status, 200);
      assert.match(page.body.data.content, /^<h2>/);
    }
    const arabic = await api.call('GET', '/api/v2/page/terms', { headers: { 'X-App_Locale': 'ar' } });
    assert.match(arabic.body.data.title, /الشروط/);

    const manual = (await api.call('GET', '/api/v2/instructions')).body.data;
    assert.ok(manual.every((i) => i.id && i.title && i.content && i.icon));
    assert.strictEqual((await fetch(manual[0].icon)).status, 200);

    const guests = await api.call('GET', '/api/v2/FAQ?type=guests');
    assert.strictEqual(guests.status, 200);
    assert.ok(guests.body.data.items.length > 0);
    assert.strictEqual(guests.body.data.paginate.hasMore, false);
    assert.strictEqual((await api.call('GET', '/api/v2/FAQ')).status, 401, "members' questions need a session");
  });

  test('help card and invitations for a signed-in user', async () => {
    const token = await api.login(SEED.member);
    const card = (await api.call('GET', '/api/v2/card', { token })).body.data;
    assert.ok(card.id && card.title && card.content);
    const invites = (await api.call('GET', '/api/v2/user/invitations', { token })).body.data;
    assert.deepStrictEqual([invites.count, invites.target, invites.invitations.length], [2, 5, 2]);
  });

  test('reset brings the seed back', async () => {
    const token = await api.login(SEED.female);
    await api.call('DELETE', '/api/user', { token });
    await api.reset();
    assert.strictEqual((await api.call('GET', '/api/v2/user', { token })).status, 401, 'sessions are gone');
    await api.login(SEED.female);
  });
});

test('test tools are absent in production', async () => {
  const api = await startBackend({ withTestRoutes: false });
  try {
    for (const path of ['/__test/logs', '/__test/codes?email=a@b.cd', '/__test/social-token?provider=google&id=1']) {
      assert.strictEqual((await api.call('GET', path)).status, 404, path);
    }
  } finally {
    await api.close();
  }
});
