'use strict';
// The tribe room: history, sends, reactions, pins and the main API's room actions, each
// pushed to the sockets of the tribe's room.
const test = require('node:test');
const assert = require('node:assert');
const { io: connect } = require('socket.io-client');
const { startBackend } = require('./helpers');
const { ROOM_TRIBE_ID, ROOM_LEADER_EMAIL, ROOM_MEMBER_EMAIL } = require('../src/seed_chat');

const http = require('http');

// A GET with a JSON body, as the application sends /updateTribeMemberTitle (fetch refuses it).
function getWithBody(base, path, { token, body, secret }) {
  const payload = Buffer.from(JSON.stringify(body));
  return new Promise((resolve, reject) => {
    const req = http.request(`${base}${path}`, {
      method: 'GET',
      headers: {
        Authorization: `Bearer ${token}`, X_APP_SECRET: secret, 'X-App_Locale': 'en',
        'Content-Type': 'application/json', 'Content-Length': payload.length,
      },
    }, (res) => {
      let text = '';
      res.on('data', (chunk) => { text += chunk; });
      res.on('end', () => resolve({ status: res.statusCode, body: JSON.parse(text) }));
    });
    req.on('error', reject);
    req.end(payload);
  });
}

const once = (emitter, event) => new Promise((resolve) => emitter.once(event, resolve));

async function setup(t) {
  const api = await startBackend();
  t.after(() => api.close());
  const chatUrl = api.backend.chat.url;
  const memberToken = await api.login(ROOM_MEMBER_EMAIL);
  const leaderToken = await api.login(ROOM_LEADER_EMAIL);
  async function chat(method, path, { token = memberToken, body, form, locale = 'en' } = {}) {
    const headers = { Authorization: `Bearer ${token}`, 'X-App_Locale': locale, X_APP_SECRET: api.backend.store.appSecret };
    let payload;
    if (form) payload = form;
    else if (body !== undefined) {
      headers['Content-Type'] = 'application/json';
      payload = JSON.stringify(body);
    }
    const res = await fetch(`${chatUrl}/api${path}`, { method, headers, body: payload });
    return { status: res.status, body: await res.json() };
  }
  function socket(token, userId) {
    const s = connect(chatUrl, {
      transports: ['websocket'], extraHeaders: { Authorization: token },
      query: { tribe_id: ROOM_TRIBE_ID, user_id: String(userId) }, forceNew: true, reconnection: false,
    });
    t.after(() => s.close());
    return s;
  }
  return { api, chat, socket, memberToken, leaderToken };
}

test('the history holds the seeded room: hundreds of messages, pins, mentions, media', async (t) => {
  const { chat } = await setup(t);
  const res = await chat('GET', `/tribes/${ROOM_TRIBE_ID}/messages?tribe_id=${ROOM_TRIBE_ID}&user_id=1601`);
  assert.strictEqual(res.status, 200);
  const { data, pinnedMessages, unseen_mentioned_messages: mentions, last_seen_message: lastSeen } = res.body;
  assert.ok(data.length >= 300);
  assert.strictEqual(pinnedMessages.length, 5);
  assert.ok(pinnedMessages.every((m) => m.is_pinned && m.pinned_at && m.pin_type));
  assert.strictEqual(mentions.length, 1);
  assert.ok(mentions[0].content.includes('!!@yousef_n*#'));
  assert.ok(lastSeen);
  assert.ok(data.some((m) => m.parent && m.parent.sender && m.parent.sender.first_name));
  assert.ok(data.some((m) => m.image_message_url && m.image_message_url.startsWith('http')));
  assert.ok(data.some((m) => m.is_join_message && m.request_id));
  assert.ok(data.some((m) => m.converted_reactions.length > 0 && m.converted_reactions[0].users[0].firstName));
  assert.match(data[0].created_at, /\.\d{6}Z$/);
  const voice = data.find((m) => m.voice_message_url);
  const audio = await fetch(voice.voice_message_url);
  assert.strictEqual(audio.status, 200);
  assert.strictEqual((await audio.arrayBuffer()).byteLength > 1000, true);

  const outsider = await chat('GET', '/tribes/999/messages');
  assert.strictEqual(outsider.status, 404);
  const anonymous = await chat('GET', `/tribes/${ROOM_TRIBE_ID}/messages`, { token: 'nope' });
  assert.strictEqual(anonymous.status, 401);
});

test('the room of the empty id (a profile without an international tribe) is a room that does not exist', async (t) => {
  const { chat } = await setup(t);
  const history = await chat('GET', '/tribes//messages?tribe_id=&user_id=1601');
  assert.deepStrictEqual([history.status, history.body], [404, { status: false, message: 'Tribe not found' }]);
  const form = new FormData();
  form.append('content', 'Salam');
  const sent = await chat('POST', '/tribes//messages?tribe_id=&user_id=1601', { form });
  assert.deepStrictEqual([sent.status, sent.body.status], [404, false]);
  const anonymous = await chat('GET', '/tribes//messages?tribe_id=&user_id=1601', { token: 'nope' });
  assert.strictEqual(anonymous.status, 401);
  const unnamed = await chat('GET', '/tribes//messages?tribe_id=&user_id=1601&page=2');
  assert.strictEqual(unnamed.status, 422);
});

test('a sent message, a reaction and a pin reach every socket of the room', async (t) => {
  const { chat, socket, memberToken, leaderToken } = await setup(t);
  const reader = socket(leaderToken, 1500);
  const writer = socket(memberToken, 1601);
  await Promise.all([once(reader, 'connect'), once(writer, 'connect')]);

  const form = new FormData();
  form.append('content', 'Hello #*خالد!!@khalid_amer*# ');
  form.append('is_related_to_prev', 'false');
  form.append('voice_message', new Blob([Buffer.from('RIFF0000WAVE')], { type: 'audio/wav' }), 'note.wav');
  form.append('voice_duration', '00:11');
  const arrived = once(reader, 'message');
  const sent = await chat('POST', `/tribes/${ROOM_TRIBE_ID}/messages`, { form });
  assert.deepStrictEqual(sent.body, { status: true, message: 'Sent' });
  const message = await arrived;
  assert.strictEqual(message.content, 'Hello #*خالد!!@khalid_amer*# ');
  assert.strictEqual(message.sender.user_name, 'yousef_n');
  assert.strictEqual(message.voice_duration, '00:11');
  assert.match(message.voice_message_url, /\/api\/uploads\//);

  const empty = await chat('POST', `/tribes/${ROOM_TRIBE_ID}/messages`, { form: (() => { const f = new FormData(); f.append('content', '   '); return f; })() });
  assert.strictEqual(empty.status, 422);

  const reacted = once(reader, 'reaction_updated');
  await chat('POST', `/tribes/${ROOM_TRIBE_ID}/messages/react`, { body: { message_id: message.id, reaction: '🔥' } });
  const withReaction = (await reacted).message;
  assert.deepStrictEqual(withReaction.converted_reactions.map((r) => [r.reactionName, r.count]), [['🔥', 1]]);
  const unreacted = once(reader, 'reaction_updated');
  await chat('DELETE', `/tribes/${ROOM_TRIBE_ID}/messages/react`, { body: { message_id: message.id, reaction: '🔥' } });
  assert.deepStrictEqual((await unreacted).message.converted_reactions, []);

  // The member has no right to pin; the leader has.
  const refused = await chat('POST', `/tribes/${ROOM_TRIBE_ID}/messages/pin`, { body: { message_id: message.id, pin_type_id: 2 } });
  assert.strictEqual(refused.status, 403);
  const pinned = once(writer, 'message_pinned');
  await chat('POST', `/tribes/${ROOM_TRIBE_ID}/messages/pin`, { token: leaderToken, body: { message_id: message.id, pin_type_id: 2 } });
  const pinEvent = (await pinned).message;
  assert.strictEqual(pinEvent.is_pinned, true);
  assert.strictEqual(pinEvent.pin_type.id, 2);
  const edited = once(writer, 'edit_pin_message');
  await chat('POST', `/tribes/${ROOM_TRIBE_ID}/messages/pin/edit`, { token: leaderToken, body: { message_id: message.id, pin_type_id: 3, content: 'changed' } });
  const editEvent = (await edited).message;
  assert.strictEqual(editEvent.pin_type.id, 3);
  assert.strictEqual(editEvent.content, 'Hello #*خالد!!@khalid_amer*# '); // a voice message keeps its text
  const unpinned = once(writer, 'message_pinned');
  await chat('POST', `/tribes/${ROOM_TRIBE_ID}/messages/pin`, { token: leaderToken, body: { message_id: message.id } });
  assert.strictEqual((await unpinned).message.is_pinned, false);

  const mine = await chat('GET', `/tribe-member-messages/${ROOM_TRIBE_ID}/yousef_n`);
  assert.ok(mine.body.data.some((m) => m.id === message.id));
});

test('the main API changes titles, removes, reports, leaves and broadcasts in the room', async (t) => {
  const { api, socket, memberToken, leaderToken } = await setup(t);
  const writer = socket(memberToken, 1601);
  await once(writer, 'connect');


  const action = once(writer, 'user_action');
  const promoted = await getWithBody(api.base, '/api/v2/updateTribeMemberTitle', { secret: api.backend.store.appSecret, token: leaderToken, body: { user_id: 1601, tribe_id: Number(ROOM_TRIBE_ID), tribe_title_id: 3 } });
  assert.strictEqual(promoted.status, 200);
  const update = await action;
  assert.strictEqual(update.action, 'update-title');
  assert.strictEqual(update.allowed_actions.pin_message, true);
  const selfPromotion = await getWithBody(api.base, '/api/v2/updateTribeMemberTitle', { secret: api.backend.store.appSecret, token: memberToken, body: { user_id: 1601, tribe_id: Number(ROOM_TRIBE_ID), tribe_title_id: 4 } });
  assert.strictEqual(selfPromotion.status, 403);

  const noReason = await api.call('POST', '/api/v2/report-tribe-message', { token: memberToken, body: { message_id: 5, reason: ' ' } });
  assert.strictEqual(noReason.status, 422);
  const reported = await api.call('POST', '/api/v2/report-tribe-message', { token: memberToken, body: { message_id: 5, reason: 'spam' } });
  assert.strictEqual(reported.status, 200);

  const broadcast = once(writer, 'message');
  const sent = await api.call('POST', '/api/v2/send-tribe-notification', { token: leaderToken, body: { message: 'Meeting tonight at 9' } });
  assert.strictEqual(sent.status, 200);
  assert.strictEqual((await broadcast).admin_message, 'Meeting tonight at 9');
  const notLeader = await api.call('POST', '/api/v2/send-tribe-notification', { token: memberToken, body: { message: 'x' } });
  assert.strictEqual(notLeader.status, 403);

  // The leader must name a new leader before leaving.
  const alone = await api.call('POST', '/api/v2/leave-tribe', { token: leaderToken, body: {} });
  assert.strictEqual(alone.status, 422);
  const left = once(writer, 'message');
  const leaving = await api.call('POST', '/api/v2/leave-tribe', { token: leaderToken, body: { user_id: 1601 } });
  assert.strictEqual(leaving.status, 200);
  assert.strictEqual((await left).user_join_leave, 3);

  // The new leader (the member) removes someone; the room hears it.
  const removed = once(writer, 'user_action');
  const kick = await api.call('GET', '/api/v2/removeUserFromTribe/1602', { token: memberToken });
  assert.strictEqual(kick.status, 200);
  assert.deepStrictEqual(await removed, { action: 'remove-user', user_id: 1602, tribe_id: Number(ROOM_TRIBE_ID) });
});
