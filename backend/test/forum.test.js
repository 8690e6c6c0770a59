'use strict';
const { describe, test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert');
const { startBackend, SEED } = require('./helpers');

const MODERATOR = 'forum-moderator@tamsel.test';
const MUTED = 'forum-muted@tamsel.test';
const PARTIAL = 'forum-partial@tamsel.test';
const WRITER = 'forum-writer@tamsel.test';

describe('forum', () => {
  let api;
  before(async () => { api = await startBackend(); });
  after(() => api.close());
  beforeEach(() => api.reset());

  const form = (fields) => {
    const f = new FormData();
    for (const [k, v] of Object.entries(fields)) {
      for (const value of Array.isArray(v) ? v : [v]) f.append(k, value);
    }
    return f;
  };

  test('categories carry their limits; one sets no maximum; both languages', async () => {
    const token = await api.login(SEED.member);
    const en = await api.call('GET', '/api/v2/community/post_categories', { token });
    const ar = await api.call('GET', '/api/v2/community/post_categories', { token, headers: { 'X-App_Locale': 'ar' } });
    assert.strictEqual(en.status, 200);
    const cats = en.body.data.categories;
    assert.ok(cats.length >= 4);
    assert.ok(cats.some((c) => !('max_content_length' in c)), 'a category without a maximum');
    assert.ok(cats.some((c) => c.activated === false), 'a closed category');
    assert.notStrictEqual(ar.body.data.categories[0].name, cats[0].name);
    for (const c of cats) assert.strictEqual(typeof c.posts_count, 'number');
  });

  test('the feed pages from 1 with the end flag; pinned first; a category and a hashtag filter', async () => {
    const token = await api.login(SEED.member);
    const first = await api.call('GET', '/api/v2/posts?page=1&per_page=25', { token });
    assert.strictEqual(first.body.data.items.length, 25);
    assert.strictEqual(first.body.data.paginate.hasMore, true);
    assert.ok(first.body.data.paginate.total >= 9, '200+ posts over many pages');
    assert.strictEqual(first.body.data.items[0].pinned, true);
    const last = await api.call('GET', `/api/v2/posts?page=${first.body.data.paginate.total}&per_page=25`, { token });
    assert.strictEqual(last.body.data.paginate.hasMore, false);

    const category = await api.call('GET', '/api/v2/posts?category_id=3&page=1&per_page=25', { token });
    assert.ok(category.body.data.items.every((p) => p.category.id === 3));
    const tagged = await api.call('GET', `/api/v2/posts?hashtag=${encodeURIComponent('ثبات')}&page=1&per_page=25`, { token });
    assert.ok(tagged.body.data.items.length > 0);
  });

  test('an anonymous post hides its author from members, not from administrators', async () => {
    const member = await api.login(SEED.member);
    const admin = await api.call('GET', '/api/v2/posts?page=1&per_page=50', { token: await api.login(SEED.admin) });
    const seen = await api.call('GET', '/api/v2/posts?page=1&per_page=50', { token: member });
    const anon = seen.body.data.items.find((p) => p.anonymous && p.is_owner === false);
    assert.ok(anon);
    assert.strictEqual(anon.user, null);
    assert.strictEqual(anon.user_id, null);
    assert.ok(admin.body.data.items.find((p) => p.id === anon.id).user);
  });

  test('like and save toggle and answer the new values', async () => {
    const token = await api.login(SEED.member);
    const post = (await api.call('GET', '/api/v2/posts?page=1&per_page=25', { token })).body.data.items[3];
    const liked = await api.call('POST', `/api/v2/posts/${post.id}/like`, { token });
    assert.strictEqual(liked.body.data.liked, !post.liked);
    assert.strictEqual(liked.body.data.likes_count, post.likes_count + (post.liked ? -1 : 1));
    const saved = await api.call('POST', `/api/v2/posts/${post.id}/bookmark`, { token });
    assert.strictEqual(saved.body.data.bookmarked, !post.bookmarked);
    const mine = await api.call('GET', '/api/v2/posts?type=bookmarked', { token });
    assert.strictEqual(mine.body.data.items.some((p) => p.id === post.id), !post.bookmarked);
  });

  test('moderation answers 403 without its right', async () => {
    const member = await api.login(SEED.member);
    const moderator = await api.login(MODERATOR);
    const writer = await api.login(WRITER);
    const cases = [
      ['GET', '/api/v2/posts?type=pending', undefined],
      ['POST', '/api/v2/posts/5', form({ pinned: '1' })],
      ['POST', '/api/v2/user-action', { user_id: '1304', post_id: 5, action: 'ban' }],
      ['POST', '/api/v2/posts/243/approve', undefined],
    ];
    for (const [method, path, payload] of cases) {
      const opts = payload instanceof FormData ? { form: payload } : { body: payload };
      const res = await api.call(method, path, { token: member, ...opts });
      assert.strictEqual(res.status, 403, `${method} ${path} as a member`);
    }
    // The moderator mutes but may not ban.
    assert.strictEqual((await api.call('POST', '/api/v2/user-action', { token: moderator, body: { user_id: '1304', post_id: 5, action: 'ban' } })).status, 403);
    assert.strictEqual((await api.call('POST', '/api/v2/user-action', { token: moderator, body: { user_id: '1304', post_id: 5, action: 'mute' } })).status, 200);
    // A muted member cannot post.
    const muted = await api.call('POST', '/api/v2/posts', { token: writer, form: form({ title: 'title', content: 'Another victory today, praise be to God!', category_id: '1', anonymous: '0' }) });
    assert.strictEqual(muted.status, 403);
  });

  test('pending posts are approved and rejected with the right', async () => {
    const moderator = await api.login(MODERATOR);
    const pending = await api.call('GET', '/api/v2/posts?type=pending&page=1&per_page=25', { token: moderator });
    assert.ok(pending.body.data.items.length >= 3);
    const [a, b] = pending.body.data.items;
    assert.strictEqual((await api.call('POST', `/api/v2/posts/${a.id}/approve`, { token: moderator })).status, 200);
    assert.strictEqual((await api.call('POST', `/api/v2/posts/${b.id}/reject`, { token: moderator })).status, 200);
    const again = await api.call('GET', '/api/v2/posts?type=pending&page=1&per_page=25', { token: moderator });
    assert.strictEqual(again.body.data.items.length, pending.body.data.items.length - 2);
  });

  test('creating a post keeps to the category rules and the posting limit', async () => {
    const token = await api.login(SEED.female);
    const post = (fields) => api.call('POST', '/api/v2/posts', { token, form: form({ title: 'title', anonymous: '0', ...fields }) });
    assert.strictEqual((await post({ content: 'short', category_id: '1' })).status, 422);
    assert.strictEqual((await post({ content: 'Only administrators post here, so no.', category_id: '5' })).status, 403);
    const long = 'ص'.repeat(5000);
    const created = await post({ content: long, category_id: '3', 'hashtags[]': ['أمل', ''], 'inline_hashtags[]': [] });
    assert.strictEqual(created.status, 200, 'no maximum: a long story is taken');
    assert.strictEqual(created.body.data.posted, true);
    const limited = await post({ content: 'A second post right away from me.', category_id: '1' });
    assert.strictEqual(limited.body.data.posted, false);
    assert.ok(limited.body.data.next_post_at);
  });

  test('comments, replies, edits and pins; closed comments refuse', async () => {
    const member = await api.login(SEED.member);
    const moderator = await api.login(MODERATOR);
    const posts = (await api.call('GET', '/api/v2/posts?category_id=1&page=1&per_page=25', { token: member })).body.data.items;
    const open = posts.find((p) => p.allow_comments);
    const closed = posts.find((p) => !p.allow_comments);
    assert.ok(closed, 'a closed post is seeded');
    assert.strictEqual((await api.call('POST', `/api/v2/posts/${closed.id}/comments`, { token: member, form: form({ comment: 'hello', anonymous: '0' }) })).status, 403);
    assert.strictEqual((await api.call('POST', `/api/v2/posts/${open.id}/comments`, { token: member, form: form({ comment: 'بارك الله فيك', anonymous: '0' }) })).status, 200);
    const single = await api.call('GET', `/api/v2/posts/${open.id}`, { token: member });
    const mine = single.body.data.comments.find((c) => c.comment === 'بارك الله فيك');
    assert.ok(mine);
    assert.strictEqual((await api.call('POST', `/api/v2/comments/${mine.id}`, { token: moderator, form: form({ comment: 'شكرا', anonymous: '0' }) })).status, 200);
    assert.strictEqual((await api.call('POST', `/api/v2/comments/${mine.id}`, { token: member, form: form({ _method: 'PUT', pinned: '1' }) })).status, 403);
    assert.strictEqual((await api.call('POST', `/api/v2/comments/${mine.id}`, { token: moderator, form: form({ _method: 'PUT', pinned: '1' }) })).status, 200);
    assert.strictEqual((await api.call('POST', `/api/v2/comments/${mine.id}`, { token: member, form: form({ _method: 'PUT', comment: 'نص معدل' }) })).status, 200);
    const after = (await api.call('GET', `/api/v2/posts/${open.id}`, { token: member })).body.data.comments.find((c) => c.id === mine.id);
    assert.strictEqual(after.comment, 'نص معدل');
    assert.strictEqual(after.replies.length, 1);
    assert.ok(after.pinned_at);
    const userComments = await api.call('GET', '/api/v2/user/comments?user_id=1&page=1&per_page=100', { token: member });
    assert.ok(userComments.body.data.items.some((c) => c.id === mine.id));
  });

  test('a report needs a reason; a partly banned member cannot comment', async () => {
    const member = await api.login(SEED.member);
    assert.strictEqual((await api.call('POST', '/api/v2/posts/7/report', { token: member, body: {} })).status, 422);
    assert.strictEqual((await api.call('POST', '/api/v2/posts/7/report', { token: member, body: { reason: 'Verbal Abuse' } })).status, 200);
    const partial = await api.login(PARTIAL);
    assert.strictEqual((await api.call('POST', '/api/v2/posts/7/comments', { token: partial, form: form({ comment: 'hi', anonymous: '0' }) })).status, 403);
    const muted = await api.login(MUTED);
    assert.strictEqual((await api.call('POST', '/api/v2/posts/7/comments', { token: muted, form: form({ comment: 'hi', anonymous: '0' }) })).status, 403);
  });

  test('rules in both languages; the author or the right deletes', async () => {
    const member = await api.login(SEED.member);
    const rules = await api.call('GET', '/api/v2/community/instructions', { token: member });
    assert.ok(Array.isArray(rules.body.data) && rules.body.data.length >= 3);
    const writer = await api.login(WRITER);
    const posts = (await api.call('GET', '/api/v2/posts?user_id=1304', { token: writer })).body.data.items;
    const theirs = posts[0];
    assert.strictEqual((await api.call('DELETE', `/api/v2/posts/${theirs.id}`, { token: member })).status, 403);
    assert.strictEqual((await api.call('DELETE', `/api/v2/posts/${theirs.id}`, { token: writer })).status, 200);
    assert.strictEqual((await api.call('GET', `/api/v2/posts/${theirs.id}`, { token: member })).status, 404);
  });
});
