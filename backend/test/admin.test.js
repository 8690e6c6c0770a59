'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startBackend, SEED } = require('./helpers');

let api;
before(async () => { api = await startBackend(); });
after(async () => { await api.close(); });

test('announcements page through all, sent and scheduled lists', async () => {
  const token = await api.login(SEED.admin);
  const all = await api.call('GET', '/api/v2/announcement?page=1', { token });
  assert.equal(all.status, 200);
  assert.equal(all.body.data.items.length, 10);
  assert.equal(all.body.data.paginate.hasMore, true);
  const scheduled = await api.call('GET', '/api/v2/announcement?page=1&scheduled=1', { token });
  assert.ok(scheduled.body.data.items.every((a) => a.is_scheduled));
  const kinds = new Set(scheduled.body.data.items.map((a) => a.frequency));
  for (const f of ['once', 'daily', 'weekly', 'monthly']) assert.ok(kinds.has(f), f);
  const sent = await api.call('GET', '/api/v2/announcement?page=1&sent_announcements=1', { token });
  assert.ok(sent.body.data.items.length > 0);
});

test('an announcement is created, read back, edited and sent', async () => {
  await api.reset();
  const token = await api.login(SEED.admin);
  const body = { title: 'Hello', content: 'Body', notify_via: 'DB', select_users: 'all', email: null, is_scheduled: 1,
    frequency: 'weekly', send_at_time: '9:5:00', recurring_weekday: 0, start_at: '2027-01-01', end_at: '2027-02-01',
    gender: 'females', countries: ['SA'], buttons: null };
  const created = await api.call('POST', '/api/v2/announcement', { token, body });
  assert.equal(created.status, 200);
  const list = await api.call('GET', '/api/v2/announcement?page=1', { token });
  const id = list.body.data.items[0].id;
  const one = await api.call('GET', `/api/v2/announcement/${id}`, { token });
  assert.equal(one.body.data.recurring_weekday, 0);
  assert.deepEqual(one.body.data.countries, ['SA']);
  const edited = await api.call('POST', `/api/v2/announcement/${id}`, { token, body: { ...body, title: 'Edited' } });
  assert.equal(edited.status, 200);
  assert.equal((await api.call('GET', `/api/v2/announcement/${id}`, { token })).body.data.title, 'Edited');
  assert.equal((await api.call('POST', `/api/v2/announcement/send/${id}`, { token })).status, 200);
});

test('a missing right is refused with 403 and a member has none', async () => {
  const announcer = await api.login('announcer@tamsel.test');
  const refused = await api.call('POST', '/api/v2/announcement/send/401', { token: announcer });
  assert.equal(refused.status, 403);
  assert.equal(refused.body.success, false);
  const moderator = await api.login('moderator@tamsel.test');
  assert.equal((await api.call('POST', '/api/v2/reports/700/muteUser', { token: moderator })).status, 403);
  const member = await api.login(SEED.member);
  assert.equal((await api.call('GET', '/api/v2/reports?page=1&per_page=10&tribe_reports=0', { token: member })).status, 403);
  assert.equal((await api.call('GET', '/api/v2/female-verify-requests?page=1', { token: member })).status, 403);
});

test('the current advertisement is shown until it is read', async () => {
  await api.reset();
  const token = await api.login(SEED.member);
  const first = await api.call('GET', '/api/v2/ads', { token });
  assert.equal(first.body.data.length, 1);
  const ad = first.body.data[0];
  assert.equal(typeof ad.id, 'string');
  assert.equal(ad.seen_by_current_user, false);
  await api.call('GET', `/api/v2/ads/${ad.id}`, { token });
  const again = await api.call('GET', '/api/v2/ads', { token });
  assert.equal(again.body.data[0].seen_by_current_user, true);
  const admin = await api.login(SEED.admin);
  const forAdmin = await api.call('GET', '/api/v2/ads?for_admin=1', { token: admin });
  assert.equal(forAdmin.body.data.length, 2);
  assert.ok(forAdmin.body.data[0].ad_content.some((c) => c.locale === 'ar'));
});

test('verification requests page to the last page and carry playable recordings', async () => {
  await api.reset();
  const token = await api.login(SEED.admin);
  const p1 = await api.call('GET', '/api/v2/female-verify-requests?page=1', { token });
  assert.equal(p1.body.data.current_page, 1);
  assert.equal(p1.body.data.last_page, 2);
  const p2 = await api.call('GET', '/api/v2/female-verify-requests?page=2', { token });
  assert.equal(p2.body.data.data.length, 10);
  const revise = await api.call('GET', '/api/v2/female-verify-requests?page=1&to_revise=1', { token });
  assert.equal(revise.body.data.data.length, 3);
  const wav = await fetch(p1.body.data.data[0].attachment);
  assert.equal(wav.status, 200);
  const bytes = Buffer.from(await wav.arrayBuffer());
  assert.equal(bytes.toString('ascii', 0, 4), 'RIFF');
  const id = p1.body.data.data[0].id;
  assert.equal((await api.call('GET', `/api/v2/accept-request/${id}`, { token })).status, 200);
  const after = await api.call('GET', '/api/v2/female-verify-requests?page=1', { token });
  assert.ok(!after.body.data.data.some((r) => r.id === id));
});

test('reports page per list and a settled report leaves and lowers the pending count', async () => {
  await api.reset();
  const token = await api.login(SEED.admin);
  const forum = await api.call('GET', '/api/v2/reports?page=1&per_page=10&tribe_reports=0', { token });
  assert.equal(forum.body.data.items.length, 10);
  assert.equal(forum.body.data.paginate.hasMore, true);
  const tribes = await api.call('GET', '/api/v2/reports?page=1&per_page=10&tribe_reports=1', { token });
  assert.equal(tribes.body.data.items.length, 8);
  assert.ok(tribes.body.data.items.every((r) => r.comment && !r.post));
  const before = (await api.call('GET', '/api/v2/user', { token })).body.data;
  const id = forum.body.data.items[0].id;
  assert.equal((await api.call('POST', `/api/v2/reports/${id}/ignore`, { token })).status, 200);
  const afterwards = (await api.call('GET', '/api/v2/user', { token })).body.data;
  assert.equal(afterwards.pending_reports, before.pending_reports - 1);
});
