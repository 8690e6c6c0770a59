'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { start } = require('../src/index');

test('both servers start and answer', async () => {
  const backend = await start({ restPort: 0, chatPort: 0 });
  try {
    const res = await fetch(`${backend.rest.url}/health`);
    assert.strictEqual(res.status, 200);
    assert.deepStrictEqual(await res.json(), { success: true, message: 'ok', data: null });
  } finally {
    await backend.close();
  }
});
