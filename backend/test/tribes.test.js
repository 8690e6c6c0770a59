'use strict';
// The tribes: the directory on the chat server, join requests and their acceptance (with the
// "joined" event), and the records, badges, creation and editing on the main API.
const { describe, test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert');
const { io: connect } = require('socket.io-client');
const { startBackend, SEED } = require('./helpers');

const LEADER = 'khalid_amer@tamsel.test'; // leads tribe 11 "فرسان الصباح"

describe('tribes', () => {
  let api;
  let chatUrl;
  before(async () => {
    api = await startBackend();
    chatUrl = api.backend.chat.url;
  });
  after(() => api.close());
  beforeEach(() => api.reset());

  async function chat(method, path, { token, body, locale = 'en' } = {}) {
    const headers = {
      Accept: 'application/json', 'X-App_Locale': locale, Authorization: `Bearer ${token}`, X_APP_SECRET: api.backend.store.appSecret,
    };
    if (body !== undefined) headers['Content-Type'] = 'application/json';
    const res = await fetch(chatUrl + path, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
    return { status: res.status, body: await res.json() };
  }
  const join = (token, tribeId, message = 'I would love to join') => chat('POST', '/api/tribes/join', {
    token, body: { tribe_id: tribeId, invitation_code: null, message } });

  test('the directory lists every tribe with its counts and the user\'s own tribe', async () => {
    const member = await api.login(SEED.member);
    const list = await chat('GET', '/api/fetch-tribes', { token: member });
    assert.strictEqual(list.status, 200);
    assert.strictEqual(list.body.status, true);
    assert.strictEqual(list.body.data.user_tribe, null);
    const byId = Object.fromEntries(list.body.data.tribes.map((t) => [t.id, t]));
    assert.deepStrictEqual(Object.keys(byId).sort(), ['11', '12', '13', '14', '15', '16']);
    assert.strictEqual(byId['12'].current_tribe_members_count, byId['12'].member_count); // full
    assert.strictEqual(byId['13'].invitation_type, '2'); // closed
    assert.strictEqual(byId['14'].required_cups_count, '3000');
    assert.match(byId['11'].icon, /\/static\/tribe-icons\/1\.png$/);
    const icon = await fetch(byId['11'].icon);
    assert.strictEqual(icon.headers.get('content-type'), 'image/png');

    const admin = await api.login(SEED.admin);
    assert.strictEqual((await chat('GET', '/api/fetch-tribes', { token: admin })).body.data.user_tribe, '15');
    assert.strictEqual((await chat('GET', '/api/fetch-tribes', { token: 'nobody' })).status, 401);
  });

  test('a search matches a name or a tag in any letter case', async () => {
    const member = await api.login(SEED.member);
    const names = async (q) => (await chat('GET', `/api/fetch-tribes?name=${encodeURIComponent(q)}`, { token: member }))
      .body.data.tribes.map((t) => t.id);
    assert.deepStrictEqual(await names('mountain'), ['14']);
    assert.deepStrictEqual(await names('الصباح'), ['11']);
    assert.deepStrictEqual(await names('t-1012'), ['12']);
    assert.deepStrictEqual(await names('zzz'), []);
  });

  test('join requests follow the tribe\'s rules', async () => {
    const member = await api.login(SEED.member);
    const cases = [
      ['12', false, 'Tribe is full'],
      ['13', false, 'This tribe is closed'],
      ['14', false, 'Your cups are not enough'],
      ['11', true, 'Your request was sent to the leader'],
      ['11', false, 'Your request is already waiting'], // a second request
    ];
    for (const [tribe, status, message] of cases) {
      const res = await join(member, tribe);
      assert.strictEqual(res.body.status, status, tribe);
      assert.ok(res.body.message.startsWith(message), `${tribe}: ${res.body.message}`);
    }
    const cooled = await join(member, '16');
    assert.strictEqual(cooled.body.status, false);
    assert.deepStrictEqual(Object.keys(cooled.body.remaining_time), ['days', 'hours', 'minutes']);
    assert.strictEqual(cooled.body.remaining_time.days, 1);
    assert.strictEqual((await join(member, '11', '   ')).status, 422);
  });

  test('the leader accepts a request and the new member\'s lobby socket hears "joined"', async () => {
    const member = await api.login(SEED.member);
    const leader = await api.login(LEADER);
    const socket = connect(chatUrl, {
      transports: ['websocket'], extraHeaders: { Authorization: member }, query: { tribe_id: '', user_id: '1' },
      forceNew: true, reconnection: false,
    });
    await new Promise((resolve) => socket.once('connect', resolve));
    try {
      const sent = await join(member, '11');
      const joined = new Promise((resolve) => socket.once('joined', resolve));
      assert.strictEqual((await chat('POST', `/api/tribes/accept/${sent.body.data.request_id}`, { token: member, body: {} })).status, 403);
      const accepted = await chat('POST', `/api/tribes/accept/${sent.body.data.request_id}`, { token: leader, body: {} });
      assert.strictEqual(accepted.body.status, true);
      assert.deepStrictEqual(await joined, { user_id: '1', tribe_id: '11', action: 'accepted' });
      assert.strictEqual((await chat('GET', '/api/fetch-tribes', { token: member })).body.data.user_tribe, '11');
      const profile = await api.call('GET', '/api/v2/user', { token: member });
      assert.strictEqual(profile.body.data.tribe_data.id, '11');
    } finally {
      socket.close();
    }
  });

  test('a tribe\'s record carries its members, titles and the viewer\'s rights', async () => {
    const member = await api.login(SEED.member);
    const record = await api.call('GET', '/api/v2/tribes/11', { token: member });
    assert.strictEqual(record.status, 200);
    const tribe = record.body.data;
    assert.strictEqual(tribe.members.length, tribe.current_tribe_members_count);
    const owner = tribe.members.find((m) => m.is_owner);
    assert.strictEqual(owner.user_id, tribe.tribe_chef);
    assert.strictEqual(owner.title_name, 'Leader');
    assert.strictEqual(tribe.can_join, true);
    assert.strictEqual(tribe.allowed_actions.edit_tribe, false);
    assert.strictEqual((await api.call('GET', '/api/v2/tribes/99', { token: member })).status, 404);
    const titles = await api.call('GET', `/api/v2/tribes/11/users/${owner.user_id}/titles`, { token: member });
    assert.strictEqual(titles.body.data.current_title.name, 'Leader');
    assert.strictEqual(titles.body.data.next_title, null);
    assert.strictEqual((await api.call('GET', '/api/v2/tribes-icons', { token: member })).body.data.length, 8);
  });

  test('a member without a tribe creates one and its leader edits it', async () => {
    const member = await api.login(SEED.member);
    const form = (fields) => {
      const f = new FormData();
      for (const [k, v] of Object.entries(fields)) f.append(k, String(v));
      return f;
    };
    const fields = { icon: 3, name: 'صحبة الخير', description: '', location: 'الأردن', required_cups_count: 0, invitation_type: 1 };
    const missing = await api.call('POST', '/api/v2/tribes', { token: member, form: form({ ...fields, name: '' }) });
    assert.strictEqual(missing.status, 422);
    assert.ok(missing.body.errors.name);
    const created = await api.call('POST', '/api/v2/tribes', { token: member, form: form(fields) });
    assert.strictEqual(created.status, 200);
    const tribe = created.body.data;
    assert.strictEqual(tribe.name, 'صحبة الخير');
    assert.strictEqual(tribe.tribe_chef, '1');
    const edited = await api.call('POST', `/api/v2/tribes/${tribe.id}`, {
      token: member, form: form({ ...fields, description: 'نلتقي كل مساء', required_cups_count: 4300, invitation_type: 2 }) });
    assert.strictEqual(edited.status, 200);
    assert.strictEqual(edited.body.data.description, 'نلتقي كل مساء');
    assert.strictEqual(edited.body.data.required_cups_count, '4300');
    const other = await api.call('POST', '/api/v2/tribes/11', { token: member, form: form(fields) });
    assert.strictEqual(other.status, 403);
  });
});
