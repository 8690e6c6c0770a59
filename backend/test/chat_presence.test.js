'use strict';
// The members online in a tribe room: the tribe record names the users whose sockets are in
// the room, so a member who opens the room sees who is there before anyone comes or goes.
const test = require('node:test');
const assert = require('node:assert');
const { io: connect } = require('socket.io-client');
const { startBackend } = require('./helpers');
const { ROOM_TRIBE_ID, ROOM_LEADER_EMAIL, ROOM_MEMBER_EMAIL } = require('../src/seed_chat');

const once = (emitter, event) => new Promise((resolve) => emitter.once(event, resolve));

test('the tribe record names the members connected to the room, until their last socket goes', async (t) => {
  const api = await startBackend();
  t.after(() => api.close());
  const memberToken = await api.login(ROOM_MEMBER_EMAIL);
  const leaderToken = await api.login(ROOM_LEADER_EMAIL);
  const online = async () => {
    const res = await api.call('GET', `/api/v2/tribes/${ROOM_TRIBE_ID}`, { token: leaderToken });
    assert.strictEqual(res.status, 200);
    return res.body.data;
  };
  const open = async (token) => {
    const s = connect(api.backend.chat.url, {
      transports: ['websocket'], extraHeaders: { Authorization: token },
      query: { tribe_id: ROOM_TRIBE_ID }, forceNew: true, reconnection: false,
    });
    t.after(() => s.close());
    await once(s, 'connect');
    return s;
  };

  assert.deepStrictEqual((await online()).connected_members, []);
  const first = await open(memberToken);
  const second = await open(memberToken);
  let data = await online();
  assert.deepStrictEqual(data.connected_members, ['1601']);
  assert.strictEqual(data.connected_users_count, '1');

  first.close();
  await new Promise((resolve) => setTimeout(resolve, 100));
  assert.deepStrictEqual((await online()).connected_members, ['1601']);
  second.close();
  await new Promise((resolve) => setTimeout(resolve, 100));
  data = await online();
  assert.deepStrictEqual(data.connected_members, []);
  assert.strictEqual(data.connected_users_count, '0');
});
