'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { io: connect } = require('socket.io-client');
const { createChatServer } = require('../src/chat/server');
const { createStore } = require('../src/store');

const TEST_USERS = [{ id: '7', token: 'token-a' }, { id: '8', token: 'token-b' }];

async function startServer(users = TEST_USERS) {
  const store = createStore();
  store.users.push(...users);
  const chat = await createChatServer({ store, port: 0 });
  return { store, chat };
}

function open(url, { token = 'token-a', tribeId = '', userId = '7' } = {}) {
  return connect(url, {
    transports: ['websocket'],
    extraHeaders: { Authorization: token },
    query: { tribe_id: tribeId, user_id: userId },
    forceNew: true,
    reconnection: false,
  });
}

const once = (emitter, event) => new Promise((resolve) => emitter.once(event, resolve));

async function post(url, path, body) {
  const res = await fetch(`${url}${path}`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
  });
  return { status: res.status, body: await res.json() };
}

test('a socket is let in with its token, joins its rooms and hears the events sent to them', async (t) => {
  const { chat } = await startServer();
  t.after(() => chat.close());
  const lobby = open(chat.url, { userId: '7' });
  const member = open(chat.url, { token: 'token-b', tribeId: '12', userId: '8' });
  t.after(() => { lobby.close(); member.close(); });
  await Promise.all([once(lobby, 'connect'), once(member, 'connect')]);

  const listed = await (await fetch(`${chat.url}/__test/sockets`)).json();
  const byUser = Object.fromEntries(listed.data.map((s) => [s.user_id, s]));
  assert.deepStrictEqual(byUser['7'], { ...byUser['7'], authorization: 'token-a', tribe_id: '', rooms: ['user:7'] });
  assert.deepStrictEqual(byUser['8'].rooms.sort(), ['tribe:12', 'user:8']);

  const joined = once(lobby, 'joined');
  assert.strictEqual((await post(chat.url, '/__test/emit', { event: 'joined', user_id: '7', payload: { action: 'joined', tribe_id: 12 } })).body.data.receivers, 1);
  assert.deepStrictEqual(await joined, { action: 'joined', tribe_id: 12 });

  const message = once(member, 'message');
  const everyone = once(lobby, 'message');
  await post(chat.url, '/__test/emit', { event: 'message', tribe_id: '12', payload: { id: 1 } });
  await post(chat.url, '/__test/emit', { event: 'message', payload: { id: 2 } });
  assert.deepStrictEqual(await message, { id: 1 });
  assert.deepStrictEqual(await everyone, { id: 2 });
});

test('tribe members hear each other come and go', async (t) => {
  const { chat } = await startServer();
  t.after(() => chat.close());
  const first = open(chat.url, { tribeId: '3', userId: '7' });
  t.after(() => first.close());
  await once(first, 'connect');
  const came = once(first, 'connected_member');
  const second = open(chat.url, { token: 'token-b', tribeId: '3', userId: '8' });
  assert.deepStrictEqual(await came, { data: '8' });
  const went = once(first, 'disconnected_member');
  second.close();
  assert.deepStrictEqual(await went, { data: '8' });
});

test('tokens: refused when empty or unknown to a store that has users; a known token speaks for its user', async (t) => {
  const { chat } = await startServer([{ id: 41, token: 'known' }]);
  t.after(() => chat.close());
  for (const token of ['', 'unknown']) {
    const socket = open(chat.url, { token });
    const error = await once(socket, 'connect_error');
    socket.close();
    assert.strictEqual(error.message, 'unauthorized', `token "${token}"`);
  }
  const known = open(chat.url, { token: 'known', userId: '999' });
  t.after(() => known.close());
  await once(known, 'connect');
  const listed = await (await fetch(`${chat.url}/__test/sockets`)).json();
  assert.strictEqual(listed.data[0].user_id, '41');
});

test('an empty token is refused; a session token issued by the REST API is let in', async (t) => {
  const { chat, store } = await startServer([]);
  const member = store.users.find((u) => u.email === 'member@tamsel.test');
  const session = open(chat.url, { token: store.issueToken(member.id), userId: String(member.id) });
  t.after(() => session.close());
  await once(session, 'connect');
  t.after(() => chat.close());
  const socket = open(chat.url, { token: '' });
  t.after(() => socket.close());
  assert.strictEqual((await once(socket, 'connect_error')).message, 'unauthorized');
});

test('disconnect-all ends every socket from the server side', async (t) => {
  const { chat } = await startServer();
  t.after(() => chat.close());
  const socket = open(chat.url);
  t.after(() => socket.close());
  await once(socket, 'connect');
  const reason = once(socket, 'disconnect');
  await post(chat.url, '/__test/disconnect-all', {});
  assert.strictEqual(await reason, 'io server disconnect');
});

test('emit without an event name is refused; /api answers JSON 404 for unknown paths', async (t) => {
  const { store, chat } = await startServer();
  t.after(() => chat.close());
  assert.strictEqual((await post(chat.url, '/__test/emit', { payload: {} })).status, 422);
  const res = await fetch(`${chat.url}/api/nothing-here`, { headers: { X_APP_SECRET: store.appSecret } });
  assert.strictEqual(res.status, 404);
  assert.deepStrictEqual(await res.json(), { status: false, message: 'Not found' });
});

test('the REST API refuses a request without the application secret, as the main API does; its files are public', async (t) => {
  const { store, chat } = await startServer();
  t.after(() => chat.close());
  for (const headers of [{}, { X_APP_SECRET: 'wrong' }, { X_APP_SECRET: `${store.appSecret}x` }]) {
    const res = await fetch(`${chat.url}/api/fetch-tribes`, { headers: { Authorization: 'Bearer token-a', 'X-App_Locale': 'en', ...headers } });
    assert.strictEqual(res.status, 401);
    assert.deepStrictEqual(await res.json(), { status: false, message: 'Invalid application secret' });
  }
  const good = await fetch(`${chat.url}/api/fetch-tribes`, { headers: { Authorization: 'Bearer token-a', X_APP_SECRET: store.appSecret } });
  assert.notStrictEqual(good.status, 401);
  const file = await fetch(`${chat.url}/api/static/chat/01.jpg`);
  assert.strictEqual(file.status, 200);
});

test('test-control endpoints are absent in production', async (t) => {
  const chat = await createChatServer({ store: createStore(), port: 0, testControl: false });
  t.after(() => chat.close());
  assert.strictEqual((await fetch(`${chat.url}/__test/sockets`)).status, 404);
});
