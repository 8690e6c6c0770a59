'use strict';
// The chat server on its own, for tests that need a process they can stop and start again:
//   node src/chat/standalone.js --port N [--host H] [--ping-interval MS] [--ping-timeout MS]
//                               [--user ID:TOKEN]... [--exit-on-stdin-close]
// Prints "listening <url>" once it accepts connections.
const { createChatServer } = require('./server');
const { createStore } = require('../store');

function parseArgs(argv) {
  const options = { port: 3000, host: '127.0.0.1', users: [], exitOnStdinClose: false };
  for (let i = 0; i < argv.length; i += 1) {
    const arg = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${arg} needs a value`);
      i += 1;
      return argv[i];
    };
    const number = () => {
      const n = Number(value());
      if (!Number.isInteger(n) || n < 0) throw new Error(`${arg} needs a whole number`);
      return n;
    };
    if (arg === '--port') options.port = number();
    else if (arg === '--host') options.host = value();
    else if (arg === '--ping-interval') options.pingInterval = number();
    else if (arg === '--ping-timeout') options.pingTimeout = number();
    else if (arg === '--user') {
      const text = value();
      const colon = text.indexOf(':');
      if (colon <= 0 || colon === text.length - 1) throw new Error('--user needs ID:TOKEN');
      options.users.push({ id: text.slice(0, colon), token: text.slice(colon + 1) });
    } else if (arg === '--exit-on-stdin-close') options.exitOnStdinClose = true;
    else throw new Error(`unknown option ${arg}`);
  }
  return options;
}

async function main() {
  let options;
  try {
    options = parseArgs(process.argv.slice(2));
  } catch (e) {
    console.error(e.message);
    process.exit(2);
  }
  const store = createStore();
  store.users.push(...options.users);
  // Started without --user (the client library's own tests): any non-empty token is let in.
  if (options.users.length === 0) store.allowAnyToken = true;
  const chat = await createChatServer({
    store,
    port: options.port,
    host: options.host,
    pingInterval: options.pingInterval,
    pingTimeout: options.pingTimeout,
  });
  const stop = () => chat.close().then(() => process.exit(0));
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
  if (options.exitOnStdinClose) {
    process.stdin.on('end', () => process.exit(0));
    process.stdin.resume();
  }
  console.log(`listening ${chat.url}`);
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
