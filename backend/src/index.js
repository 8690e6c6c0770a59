'use strict';
// Local test back end: the REST API (default port 8088) and the chat server with its
// Socket.IO channel and small REST API (default port 3000).
const { createRestServer } = require('./rest/app');
const { createChatServer } = require('./chat/server');
const { createStore } = require('./store');

async function start({
  restPort = Number(process.env.TAMSEL_LOCAL_REST_PORT || 8088),
  chatPort = Number(process.env.TAMSEL_LOCAL_CHAT_PORT || 3000),
  host = '127.0.0.1',
  withTestRoutes,
  // Directory that keeps the sessions across restarts; null keeps them in memory only.
  stateDir = process.env.TAMSEL_BACKEND_STATE_DIR || undefined,
} = {}) {
  const store = createStore({ stateDir });
  const rest = await createRestServer({ store, port: restPort, host, withTestRoutes });
  store.restOrigin = rest.url; // where the chat server's answers point for pictures
  const chat = await createChatServer({ store, port: chatPort, host });
  return {
    store,
    rest,
    chat,
    async close() {
      await chat.close();
      await rest.close();
    },
  };
}

module.exports = { start };

if (require.main === module) {
  start().then(({ rest, chat }) => {
    console.log(`REST on ${rest.url}, chat on ${chat.url}`);
  });
  process.on('SIGTERM', () => process.exit(0));
}
