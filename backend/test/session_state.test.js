'use strict';
// Sessions kept in a state directory outlive a restart of the back end.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startBackend } = require('./helpers');

const YOUSEF = 'yousef_n@tamsel.test';
const NASSER = 'nasser_h@tamsel.test';

function freshStateDir(t) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tamsel-state-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  return path.join(dir, 'state'); // not there yet: the back end makes it
}

test('a token outlives a restart with the same state directory; a logged-out one stays refused', async (t) => {
  const stateDir = freshStateDir(t);
  const first = await startBackend({ stateDir });
  let kept;
  let loggedOut;
  try {
    kept = await first.login(YOUSEF);
    loggedOut = await first.login(NASSER);
    assert.strictEqual((await first.call('POST', '/api/logout', { token: loggedOut })).status, 200);
  } finally {
    await first.close();
  }

  const file = path.join(stateDir, 'sessions.json');
  assert.strictEqual(fs.statSync(file).mode & 0o777, 0o600);
  const text = fs.readFileSync(file, 'utf8');
  assert.ok(!text.includes(kept) && !text.includes(loggedOut), 'only digests are written');

  const second = await startBackend({ stateDir });
  t.after(() => second.close());
  const me = await second.call('GET', '/api/v2/user', { token: kept });
  assert.strictEqual(me.status, 200);
  assert.strictEqual(second.backend.store.userForToken(kept).email, YOUSEF);
  assert.strictEqual((await second.call('GET', '/api/v2/user', { token: loggedOut })).status, 401);
});

test('without a state directory a restart signs everyone out', async () => {
  const first = await startBackend({ stateDir: null });
  const token = await first.login(YOUSEF);
  await first.close();
  const second = await startBackend({ stateDir: null });
  try {
    assert.strictEqual((await second.call('GET', '/api/v2/user', { token })).status, 401);
  } finally {
    await second.close();
  }
});

test('an unreadable or foreign state file starts with no sessions', async (t) => {
  const stateDir = freshStateDir(t);
  fs.mkdirSync(stateDir, { recursive: true });
  const cases = [
    'not json',
    JSON.stringify({ sessions: [['short', { userId: 1600 }]] }),
    JSON.stringify({ sessions: [['a'.repeat(64), { userId: 999999 }]] }), // no such user
  ];
  for (const content of cases) {
    fs.writeFileSync(path.join(stateDir, 'sessions.json'), content);
    const backend = await startBackend({ stateDir });
    try {
      assert.strictEqual(backend.backend.store.sessions.size, 0, content);
      await backend.login(YOUSEF); // and it still signs in and writes a sound file
    } finally {
      await backend.close();
    }
    assert.strictEqual(JSON.parse(fs.readFileSync(path.join(stateDir, 'sessions.json'), 'utf8')).sessions.length, 1);
  }
});

const ROOM = 11; // the seeded tribe room both chat accounts belong to

async function roomCall(api, method, token, form) {
  const res = await fetch(`${api.backend.chat.url}/api/tribes/${ROOM}/messages`, {
    method, headers: { Authorization: `Bearer ${token}`, 'X-App_Locale': 'en', X_APP_SECRET: api.backend.store.appSecret }, body: form,
  });
  return res.json();
}

async function sendText(api, token, text) {
  const form = new FormData();
  form.append('content', text);
  assert.strictEqual((await roomCall(api, 'POST', token, form)).status, true);
}

// Regression: the room forgot what was said before a restart and gave the next message an
// id a running program already held, which then overwrote that older message in its list.
test('room messages outlive a restart and new ones take fresh ids', async (t) => {
  const stateDir = freshStateDir(t);
  const first = await startBackend({ stateDir });
  let token;
  let before;
  try {
    token = await first.login(YOUSEF);
    await sendText(first, token, 'before the restart');
    before = (await roomCall(first, 'GET', token)).data;
  } finally {
    await first.close();
  }
  const second = await startBackend({ stateDir });
  t.after(() => second.close());
  await sendText(second, token, 'after the restart');
  const after = (await roomCall(second, 'GET', token)).data;
  const said = after.filter((m) => m.content === 'before the restart' || m.content === 'after the restart');
  assert.strictEqual(said.length, 2);
  const ids = after.map((m) => String(m.id));
  assert.strictEqual(new Set(ids).size, ids.length, 'no id is given twice');
  for (const m of before) assert.ok(ids.includes(String(m.id)), `message ${m.id} is still there`);
  // The seeded messages keep their times, so what was said before the restart stays after them.
  const keptTime = after.find((m) => m.content === 'before the restart').created_at;
  for (const m of before) {
    const now = after.find((a) => String(a.id) === String(m.id));
    assert.strictEqual(now.created_at, m.created_at, `message ${m.id} keeps its time`);
    if (m.content !== 'before the restart') assert.ok(m.created_at <= keptTime);
  }
});

test('a state older than half a day is stale: the seed starts over and its sessions are gone', async (t) => {
  const stateDir = freshStateDir(t);
  const first = await startBackend({ stateDir });
  let token;
  try {
    token = await first.login(YOUSEF);
  } finally {
    await first.close();
  }
  const day = 24 * 60 * 60 * 1000;
  fs.writeFileSync(path.join(stateDir, 'seed_time.json'), JSON.stringify({ version: 1, seedTime: Date.now() - day }));
  const second = await startBackend({ stateDir });
  t.after(() => second.close());
  assert.strictEqual((await second.call('GET', '/api/v2/user', { token })).status, 401);
  const saved = JSON.parse(fs.readFileSync(path.join(stateDir, 'seed_time.json'), 'utf8'));
  assert.ok(Date.now() - saved.seedTime < 60 * 1000, 'the seed is dated from this start');
});
