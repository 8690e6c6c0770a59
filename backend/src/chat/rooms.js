'use strict';
// Room names of the chat server and the ways to reach them.

const tribeRoom = (tribeId) => `tribe:${tribeId}`;
const userRoom = (userId) => `user:${userId}`;

// Sends `event` to every socket of a tribe's room.
function emitToTribe(io, tribeId, event, payload) {
  io.to(tribeRoom(tribeId)).emit(event, payload);
}

// Sends `event` to every socket of one user, whatever room it is in (the tribes directory's
// socket has no tribe).
function emitToUser(io, userId, event, payload) {
  io.to(userRoom(userId)).emit(event, payload);
}

module.exports = { tribeRoom, userRoom, emitToTribe, emitToUser };
