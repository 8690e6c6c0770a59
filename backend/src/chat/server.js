'use strict';
const http = require('http');
const express = require('express');
const { Server } = require('socket.io');

function createChatServer({ store, port, host }) {
  const app = express();
  app.use(express.json());
  const server = http.createServer(app);
  const io = new Server(server, { transports: ['websocket'] });
  return new Promise((resolve) => {
    server.listen(port, host, () => {
      const { port: actual } = server.address();
      resolve({
        io,
        server,
        url: `http://${host}:${actual}`,
        close: () => new Promise((r) => { io.close(); server.close(() => r()); }),
      });
    });
  });
}

module.exports = { createChatServer };
