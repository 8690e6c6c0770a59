'use strict';
const express = require('express');

function buildApp({ store }) {
  const app = express();
  app.use(express.json({ limit: '5mb' }));
  app.get('/health', (req, res) => res.json({ success: true, message: 'ok', data: null }));
  return app;
}

function createRestServer({ store, port, host }) {
  const app = buildApp({ store });
  return new Promise((resolve) => {
    const server = app.listen(port, host, () => {
      const { port: actual } = server.address();
      resolve({
        app,
        server,
        url: `http://${host}:${actual}`,
        close: () => new Promise((r) => server.close(() => r())),
      });
    });
  });
}

module.exports = { buildApp, createRestServer };
