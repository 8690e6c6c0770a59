'use strict';
// In-memory data of the local back end, built from the seed on every start and on reset.
// Both servers share one store object; reset() refills it in place so references stay valid.
// Passwords are kept as scrypt hashes and session tokens as SHA-256 digests.
// Given a state directory, the session digests (never the tokens) and the tribe room messages
// written since the start are also kept in files there, so a restart neither signs running
// programs out nor takes back what they saw; the rest is rebuilt from the seed.
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const seed = require('./seed');

const SCRYPT_KEYLEN = 32;

function hashPassword(password) {
  const salt = crypto.randomBytes(16);
  const hash = crypto.scryptSync(String(password), salt, SCRYPT_KEYLEN);
  return `scrypt$${salt.toString('base64')}$${hash.toString('base64')}`;
}

function verifyPassword(password, stored) {
  if (typeof password !== 'string' || typeof stored !== 'string') return false;
  const [kind, salt, hash] = stored.split('$');
  if (kind !== 'scrypt' || !salt || !hash) return false;
  const expected = Buffer.from(hash, 'base64');
  const actual = crypto.scryptSync(password, Buffer.from(salt, 'base64'), expected.length);
  return crypto.timingSafeEqual(expected, actual);
}

function digest(token) {
  return crypto.createHash('sha256').update(String(token)).digest('hex');
}

const SESSIONS_FILE = 'sessions.json';
const ROOM_MESSAGES_FILE = 'tribe_room_messages.json';
// The seed's dates stay those of the first start, as on a server that kept running: the
// seeded messages keep their times, before the ones kept from an earlier run.
const SEED_TIME_FILE = 'seed_time.json';
// A state older than this is stale: the seed's relative dates (seasons, counters, messages)
// would have aged past what they are meant to show, so the back end starts over.
const STATE_MAX_AGE_MS = 12 * 60 * 60 * 1000;

function seedTimeOf(stateDir) {
  const saved = readState(stateDir, SEED_TIME_FILE);
  if (saved && Number.isFinite(saved.seedTime)) return saved.seedTime;
  return saveSeedTime(stateDir, Date.now());
}

function saveSeedTime(stateDir, seedTime) {
  writeState(stateDir, SEED_TIME_FILE, { version: 1, seedTime });
  return seedTime;
}

function readState(stateDir, name) {
  try {
    return JSON.parse(fs.readFileSync(path.join(stateDir, name), 'utf8'));
  } catch {
    return null;
  }
}

// Sessions kept in stateDir by an earlier run, for users the seed still has. A missing or
// unreadable file means no sessions.
function loadSessions(stateDir, store) {
  const sessions = new Map();
  const saved = readState(stateDir, SESSIONS_FILE);
  if (!saved || !Array.isArray(saved.sessions)) return sessions;
  for (const entry of saved.sessions) {
    if (!Array.isArray(entry) || entry.length !== 2) continue;
    const [key, session] = entry;
    if (typeof key !== 'string' || !/^[0-9a-f]{64}$/.test(key)) continue;
    if (!session || !Number.isInteger(session.userId) || !store.userById(session.userId)) continue;
    sessions.set(key, { userId: session.userId, createdAt: Number(session.createdAt) || 0 });
  }
  return sessions;
}

// Written to a temporary file first and renamed, so a stop mid-write leaves the old file.
// Owner-only: the digests are enough to tell which sessions exist.
function writeState(stateDir, name, value) {
  fs.mkdirSync(stateDir, { recursive: true, mode: 0o700 });
  const file = path.join(stateDir, name);
  const temporary = `${file}.${process.pid}.tmp`;
  const text = JSON.stringify(value);
  fs.writeFileSync(temporary, text, { mode: 0o600 });
  fs.chmodSync(temporary, 0o600);
  fs.renameSync(temporary, file);
}

function saveSessions(stateDir, sessions) {
  writeState(stateDir, SESSIONS_FILE, { version: 1, sessions: [...sessions] });
}

// The room messages written after the seed's: their ids go on from the seed's last one, so
// after a restart new messages must not take ids the running programs already hold.
function runtimeRoomMessages(store) {
  const firstId = store.seedNextMessageId;
  const saved = [];
  for (const [tribeId, room] of Object.entries(store.tribeChat.rooms)) {
    for (const message of room.messages) {
      if (message.id >= firstId) saved.push({ tribeId, message });
    }
  }
  return saved.sort((a, b) => a.message.id - b.message.id);
}

function saveRoomMessages(stateDir, store) {
  writeState(stateDir, ROOM_MESSAGES_FILE,
    { version: 1, seedNextMessageId: store.seedNextMessageId, messages: runtimeRoomMessages(store) });
}

// Puts back the messages of an earlier run, unless the seed has changed its ids since.
function loadRoomMessages(stateDir, store) {
  const saved = readState(stateDir, ROOM_MESSAGES_FILE);
  if (!saved || saved.seedNextMessageId !== store.seedNextMessageId || !Array.isArray(saved.messages)) return;
  const chat = store.tribeChat;
  for (const { tribeId, message } of saved.messages) {
    const room = chat.rooms[tribeId];
    if (!room || !message || !Number.isInteger(message.id) || message.id < chat.nextMessageId) continue;
    room.messages.push(message);
    chat.nextMessageId = message.id + 1;
  }
}

// seedTime: the instant the seed's dates are relative to.
function fillFromSeed(store, seedTime = Date.now()) {
  const data = seed.build(seedTime);
  // The seed accounts share one password: it is hashed once per fill, not once per account.
  const hashes = new Map();
  for (const user of data.users) {
    // A seed user without a password (a tribe member nobody signs in as) has none to check.
    if (user.password !== undefined) {
      if (!hashes.has(user.password)) hashes.set(user.password, hashPassword(user.password));
      user.password_hash = hashes.get(user.password);
    }
    delete user.password;
  }
  Object.assign(store, data, {
    appSecret: seed.appSecret,
    // Key of the local identity provider that signs social sign-in tokens. Without
    // TAMSEL_SOCIAL_TOKEN_KEY it is random per process: tokens come from /__test/social-token.
    socialTokenKey: process.env.TAMSEL_SOCIAL_TOKEN_KEY || crypto.randomBytes(32).toString('hex'),
    sessions: new Map(), // token digest -> { userId, createdAt }
    mailbox: [], // codes "mailed" to users: { email, purpose, code, expiresAt, sentAt }
    uploads: new Map(), // name -> { mimetype, buffer }
    nextIds: { user: 100, notification: 1000, invitation: 100, verification: 1 },
  });
  store.seedNextMessageId = store.tribeChat.nextMessageId;
}

// stateDir: where the session digests are kept between runs; without it they live in memory only.
function createStore({ stateDir } = {}) {
  const persist = () => {
    if (stateDir) saveSessions(stateDir, store.sessions);
  };
  const store = {
    reset() {
      fillFromSeed(store, stateDir ? saveSeedTime(stateDir, Date.now()) : Date.now());
      persist();
      store.roomMessagesChanged();
    },
    // Called when a room message is added.
    roomMessagesChanged() {
      if (stateDir) saveRoomMessages(stateDir, store);
    },
    nextId(kind) {
      store.nextIds[kind] += 1;
      return store.nextIds[kind];
    },
    userById(id) {
      return store.users.find((u) => u.id === Number(id)) || null;
    },
    userByEmail(email) {
      if (typeof email !== 'string' || !email) return null;
      const wanted = email.trim().toLowerCase();
      return store.users.find((u) => (u.email || '').toLowerCase() === wanted) || null;
    },
    userByUserName(userName) {
      if (typeof userName !== 'string' || !userName) return null;
      const wanted = userName.trim().toLowerCase();
      return store.users.find((u) => (u.user_name || '').toLowerCase() === wanted) || null;
    },
    setPassword(user, password) {
      user.password_hash = hashPassword(password);
      user.has_password = true;
    },
    checkPassword(user, password) {
      return Boolean(user && user.password_hash) && verifyPassword(password, user.password_hash);
    },
    // A new session token for the user (the bearer token of the REST API and the bare
    // token of the chat server).
    issueToken(userId) {
      const token = crypto.randomBytes(30).toString('base64url');
      store.sessions.set(digest(token), { userId, createdAt: Date.now() });
      persist();
      return token;
    },
    userForToken(token) {
      if (typeof token !== 'string' || !token) return null;
      const session = store.sessions.get(digest(token));
      return session ? store.userById(session.userId) : null;
    },
    revokeToken(token) {
      if (store.sessions.delete(digest(token))) persist();
    },
    revokeTokensOf(userId) {
      for (const [key, session] of store.sessions) {
        if (session.userId === userId) store.sessions.delete(key);
      }
      persist();
    },
  };
  let seedTime = stateDir ? seedTimeOf(stateDir) : Date.now();
  const stale = Boolean(stateDir) && Date.now() - seedTime > STATE_MAX_AGE_MS;
  if (stale) seedTime = saveSeedTime(stateDir, Date.now());
  fillFromSeed(store, seedTime);
  if (stateDir && !stale) {
    store.sessions = loadSessions(stateDir, store);
    loadRoomMessages(stateDir, store);
  } else if (stale) {
    persist();
    store.roomMessagesChanged();
  }
  return store;
}

module.exports = { createStore, digest };
