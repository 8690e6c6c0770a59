'use strict';
// Starts the back end on free ports and talks to its REST API the way the application does.
const { start } = require('../src/index');
const { SEED_PASSWORD } = require('../src/seed');

const SEED = {
  member: 'member@tamsel.test',
  admin: 'admin@tamsel.test',
  unverified: 'unverified@tamsel.test',
  female: 'sara@tamsel.test',
  password: SEED_PASSWORD,
};

async function startBackend(options = {}) {
  // Memory-only sessions unless a test names a state directory, whatever the shell exports.
  const backend = await start({ restPort: 0, chatPort: 0, stateDir: null, ...options });
  const base = backend.rest.url;
  const secret = backend.store.appSecret;

  // call('POST', '/api/v2/login', { body, token, secret, form }) -> { status, body }
  async function call(method, path, { body, token, secret: appSecret = secret, form, headers = {} } = {}) {
    const h = { Accept: 'application/json', 'X-User-Agent': 'app', 'X-App_Locale': 'en', ...headers };
    if (appSecret !== null) h.X_APP_SECRET = appSecret;
    if (token !== undefined) h.Authorization = `Bearer ${token}`;
    let payload;
    if (form) {
      payload = form;
    } else if (body !== undefined) {
      h['Content-Type'] = 'application/json';
      payload = typeof body === 'string' ? body : JSON.stringify(body);
    }
    const res = await fetch(base + path, { method, headers: h, body: payload });
    const textBody = await res.text();
    let json = null;
    try {
      json = JSON.parse(textBody);
    } catch {
      json = textBody;
    }
    return { status: res.status, body: json };
  }

  async function login(email, password = SEED_PASSWORD) {
    const res = await call('POST', '/api/v2/login', { body: { email, password, FCM: 'fcm-1', device_id: 'device-1' } });
    if (res.status !== 200 || !res.body.data.token) throw new Error(`login of ${email} failed: ${JSON.stringify(res.body)}`);
    return res.body.data.token;
  }

  async function codesFor(email, purpose) {
    const q = new URLSearchParams({ email, ...(purpose ? { purpose } : {}) });
    const res = await call('GET', `/__test/codes?${q}`);
    return res.body.data;
  }

  async function reset() {
    const res = await call('POST', '/__test/reset');
    if (res.status !== 200) throw new Error('reset failed');
  }

  return { backend, base, call, login, codesFor, reset, close: () => backend.close() };
}

module.exports = { startBackend, SEED };
