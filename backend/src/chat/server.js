'use strict';
// The chat server: a Socket.IO channel (websocket transport only) that pushes the rooms'
// events, and its small REST API under /api/.
//
// A socket sends its bare session token in the "Authorization" header and the query
// `tribe_id` (empty for the tribes directory) and `user_id`. It joins the room of its tribe
// and the room of its user; the tribe's room hears when a member comes and goes.
const http = require('http');
const express = require('express');
const { Server } = require('socket.io');
const { authenticate } = require('./auth');
const presence = require('./presence');
const { tribeRoom, userRoom } = require('./rooms');
const { createChatApiRouter } = require('./api');
const { createTestControlRouter } = require('./test_control');

function queryText(value) {
  if (Array.isArray(value)) return queryText(value[0]);
  return value === undefined || value === null ? '' : String(value);
}

function attachSocketHandlers({ io, store }) {
  io.use((socket, next) => {
    const token = queryText(socket.handshake.headers.authorization);
    const user = authenticate(store, token);
    if (!user) return next(new Error('unauthorized'));
    // A known user is who the token says, whatever the query claims.
    const claimed = queryText(socket.handshake.query.user_id);
    socket.data.userId = user.id !== null && user.id !== undefined ? String(user.id) : claimed;
    socket.data.tribeId = queryText(socket.handshake.query.tribe_id);
    socket.data.token = token;
    return next();
  });

  io.on('connection', (socket) => {
    const { tribeId, userId } = socket.data;
    if (userId) socket.join(userRoom(userId));
    if (tribeId) {
      socket.join(tribeRoom(tribeId));
      presence.add(store, tribeId, userId);
      socket.to(tribeRoom(tribeId)).emit('connected_member', { data: userId });
      socket.on('disconnect', () => {
        presence.remove(store, tribeId, userId);
        io.to(tribeRoom(tribeId)).emit('disconnected_member', { data: userId });
      });
    }
  });
}

function createChatServer({
  store,
  port,
  host = '127.0.0.1',
  pingInterval = 25000,
  pingTimeout = 20000,
  testControl = process.env.NODE_ENV !== 'production',
}) {
  const app = express();
  app.use(express.json());
  const server = http.createServer(app);
  const io = new Server(server, { transports: ['websocket'], pingInterval, pingTimeout });
  attachSocketHandlers({ io, store });
  app.use('/api', createChatApiRouter({ store, io }));
  if (testControl) app.use('/__test', createTestControlRouter({ io }));

  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const { port: actual } = server.address();
      resolve({
        io,
        app,
        server,
        port: actual,
        url: `http://${host}:${actual}`,
        close: () => new Promise((r) => {
          io.close(() => r());
        }),
      });
    });
  });
}

module.exports = { createChatServer };
