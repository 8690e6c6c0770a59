'use strict';
// Who may open a socket on the chat server. The one place that decides it.

// The user a token belongs to, or null: a session issued by the REST API, or a user that a
// test started the chat server with (`--user ID:TOKEN`, kept as `token` on the user). A store
// marked `allowAnyToken` (the standalone server started without users) lets any non-empty
// token in as an unknown user.
function authenticate(store, token) {
  if (typeof token !== 'string' || token.length === 0) return null;
  if (typeof store.userForToken === 'function') {
    const user = store.userForToken(token);
    if (user) return user;
  }
  const users = Array.isArray(store.users) ? store.users : [];
  const user = users.find((u) => u && (u.token === token || (Array.isArray(u.tokens) && u.tokens.includes(token))));
  if (user) return user;
  return store.allowAnyToken ? { id: null, token } : null;
}

module.exports = { authenticate };
