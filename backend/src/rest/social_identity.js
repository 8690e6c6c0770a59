'use strict';
// A small local identity provider standing in for Google and Apple. An identity token is
// base64url(JSON {prov, sub, email, iat, exp}) "." base64url(HMAC-SHA256(key, first part)).
// Only tokens signed with the store's key are accepted by the social sign-in.
const crypto = require('crypto');

const PROVIDERS = ['google', 'apple'];
const TOKEN_TTL_S = 60 * 60;

function sign(key, payloadPart) {
  return crypto.createHmac('sha256', key).update(payloadPart).digest('base64url');
}

function mintIdentityToken(key, { provider, id, email = '' }, now = Date.now()) {
  const iat = Math.floor(now / 1000);
  const payload = { prov: provider, sub: String(id), email: String(email || ''), iat, exp: iat + TOKEN_TTL_S };
  const part = Buffer.from(JSON.stringify(payload)).toString('base64url');
  return `${part}.${sign(key, part)}`;
}

// The payload when the token is ours, unexpired and names this provider, account and e-mail;
// otherwise null.
function verifyIdentityToken(key, token, { provider, id, email }, now = Date.now()) {
  if (typeof token !== 'string') return null;
  const pieces = token.split('.');
  if (pieces.length !== 2) return null;
  const [part, signature] = pieces;
  const expected = Buffer.from(sign(key, part));
  const given = Buffer.from(signature);
  if (expected.length !== given.length || !crypto.timingSafeEqual(expected, given)) return null;
  let payload;
  try {
    payload = JSON.parse(Buffer.from(part, 'base64url').toString('utf8'));
  } catch {
    return null;
  }
  if (!payload || typeof payload.exp !== 'number' || payload.exp * 1000 < now) return null;
  if (payload.prov !== provider || payload.sub !== String(id ?? '')) return null;
  const sent = typeof email === 'string' ? email.trim().toLowerCase() : '';
  if ((payload.email || '').toLowerCase() !== sent) return null;
  return payload;
}

module.exports = { PROVIDERS, mintIdentityToken, verifyIdentityToken };
