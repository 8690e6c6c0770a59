'use strict';
// In-memory data of the local back end, built from the seed on every start and on reset.
// Both servers share one store object; reset() refills it in place so references stay valid.
// Passwords are kept as scrypt hashes and session tokens as SHA-256 digests.
const crypto = require('crypto');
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

function fillFromSeed(store) {
  const data = seed.build();
  // The seed accounts share one password: it is hashed once per fill, not once per account.
  const hashes = new Map();
  for (const user of data.users) {
    if (!hashes.has(user.password)) hashes.set(user.password, hashPassword(user.password));
    user.password_hash = hashes.get(user.password);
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
}

function createStore() {
  const store = {
    reset() {
      fillFromSeed(store);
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
      return token;
    },
    userForToken(token) {
      if (typeof token !== 'string' || !token) return null;
      const session = store.sessions.get(digest(token));
      return session ? store.userById(session.userId) : null;
    },
    revokeToken(token) {
      store.sessions.delete(digest(token));
    },
    revokeTokensOf(userId) {
      for (const [key, session] of store.sessions) {
        if (session.userId === userId) store.sessions.delete(key);
      }
    },
  };
  fillFromSeed(store);
  return store;
}

module.exports = { createStore, digest };
