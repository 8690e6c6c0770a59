'use strict';
// Who is connected to each tribe room: user ids with the number of their open sockets, kept
// on the store so that the main API's tribe record can name the members online.

function table(store) {
  if (!store.chatPresence) store.chatPresence = new Map();
  return store.chatPresence;
}

function add(store, tribeId, userId) {
  if (!userId) return;
  const rooms = table(store);
  if (!rooms.has(tribeId)) rooms.set(tribeId, new Map());
  const users = rooms.get(tribeId);
  users.set(userId, (users.get(userId) || 0) + 1);
}

function remove(store, tribeId, userId) {
  const users = table(store).get(tribeId);
  if (!users || !users.has(userId)) return;
  const left = users.get(userId) - 1;
  if (left > 0) users.set(userId, left);
  else users.delete(userId);
}

// The user ids connected to the tribe's room, as texts.
function connected(store, tribeId) {
  const users = table(store).get(String(tribeId));
  return users ? [...users.keys()] : [];
}

module.exports = { add, remove, connected };
