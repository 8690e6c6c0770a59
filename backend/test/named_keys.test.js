'use strict';
// Every endpoint takes the keys it names and refuses any other, as the real server does.
const { test, before, after, describe } = require('node:test');
const assert = require('node:assert');
const { buildApp } = require('../src/rest/app');
const { createChatApiRouter } = require('../src/chat/api');
const { createTestControlRouter } = require('../src/chat/test_control');
const { startBackend, SEED } = require('./helpers');

// Each route of each router, with whether a key check of the same method matches its path
// before its handlers run.
function routesOf(router, prefix, out) {
  const checks = [];
  for (const layer of router.stack) {
    if (layer.route) {
      for (const method of Object.keys(layer.route.methods)) {
        const sample = layer.route.path.replace(/:(\w+)/g, '1');
        const isCheck = layer.route.stack.some((l) => l.handle.namedKeys);
        if (isCheck) {
          checks.push({ method, regexp: layer.regexp });
        } else {
          const checked = checks.some((c) => c.method === method && c.regexp.test(sample));
          out.push({ key: `${method.toUpperCase()} ${prefix}${layer.route.path}`, checked });
        }
      }
    } else if (layer.handle && Array.isArray(layer.handle.stack)) {
      routesOf(layer.handle, `${prefix}${layer.regexp.source.replace(/[^\w/]+/g, '')}`, out);
    }
  }
}

describe('named keys', () => {
  let api;
  let token;
  let adminToken;

  before(async () => {
    api = await startBackend();
    token = await api.login(SEED.member);
    adminToken = await api.login(SEED.admin);
  });
  after(() => api.close());

  test('every route of both servers declares its keys', () => {
    const found = [];
    routesOf(buildApp({ store: api.backend.store, withTestRoutes: true })._router, '', found);
    routesOf(createChatApiRouter({ store: {}, io: {} }), '', found);
    routesOf(createTestControlRouter({ io: {} }), '', found);
    assert.ok(found.length > 150, `${found.length} routes`);
    assert.deepStrictEqual(found.filter((r) => !r.checked).map((r) => r.key), []);
  });

  // [method, path, options, whether the server takes it]
  const cases = () => [
    ['GET', '/api/v2/videos', {}, true],
    ['GET', '/api/v2/videos?category=11', {}, true],
    ['GET', '/api/v2/videos?page=1', {}, false],
    ['GET', '/api/v2/articles?category=11&page=1&per_page=10', {}, true],
    ['GET', '/api/v2/articles?sort=new', {}, false],
    ['GET', '/api/v2/stories?page=1&type=default&hashtags[]=1', {}, true],
    ['GET', '/api/v2/stories?page=1&per_page=10', {}, false],
    ['GET', '/api/user/notifications?page=1&per_page=10', {}, true],
    ['GET', '/api/v2/recovery_guide?page=1', {}, false],
    ['POST', '/api/v2/journey-start', { body: { date: '2024-01-01T00:00:00' } }, true],
    ['POST', '/api/v2/journey-start', { body: { date: '2024-01-01T00:00:00', user_id: 1 } }, false],
    ['POST', '/api/v2/challenges/additional_tasks', { body: { text: 'walk' } }, true],
    ['POST', '/api/v2/challenges/additional_tasks', { body: { text: 'walk', done: true } }, false],
    ['GET', '/api/v2/ads?for_admin=1', { admin: true }, true],
    ['GET', '/api/v2/ads?for_admin=1&page=1', { admin: true }, false],
    ['POST', '/api/v2/user/settings/motivational_message', { body: { daily_motivation_on: true, daily_motivation_at: '20:00' } }, true],
    ['POST', '/api/v2/user/settings/motivational_message', { body: { daily_motivation_on: true, on: true } }, false],
    ['GET', '/api/v2/user?platform=ios&FCM=x&device_id=d', {}, true],
    ['GET', '/api/v2/user?platform=ios&debug=1', {}, false],
  ];

  test('a key the endpoint does not name is refused with 422; named keys pass', async () => {
    for (const [method, path, { body, admin }, taken] of cases()) {
      const res = await api.call(method, path, { body, token: admin ? adminToken : token });
      const what = `${method} ${path} ${JSON.stringify(body || {})}`;
      if (taken) {
        assert.notStrictEqual(res.status, 422, `${what}: ${JSON.stringify(res.body)}`);
        assert.ok(res.status < 400, `${what}: ${res.status}`);
      } else {
        assert.strictEqual(res.status, 422, what);
        assert.strictEqual(res.body.success, false, what);
        assert.ok(res.body.errors && Object.keys(res.body.errors).length > 0, what);
      }
    }
  });

  test('a multipart form is checked field by field, files included', async () => {
    const form = (fields) => {
      const f = new FormData();
      for (const [k, v] of Object.entries(fields)) f.append(k, v);
      return f;
    };
    const named = await api.call('POST', '/api/settings/account', { token, form: form({ first_name: 'Ahmad' }) });
    assert.strictEqual(named.status, 200, JSON.stringify(named.body));
    const unnamed = await api.call('POST', '/api/settings/account', { token, form: form({ first_name: 'Ahmad', age: '30' }) });
    assert.strictEqual(unnamed.status, 422);
    assert.ok('age' in unnamed.body.errors);
    const file = new FormData();
    file.append('photo', new Blob([Buffer.from('x')], { type: 'image/png' }), 'a.png');
    assert.strictEqual((await api.call('POST', '/api/settings/account', { token, form: file })).status, 422);
  });

  test('the test tools keep working', async () => {
    const codes = await api.call('GET', `/__test/codes?email=${encodeURIComponent(SEED.member)}`);
    assert.strictEqual(codes.status, 200);
    assert.strictEqual((await api.call('POST', '/__test/media-fault', { body: { count: 1 } })).status, 200);
    assert.strictEqual((await api.call('POST', '/__test/reset')).status, 200);
  });
});
