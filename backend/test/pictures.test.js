'use strict';
// The pictures library: the list with its stamp, and the picture files it points to.
const { describe, test, before, after } = require('node:test');
const assert = require('node:assert');
const { startBackend } = require('./helpers');

describe('pictures', () => {
  let api;
  before(async () => { api = await startBackend(); });
  after(() => api.close());

  test('the list names about a dozen JPEG pictures served by this back end, with a stamp', async () => {
    const res = await api.call('GET', '/api/v2/offline_content');
    assert.strictEqual(res.status, 200);
    assert.strictEqual(res.body.success, true);
    assert.strictEqual(typeof res.body.message, 'string');
    const { files, last_modified_at: stamp } = res.body.data;
    assert.strictEqual(typeof stamp, 'string');
    assert.ok(stamp.length > 0);
    assert.ok(files.length >= 10 && files.length <= 14);
    assert.strictEqual(new Set(files.map((f) => f.url)).size, files.length, 'each address once');
    for (const { url } of files) {
      assert.ok(url.startsWith(`${api.base}/static/pictures/`), url);
      const picture = await fetch(url);
      assert.strictEqual(picture.status, 200);
      assert.match(picture.headers.get('content-type'), /^image\/jpeg/);
      const bytes = Buffer.from(await picture.arrayBuffer());
      assert.deepStrictEqual([...bytes.subarray(0, 3)], [0xff, 0xd8, 0xff], 'a real JPEG file');
      assert.ok(bytes.length < 64 * 1024, 'small files');
    }
    // The same stamp on every call while the set stays the same.
    const again = await api.call('GET', '/api/v2/offline_content');
    assert.strictEqual(again.body.data.last_modified_at, stamp);
  });

  test('the list needs the application secret; an unknown picture is not found', async () => {
    assert.strictEqual((await api.call('GET', '/api/v2/offline_content', { secret: null })).status, 401);
    assert.strictEqual((await fetch(`${api.base}/static/pictures/99.jpg`)).status, 404);
    assert.strictEqual((await fetch(`${api.base}/static/pictures/..%2F..%2Fpackage.json`)).status, 404);
  });
});
