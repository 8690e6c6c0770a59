'use strict';
// The tribe rooms' messages, shared by the chat server's REST API (../chat/room_api.js) and
// the main API's room actions (rest/tribe_chat.js). Data lives in `store.tribeChat` (built by
// seed_chat.js):
//   rooms: { [tribeId]: { messages: [...], lastSeen: { [userId]: messageId } } }
//   members: { [tribeId]: { leader, members: [userId...], titles: { [userId]: titleId } } }
//   pinTypes, titles, nextMessageId
// A stored message keeps the user id of its author and of its reactions; `wire()` writes it
// the way the application reads it.

// The member's rights in the tribe, from the member's title (the titles of seed_tribes.js:
// 1 new member, 2 member, 3 mentor, 4 deputy, 5 leader).
const TITLE_RIGHTS = {
  3: { pin_message: true, can_send_voice_message: true, can_send_image_messages: true },
  4: {
    pin_message: true, can_send_voice_message: true, can_send_image_messages: true,
    accept_reject_join_requests: true, can_promote_member_title: true, can_reduce_member_title: true,
  },
};
const ALL_ACTIONS = [
  'edit_tribe', 'accept_reject_join_requests', 'pin_message', 'can_send_voice_message',
  'can_promote_member_title', 'can_reduce_member_title', 'can_remove_member',
  'can_send_message_to_members', 'can_send_image_messages',
];

function chat(store) {
  return store.tribeChat;
}

function roomOf(store, tribeId) {
  const data = chat(store);
  const id = String(tribeId);
  if (!data.rooms[id]) data.rooms[id] = { messages: [], lastSeen: {} };
  return data.rooms[id];
}

function isUniversal(store, tribeId) {
  return String(tribeId) === String(store.universalTribeId);
}

// The tribe's record (seed_tribes.js): { id, tribe_chef, members: [{ user_id, title_id }] }.
function tribeOf(store, tribeId) {
  return (store.tribes || []).find((t) => String(t.id) === String(tribeId)) || null;
}

function tribeExists(store, tribeId) {
  return isUniversal(store, tribeId) || Boolean(tribeOf(store, tribeId));
}

function memberOf(store, tribeId, userId) {
  const tribe = tribeOf(store, tribeId);
  return tribe ? tribe.members.find((m) => String(m.user_id) === String(userId)) || null : null;
}

function isMember(store, tribeId, userId) {
  return isUniversal(store, tribeId) || Boolean(memberOf(store, tribeId, userId));
}

function isLeader(store, tribeId, userId) {
  const tribe = tribeOf(store, tribeId);
  return Boolean(tribe) && String(tribe.tribe_chef) === String(userId);
}

function allowedActions(store, tribeId, user) {
  const actions = Object.fromEntries(ALL_ACTIONS.map((k) => [k, false]));
  if (!user) return actions;
  if (isLeader(store, tribeId, user.id) || user.is_admin) {
    for (const k of ALL_ACTIONS) actions[k] = true;
    return actions;
  }
  const member = memberOf(store, tribeId, user.id);
  if (member) actions.can_send_image_messages = true;
  return { ...actions, ...(member ? TITLE_RIGHTS[member.title_id] || {} : {}) };
}

function titleName(store, titleId) {
  const title = (store.tribeTitles || []).find((t) => String(t.id) === String(titleId));
  return title ? title.name : null;
}

function isMuted(store, user) {
  return Boolean(user && user.unmute_at && Date.parse(user.unmute_at) > Date.now());
}

// An ISO time with microseconds, increasing within this process.
let lastMicros = 0;
function nowMicros() {
  let micros = Date.now() * 1000;
  if (micros <= lastMicros) micros = lastMicros + 1;
  lastMicros = micros;
  return micros;
}
function isoMicros(micros) {
  const ms = Math.floor(micros / 1000);
  const extra = String(micros % 1000).padStart(3, '0');
  return new Date(ms).toISOString().replace('Z', `${extra}Z`);
}

function absolute(url, base) {
  if (!url) return null;
  return url.startsWith('/') ? `${base}${url}` : url;
}

function findMessage(store, tribeId, messageId) {
  if (messageId === undefined || messageId === null) return null;
  return roomOf(store, tribeId).messages.find((m) => String(m.id) === String(messageId)) || null;
}

function senderOf(store, userId, base) {
  const user = store.userById(userId);
  if (!user) return null;
  return {
    id: user.id,
    first_name: user.first_name || null,
    user_name: user.user_name || null,
    picture_url: absolute(user.picture || null, base),
    challenge_days_counter: user.tracker ? user.tracker.clean_days : 0,
    challenge_cups: user.challenge_cups || 0,
  };
}

// The message as the application reads it.
function wire(store, tribeId, m, base, locale = 'ar') {
  const parent = m.parent_id ? findMessage(store, tribeId, m.parent_id) : null;
  const member = memberOf(store, tribeId, m.user_id);
  const titleId = member ? member.title_id : null;
  const pinType = m.pin_type_id ? (store.tribePinTypes || []).find((p) => String(p.id) === String(m.pin_type_id)) : null;
  const reactions = (m.reactions || []).filter((r) => r.users.length > 0).map((r) => ({
    reactionName: r.reaction,
    count: r.users.length,
    users: r.users.map((id) => {
      const u = store.userById(id);
      return { id, firstName: u ? u.first_name : null, pictureUrl: u ? absolute(u.picture || null, base) : null };
    }),
  }));
  const parentSender = parent ? store.userById(parent.user_id) : null;
  return {
    id: m.id,
    tribe_id: Number(tribeId),
    user_id: m.user_id,
    content: m.content,
    voice_message_url: absolute(m.voice_message_url, base),
    image_message_url: absolute(m.image_message_url, base),
    voice_duration: m.voice_duration || null,
    admin_message: m.admin_message || null,
    is_hidden: Boolean(m.is_hidden),
    is_join_message: Boolean(m.is_join_message),
    request_id: m.request_id || null,
    user_join_leave: m.user_join_leave || null,
    is_leader_message: isLeader(store, tribeId, m.user_id),
    member_title: titleName(store, titleId),
    member_title_id: titleId,
    created_at: m.created_at,
    updated_at: m.updated_at || m.created_at,
    pinned_at: m.is_pinned ? m.pinned_at : null,
    is_pinned: Boolean(m.is_pinned),
    pin_type: pinType ? { id: pinType.id, name: pinType.name } : null,
    is_related_to_prev: Boolean(m.is_related_to_prev),
    sender: m.user_join_leave ? null : senderOf(store, m.user_id, base),
    parent: parent ? {
      id: parent.id,
      content: parent.content,
      voice_message_url: absolute(parent.voice_message_url, base),
      image_message_url: absolute(parent.image_message_url, base),
      sender: parentSender ? { first_name: parentSender.first_name } : null,
    } : null,
    converted_reactions: reactions,
  };
}

function addMessage(store, tribeId, user, fields) {
  const room = roomOf(store, tribeId);
  const previous = room.messages[room.messages.length - 1];
  const id = chat(store).nextMessageId++;
  const message = {
    id,
    user_id: user.id,
    content: null,
    image_message_url: null,
    voice_message_url: null,
    voice_duration: null,
    parent_id: null,
    reactions: [],
    is_pinned: false,
    pinned_at: null,
    pin_type_id: null,
    ...fields,
    created_at: isoMicros(nowMicros()),
    is_related_to_prev: Boolean(previous && !previous.user_join_leave && String(previous.user_id) === String(user.id)),
  };
  room.messages.push(message);
  room.lastSeen[String(user.id)] = id;
  if (store.roomMessagesChanged) store.roomMessagesChanged();
  return message;
}

function mentions(message, userName) {
  return Boolean(userName && message.content && message.content.includes(`!!@${userName}*#`));
}

function history(store, tribeId, user, base, locale) {
  const room = roomOf(store, tribeId);
  const lastSeen = room.lastSeen[String(user.id)] || null;
  const unseen = room.messages.filter((m) => lastSeen === null || m.id > lastSeen);
  return {
    last_seen_message: lastSeen,
    unread_count: unseen.filter((m) => String(m.user_id) !== String(user.id)).length,
    data: room.messages.map((m) => wire(store, tribeId, m, base, locale)),
    pinnedMessages: room.messages.filter((m) => m.is_pinned)
      .sort((a, b) => Date.parse(a.pinned_at) - Date.parse(b.pinned_at))
      .map((m) => wire(store, tribeId, m, base, locale)),
    unseen_mentioned_messages: unseen.filter((m) => mentions(m, user.user_name)).map((m) => wire(store, tribeId, m, base, locale)),
  };
}

function markSeen(store, tribeId, userId) {
  const room = roomOf(store, tribeId);
  const last = room.messages[room.messages.length - 1];
  if (last) room.lastSeen[String(userId)] = last.id;
}

function memberMessages(store, tribeId, userName, base, locale) {
  const user = store.userByUserName(userName);
  if (!user) return [];
  return roomOf(store, tribeId).messages
    .filter((m) => String(m.user_id) === String(user.id) && !m.user_join_leave)
    .map((m) => wire(store, tribeId, m, base, locale));
}

function setReaction(message, userId, reaction, add) {
  const reactions = message.reactions || (message.reactions = []);
  let entry = reactions.find((r) => r.reaction === reaction);
  if (add) {
    if (!entry) {
      entry = { reaction, users: [] };
      reactions.push(entry);
    }
    if (!entry.users.some((id) => String(id) === String(userId))) entry.users.push(userId);
  } else if (entry) {
    entry.users = entry.users.filter((id) => String(id) !== String(userId));
  }
  message.reactions = reactions.filter((r) => r.users.length > 0);
}

function togglePin(store, message, pinTypeId) {
  message.is_pinned = !message.is_pinned;
  message.pinned_at = message.is_pinned ? isoMicros(nowMicros()) : null;
  message.pin_type_id = message.is_pinned ? (pinTypeId || null) : null;
  return message.is_pinned;
}

function editPin(store, message, pinTypeId, content) {
  if (pinTypeId !== undefined && pinTypeId !== null) message.pin_type_id = pinTypeId;
  if (content !== null && !message.voice_message_url) message.content = content;
  message.updated_at = isoMicros(nowMicros());
}

// A system notice of a member joining (1) or leaving (3) or being removed (2).
function addNotice(store, tribeId, user, kind, locale = 'ar') {
  const name = user.first_name || user.user_name || '';
  const textsOf = {
    1: [`${name} joined the tribe`, `انضم ${name} إلى القبيلة`],
    2: [`${name} was removed from the tribe`, `تم إخراج ${name} من القبيلة`],
    3: [`${name} left the tribe`, `غادر ${name} القبيلة`],
  }[kind];
  return addMessage(store, tribeId, user, { content: locale === 'en' ? textsOf[0] : textsOf[1], user_join_leave: kind });
}

// Generated voice notes of the seed: a short tone sequence as 8 kHz, 16-bit mono WAV.
const voiceCache = new Map();
function seedVoice(name) {
  const match = /^voice-(\d+)\.wav$/.exec(name);
  if (!match) return null;
  const seconds = Number(match[1]);
  if (!Number.isInteger(seconds) || seconds < 1 || seconds > 30) return null;
  if (voiceCache.has(seconds)) return voiceCache.get(seconds);
  const rate = 8000;
  const samples = rate * seconds;
  const buffer = Buffer.alloc(44 + samples * 2);
  buffer.write('RIFF', 0);
  buffer.writeUInt32LE(36 + samples * 2, 4);
  buffer.write('WAVEfmt ', 8);
  buffer.writeUInt32LE(16, 16);
  buffer.writeUInt16LE(1, 20); // PCM
  buffer.writeUInt16LE(1, 22); // mono
  buffer.writeUInt32LE(rate, 24);
  buffer.writeUInt32LE(rate * 2, 28);
  buffer.writeUInt16LE(2, 32);
  buffer.writeUInt16LE(16, 34);
  buffer.write('data', 36);
  buffer.writeUInt32LE(samples * 2, 40);
  const notes = [392, 440, 494, 523];
  for (let i = 0; i < samples; i += 1) {
    const t = i / rate;
    const note = notes[Math.floor(t * 2) % notes.length];
    const envelope = Math.min(1, (t * 2) % 1 * 8) * Math.max(0, 1 - ((t * 2) % 1));
    const value = Math.sin(2 * Math.PI * note * t) * envelope * 0.4;
    buffer.writeInt16LE(Math.round(value * 32767), 44 + i * 2);
  }
  voiceCache.set(seconds, buffer);
  return buffer;
}

module.exports = {
  ALL_ACTIONS, allowedActions, tribeExists, isMember, isLeader, isUniversal, isMuted, tribeOf, memberOf,
  findMessage, wire, addMessage, history, markSeen, memberMessages, setReaction, togglePin, editPin,
  addNotice, seedVoice, isoMicros, titleName,
};
