'use strict';
// The daily challenges and the promises of the local back end.
const { describe, test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert');
const { startBackend, SEED } = require('./helpers');

describe('challenges', () => {
  let api;
  before(async () => { api = await startBackend(); });
  after(() => api.close());
  beforeEach(() => api.reset());

  test('today: standing, easy and difficult tasks, own tasks and the round end as a wall-clock text', async () => {
    const token = await api.login(SEED.member);
    const answer = await api.call('GET', '/api/v2/challenges', { token });
    assert.strictEqual(answer.status, 200);
    const { profile, challenge, additional_tasks: own, round_end_at: end } = answer.body.data;
    assert.strictEqual(profile.challenge_cups, 7);
    assert.ok(Number.isInteger(profile.ranking));
    assert.ok(challenge.tasks.some((t) => t.type === 2));
    assert.ok(challenge.tasks.some((t) => t.link));
    assert.ok(challenge.tasks.some((t) => !('cups' in t)), 'a task without cups earns the default');
    assert.ok(challenge.tasks.find((t) => t.id === 101).completed);
    assert.strictEqual(own.length, 2);
    assert.match(end, /^\d{4}-\d\d-\d\dT\d\d:00:00\.000000Z$/);
  });

  test('completing a task earns its cups once; an own task earns one', async () => {
    const token = await api.login(SEED.member);
    const done = await api.call('POST', '/api/v2/challenges/41/tasks/104', { token });
    assert.strictEqual(done.status, 200);
    assert.deepStrictEqual([done.body.data.cups, done.body.data.user_cups], [10, 17]);
    const again = await api.call('POST', '/api/v2/challenges/41/tasks/104', { token });
    assert.strictEqual(again.status, 422);
    const byDefault = await api.call('POST', '/api/v2/challenges/41/tasks/102', { token });
    assert.strictEqual(byDefault.body.data.cups, 3);
    const own = await api.call('POST', '/api/v2/challenges/additional_tasks/901', { token });
    assert.strictEqual(own.body.data.user_cups, 21);
  });

  test('a closed season refuses completions', async () => {
    const token = await api.login(SEED.member);
    await api.call('POST', '/__test/challenges/season', { body: { in_seconds: 90 } });
    const refused = await api.call('POST', '/api/v2/challenges/41/tasks/104', { token });
    assert.strictEqual(refused.status, 422);
    const profile = await api.call('GET', '/api/v2/user', { token });
    assert.strictEqual(profile.body.data.challenges_activated, false);
  });

  test('own tasks: add, edit, delete; blank text 422; another member\'s task 404', async () => {
    const token = await api.login(SEED.member);
    const added = await api.call('POST', '/api/v2/challenges/additional_tasks', { token, body: { text: '  walk  ' } });
    assert.strictEqual(added.status, 200);
    assert.strictEqual(added.body.data.text, '  walk  ');
    const id = added.body.data.id;
    const edited = await api.call('PUT', `/api/v2/challenges/additional_tasks/${id}`, { token, body: { text: 'run' } });
    assert.strictEqual(edited.body.data.text, 'run');
    assert.strictEqual((await api.call('POST', '/api/v2/challenges/additional_tasks', { token, body: { text: '   ' } })).status, 422);
    const other = await api.login(SEED.female);
    assert.strictEqual((await api.call('DELETE', `/api/v2/challenges/additional_tasks/${id}`, { token: other })).status, 404);
    assert.strictEqual((await api.call('DELETE', `/api/v2/challenges/additional_tasks/${id}`, { token })).status, 200);
  });

  test('champions: 60 and more, ten a page, ranked by cups', async () => {
    const token = await api.login(SEED.member);
    const first = await api.call('GET', '/api/v2/challenges/champions?page=1', { token });
    assert.strictEqual(first.body.data.items.length, 10);
    assert.ok(first.body.data.paginate.total_items >= 60);
    assert.strictEqual(first.body.data.paginate.hasMore, true);
    assert.strictEqual(first.body.data.items[0].ranking, 1);
    const last = await api.call('GET', `/api/v2/challenges/champions?page=${first.body.data.paginate.total}`, { token });
    assert.strictEqual(last.body.data.paginate.hasMore, false);
    const rules = await api.call('GET', '/api/v2/challenges/instructions', { token });
    assert.ok(rules.body.data.length >= 3);
  });
});

describe('promises', () => {
  let api;
  before(async () => { api = await startBackend(); });
  after(() => api.close());
  beforeEach(() => api.reset());

  test('the feed pages, pinned first; an anonymous promise names nobody', async () => {
    const token = await api.login(SEED.member);
    const page = await api.call('GET', '/api/v2/stories?page=1&type=default', { token });
    const { items, paginate } = page.body.data;
    assert.strictEqual(items.length, 10);
    assert.strictEqual(paginate.hasMore, true);
    assert.ok(items[0].pinned && items[1].pinned);
    const all = [];
    for (let p = 1; p <= paginate.total; p += 1) {
      all.push(...(await api.call('GET', `/api/v2/stories?page=${p}&type=default`, { token })).body.data.items);
    }
    const anonymous = all.filter((s) => s.anonymous);
    assert.ok(anonymous.length > 0);
    for (const s of anonymous) assert.deepStrictEqual(Object.keys(s.user), ['gender']);
  });

  test('tabs and hashtags', async () => {
    const token = await api.login(SEED.member);
    for (const type of ['top-liked', 'mine', 'bookmarked']) {
      const answer = await api.call('GET', `/api/v2/stories?page=1&type=${type}`, { token });
      assert.strictEqual(answer.status, 200, type);
      assert.ok(answer.body.data.items.length > 0, type);
    }
    const tag = await api.call('GET', '/api/v2/stories?page=1&type=default&hashtags[]=2', { token });
    assert.ok(tag.body.data.items.every((s) => s.hashtags.some((h) => h.id === 2)));
    const hashtags = await api.call('GET', '/api/v2/hashtags', { token });
    assert.ok(hashtags.body.data.length >= 3);
  });

  test('like, bookmark, post within the cool-down', async () => {
    const token = await api.login(SEED.member);
    const liked = await api.call('POST', '/api/v2/stories/3001/like', { token });
    assert.strictEqual(liked.body.data.liked, true);
    const saved = await api.call('POST', '/api/v2/stories/3001/bookmark', { token });
    assert.strictEqual(saved.body.data.bookmarked, true);
    assert.strictEqual((await api.call('GET', '/api/v2/story-remaining-time', { token })).body.data.next_publish, null);
    const posted = await api.call('POST', '/api/v2/stories', { token, body: { content: ' ', anonymous: true, hashtags: [] } });
    assert.strictEqual(posted.status, 200);
    const wait = await api.call('GET', '/api/v2/story-remaining-time', { token });
    assert.ok(Date.parse(wait.body.data.next_publish) > Date.now());
    assert.strictEqual((await api.call('POST', '/api/v2/stories', { token, body: { content: 'again', anonymous: false, hashtags: [] } })).status, 422);
  });

  test('moderation needs the right; a decided promise leaves the queue', async () => {
    const member = await api.login(SEED.member);
    assert.strictEqual((await api.call('GET', '/api/v2/stories?page=1&type=pending&gender=M', { token: member })).status, 403);
    assert.strictEqual((await api.call('POST', '/api/v2/stories/3100/approve', { token: member })).status, 403);
    const admin = await api.login(SEED.admin);
    const queue = await api.call('GET', '/api/v2/stories?page=1&type=pending&gender=F', { token: admin });
    assert.ok(queue.body.data.items.length > 0);
    const id = queue.body.data.items[0].id;
    assert.strictEqual((await api.call('POST', `/api/v2/stories/${id}/reject`, { token: admin })).status, 200);
    assert.strictEqual((await api.call('POST', `/api/v2/stories/${id}/reject`, { token: admin })).status, 404);
  });
});
