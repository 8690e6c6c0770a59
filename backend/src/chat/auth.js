'use strict';
// Who may open a socket on the chat server. The one place that decides it.

// The user a token belongs to, or null. While the store knows no users at all, any non-empty
// token is let in (as an unknown user) so that the chat can run before accounts exist.
function authenticate(store, token) {
  if (typeof token !== 'string' || token.length === 0) return null;
  const users = Array.isArray(store.users) ? store.users : [];
  if (users.length === 0) return { id: null, token };
  const user = users.find((u) => u && (u.token === token || (Array.isArray(u.tokens) && u.tokens.includes(token))));
  return user || null;
}

module.exports = { authenticate };
