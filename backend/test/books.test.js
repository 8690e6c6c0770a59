'use strict';
// The book library: categories with their first books, a category's pages with its id, read
// marks per member, and the PDF files (multi-page, up to 300 pages) for reading and download.
const { describe, test, before, after } = require('node:test');
const assert = require('node:assert');
const { startBackend } = require('./helpers');

function pageCount(pdf) {
  const text = pdf.toString('latin1');
  const match = /\/Type \/Pages \/Kids \[[^\]]*\] \/Count (\d+)/.exec(text);
  return match ? Number(match[1]) : 0;
}

describe('books', () => {
  let api;
  let token;
  before(async () => { api = await startBackend(); token = await api.login('member@tamsel.test'); });
  after(() => api.close());

  test('the categories embed their first books, ten categories a page, in the asked language', async () => {
    const en = await api.call('GET', '/api/v2/books?page=1&per_page=10', { token, headers: { 'X-App_Locale': 'en' } });
    assert.strictEqual(en.status, 200);
    assert.strictEqual(en.body.success, true);
    const guides = en.body.data.items.find((c) => c.id === 21);
    assert.strictEqual(guides.title, 'Recovery guides');
    assert.strictEqual(guides.items_count, '14');
    assert.ok(guides.books.length > 0 && guides.books.length < 14);
    const ar = await api.call('GET', '/api/v2/books', { token, headers: { 'X-App_Locale': 'ar' } });
    assert.strictEqual(ar.body.data.items.find((c) => c.id === 21).title, 'أدلة التعافي');
  });

  test('a category pages its books ten at a time and names the category', async () => {
    const first = await api.call('GET', '/api/v2/books?category=21&page=1&per_page=10', { token });
    assert.strictEqual(first.body.data.category.id, 21);
    assert.strictEqual(first.body.data.items.length, 10);
    assert.strictEqual(first.body.data.paginate.hasMore, true);
    const second = await api.call('GET', '/api/v2/books?category=21&page=2&per_page=10', { token });
    assert.strictEqual(second.body.data.items.length, 4);
    assert.strictEqual(second.body.data.paginate.hasMore, false);
    assert.strictEqual((await api.call('GET', '/api/v2/books?category=99', { token })).body.success, false);
  });

  test('read marks belong to the member', async () => {
    assert.strictEqual((await api.call('GET', '/api/v2/read-book/1902', { token })).body.success, true);
    let page = await api.call('GET', '/api/v2/books?category=21', { token });
    assert.strictEqual(page.body.data.items.find((b) => b.id === 1902).is_read, true);
    await api.call('GET', '/api/v2/unread-book/1902', { token });
    page = await api.call('GET', '/api/v2/books?category=21', { token });
    assert.strictEqual(page.body.data.items.find((b) => b.id === 1902).is_read, false);
    assert.strictEqual((await api.call('GET', '/api/v2/read-book/1902')).status, 401);
  });

  test('the books are real PDF files; the first has 300 pages; the download needs a session', async () => {
    const page = await api.call('GET', '/api/v2/books?category=21', { token });
    const book = page.body.data.items.find((b) => b.id === 1901);
    const file = await fetch(book.file);
    assert.strictEqual(file.status, 200);
    assert.match(file.headers.get('content-type'), /^application\/pdf/);
    const pdf = Buffer.from(await file.arrayBuffer());
    assert.strictEqual(pdf.subarray(0, 5).toString(), '%PDF-');
    assert.strictEqual(pageCount(pdf), 300);
    assert.match(pdf.subarray(-6).toString(), /%%EOF/);
    const other = Buffer.from(await (await fetch(page.body.data.items[1].file)).arrayBuffer());
    assert.ok(pageCount(other) > 1 && pageCount(other) < 300);
    const download = await fetch(`${api.base}/api/v2/books/1901/download`, {
      headers: { Authorization: `Bearer ${token}`, X_APP_SECRET: api.backend.store.appSecret },
    });
    assert.strictEqual(download.status, 200);
    assert.strictEqual(Buffer.from(await download.arrayBuffer()).length, pdf.length);
    assert.strictEqual((await api.call('GET', '/api/v2/books/1901/download')).status, 401);
    assert.strictEqual((await fetch(`${api.base}/static/books/..%2Fpackage.json`)).status, 404);
  });
});
