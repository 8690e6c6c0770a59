'use strict';
// The community forum (main API): categories, rules, posts and their pages, likes, saves,
// reports, comments and replies, and moderation (pending posts, pin, close comments, mute,
// ban, partial ban). Moderation answers 403 without its right in the caller's `permissions`.
const express = require('express');
const multer = require('multer');
const path = require('path');
const { localeOf } = require('./messages');
const { ok, fail, invalid, paginate, clampInt, requireAuth, text, origin } = require('./http');
const { keepUpload } = require('./uploads');
const { namedKeys, refuseUnnamedFields } = require('./named_keys');

const TEXTS = {
  categoriesOk: ['Categories', 'الأقسام'],
  rulesOk: ['Forum rules', 'قوانين المنتدى'],
  postsOk: ['Posts', 'المنشورات'],
  postOk: ['Post', 'المنشور'],
  postNotFound: ['This post is no longer available', 'هذا المنشور لم يعد متاحا'],
  commentNotFound: ['This comment is no longer available', 'هذا التعليق لم يعد متاحا'],
  forbidden: ['You do not have the permission to take this action', 'ليس لديك صلاحية للقيام بهذا الإجراء'],
  created: ['Your post has been published', 'تم نشر منشورك'],
  createdPending: ['Your post was sent and will appear once a moderator approves it', 'تم إرسال منشورك وسيظهر بعد موافقة المشرف'],
  limitReached: ['You can post again later', 'يمكنك النشر مرة أخرى لاحقا'],
  categoryClosed: ['Only administrators can post in this category', 'النشر في هذا القسم للمشرفين فقط'],
  categoryRequired: ['Please choose a category', 'يرجى اختيار القسم'],
  contentShort: ['The post is too short', 'المنشور قصير جدا'],
  contentLong: ['The post is too long', 'المنشور طويل جدا'],
  noAttachments: ['This category does not take attachments', 'هذا القسم لا يقبل المرفقات'],
  badAttachment: ['Invalid file extension', 'امتداد الملف غير صالح'],
  muted: ['You are muted from the forum', 'تم كتمك في المنتدى'],
  banned: ['You are banned from writing in the forum', 'تم حظرك من الكتابة في المنتدى'],
  edited: ['The post has been updated', 'تم تعديل المنشور'],
  pinned: ['The post has been pinned', 'تم تثبيت المنشور'],
  unpinned: ['The post has been unpinned', 'تم إلغاء تثبيت المنشور'],
  commentsClosed: ['Comments have been disabled', 'تم تعطيل التعليقات'],
  commentsOpened: ['Comments have been enabled', 'تم تشغيل التعليقات'],
  deleted: ['The post has been deleted', 'تم حذف المنشور'],
  liked: ['Done', 'تم'],
  saved: ['The post has been saved', 'تم حفظ المنشور'],
  unsaved: ['The post has been removed from your saved posts', 'تم إزالة المنشور من المحفوظات'],
  reported: ['Your report has been sent', 'تم إرسال البلاغ'],
  reasonRequired: ['Please select a report reason', 'يرجى تحديد سبب الابلاغ'],
  approved: ['The post has been approved', 'تمت الموافقة على المنشور'],
  rejected: ['The post has been rejected', 'تم رفض المنشور'],
  notPending: ['This post is not waiting for review', 'هذا المنشور ليس بانتظار المراجعة'],
  actionDone: ['The action has been applied to the member', 'تم تطبيق الإجراء على العضو'],
  actionUnknown: ['Unknown action', 'إجراء غير معروف'],
  actionOnAdmin: ['This action cannot be taken on an administrator', 'لا يمكن تطبيق هذا الإجراء على مشرف'],
  commentAdded: ['Your comment has been added', 'تمت إضافة تعليقك'],
  replyAdded: ['Your reply has been added', 'تمت إضافة ردك'],
  commentRequired: ['Please write a comment', 'يرجى كتابة التعليق'],
  commentEdited: ['The comment has been updated', 'تم تعديل التعليق'],
  commentPinned: ['The comment has been pinned', 'تم تثبيت التعليق'],
  commentUnpinned: ['The comment has been unpinned', 'تم إلغاء تثبيت التعليق'],
  commentDeleted: ['The comment has been deleted', 'تم حذف التعليق'],
  commentsOff: ['Comments are closed on this post', 'التعليقات مغلقة على هذا المنشور'],
  commentsOk: ['Comments', 'التعليقات'],
};

function tr(req, key) {
  const pair = TEXTS[key];
  return localeOf(req) === 'en' ? pair[0] : pair[1];
}

// Minutes between two posts of a member who is not an administrator.
const POSTING_GAP_MS = 10 * 60 * 1000;
const MEDIA = {
  image: /^\.(png|jpe?g|gif|webp)$/,
  video: /^\.(mp4|mov|wmv|avi|mkv|webm)$/,
  audio: /^\.(m4a|aac|mp3|wav|ogg)$/,
};

function can(user, area, key) {
  return Boolean(user && user.permissions && user.permissions[area] && user.permissions[area][key] === true);
}

function label(req, pair) {
  if (!Array.isArray(pair)) return pair;
  return localeOf(req) === 'en' ? pair[0] : pair[1];
}

function absolute(req, url) {
  if (!url) return null;
  return url.startsWith('/') ? `${origin(req)}${url}` : url;
}

function categoryJson(req, c, posts) {
  return {
    id: c.id,
    name: label(req, c.name),
    description: label(req, c.description),
    icon: `${origin(req)}/static/forum/icons/${c.icon}.svg`,
    hint_image: null,
    background_color: c.background_color,
    text_color: c.text_color,
    activated: c.activated,
    auto_approve: c.auto_approve,
    allow_comments: c.allow_comments,
    allow_attachments: c.allow_attachments,
    min_content_length: c.min_content_length,
    ...(c.max_content_length == null ? {} : { max_content_length: c.max_content_length }),
    posts_count: posts.filter((p) => p.category_id === c.id && p.status === 'approved').length,
  };
}

function userJson(u) {
  if (!u) return null;
  return {
    id: u.id,
    name: u.name,
    first_name: u.first_name,
    last_name: u.last_name || '',
    gender: u.gender,
    picture: u.picture,
    avatar: u.avatar,
    is_admin: Boolean(u.is_admin),
    tracker_points: String(u.daily_tracker_points || 0),
    last_shield_shown: u.tracker ? u.tracker.last_shield_shown : 0,
    is_badged: Boolean(u.is_badged),
    badge_name: u.badge_name,
  };
}

// An anonymous author stays hidden from members; administrators see who wrote.
function hidesAuthor(item, viewer) {
  return item.anonymous && !(viewer && viewer.is_admin) && !(viewer && viewer.id === item.user_id);
}

function commentJson(req, store, c, viewer) {
  const hidden = hidesAuthor(c, viewer);
  const replies = store.forum.comments.filter((r) => r.parent_id === c.id);
  return {
    id: c.id,
    attachement: absolute(req, c.attachement),
    attachement_type: c.attachement_type,
    attachement_mime: c.attachement_mime,
    comment: c.comment,
    created_at: c.created_at,
    liked: c.likes.has(viewer.id),
    likes_count: c.likes.size,
    replies_count: replies.length,
    pinned_at: c.pinned_at,
    pinned: Boolean(c.pinned_at),
    mention: c.mention,
    commentable_id: c.parent_id || c.post_id,
    replies: c.parent_id ? [] : replies.map((r) => commentJson(req, store, r, viewer)),
    user: hidden ? null : userJson(store.userById(c.user_id)),
    anonymous: c.anonymous,
    anonymous_name: c.anonymous_name,
  };
}

function postJson(req, store, p, viewer, { withComments = false } = {}) {
  const hidden = hidesAuthor(p, viewer);
  const category = store.forum.categories.find((c) => c.id === p.category_id);
  const comments = store.forum.comments.filter((c) => c.post_id === p.id && !c.parent_id);
  const all = store.forum.comments.filter((c) => c.post_id === p.id);
  const body = {
    id: p.id,
    user_id: hidden ? null : p.user_id,
    title: p.title,
    content: p.content,
    pinned: p.pinned,
    pinned_at: p.pinned_at,
    anonymous: p.anonymous,
    attachement: absolute(req, p.attachement),
    attachement_type: p.attachement_type,
    attachement_mime: p.attachement_mime,
    reviewed_by: p.reviewed_by,
    link: p.link,
    link_title: p.link_title,
    created_at: p.created_at,
    liked: p.likes.has(viewer.id),
    bookmarked: p.bookmarks.has(viewer.id),
    commented: all.some((c) => c.user_id === viewer.id),
    likes_count: p.likes.size,
    bookmarks_count: p.bookmarks.size,
    comments_count: all.length,
    is_owner: p.user_id === viewer.id,
    allow_comments: p.allow_comments,
    anonymous_name: p.anonymous_name,
    hashtags: p.hashtags,
    user: hidden ? null : userJson(store.userById(p.user_id)),
    category: category ? categoryJson(req, category, store.forum.posts) : null,
  };
  if (withComments) body.comments = comments.map((c) => commentJson(req, store, c, viewer));
  return body;
}

// Pinned posts first (the latest pinned first), then the newest.
function feedOrder(a, b) {
  if (a.pinned !== b.pinned) return a.pinned ? -1 : 1;
  if (a.pinned) return String(b.pinned_at).localeCompare(String(a.pinned_at));
  return String(b.created_at).localeCompare(String(a.created_at));
}

function hashtagsOf(content) {
  const re = /(?:^|\s)#([\w\u0600-\u06FF\u0750-\u077F\u08A0-\u08FF\uFB50-\uFDFF\uFE70-\uFEFF]+)(?=\s|$|[.!?,;:])/gu;
  const tags = [];
  for (const m of content.matchAll(re)) {
    if (!tags.some((t) => t.toLowerCase() === m[1].toLowerCase())) tags.push(m[1]);
  }
  return tags;
}

function listField(body, name) {
  const value = body[`${name}[]`] !== undefined ? body[`${name}[]`] : body[name];
  if (value === undefined) return [];
  return (Array.isArray(value) ? value : [value]).map(String);
}

function flag(value) {
  return value === true || value === 1 || value === '1' || value === 'true';
}

// A multipart form with at most one file under "attachment" (or a JSON body).
function formParser() {
  const parser = multer({
    storage: multer.memoryStorage(),
    limits: { fileSize: 20 * 1024 * 1024, files: 1, fields: 60 },
  }).single('attachment');
  return (req, res, next) => parser(req, res, (err) => {
    if (!err) return refuseUnnamedFields(req, res, next);
    if (err instanceof multer.MulterError) return invalid(req, res, { attachment: tr(req, 'badAttachment') });
    return next(err);
  });
}

function attachmentOf(req, allowed) {
  if (!req.file) return null;
  const kind = text(req.body.attachment_type) || 'image';
  const ext = path.extname(req.file.originalname || '').toLowerCase();
  if (!allowed.includes(kind) || !MEDIA[kind] || !MEDIA[kind].test(ext)) return { error: true };
  return { kind, mime: req.file.mimetype, url: `/uploads/${keepUpload(req.store, req.file)}` };
}

function mayWrite(req, res) {
  const u = req.user;
  if (u.is_currently_muted && u.unmute_at && new Date(u.unmute_at) > new Date()) {
    fail(res, 403, tr(req, 'muted'));
    return false;
  }
  if (u.partially_banned_at || u.banned_at) {
    fail(res, 403, tr(req, 'banned'));
    return false;
  }
  return true;
}

const POST_FORM = ['title', 'anonymous', 'content', 'category_id', 'inline_hashtags', 'hashtags',
  'attachment_type'];
const COMMENT_FORM = ['comment', 'anonymous', 'attachment_type'];

// A post's edit form is the composer's form with its link, or the feed's single switch; a
// comment's form is a reply, or an edit or a pin sent with `_method` = "PUT".
const FORUM_KEYS = {
  'GET /community/post_categories': {},
  'GET /community/instructions': {},
  'GET /posts': { query: ['category_id', 'hashtag', 'gender', 'type', 'user_id', 'page', 'per_page'] },
  'GET /posts/:id': {},
  'POST /posts': { form: POST_FORM, files: ['attachment'] },
  'POST /posts/:id': {
    form: [...POST_FORM, 'link', 'link_title', 'pinned', 'deactivate_comments'], files: ['attachment'],
  },
  'DELETE /posts/:id': {},
  'POST /posts/:id/like': {},
  'POST /posts/:id/bookmark': {},
  'POST /posts/:id/report': { body: ['reason'] },
  'POST /posts/:id/approve': {},
  'POST /posts/:id/reject': {},
  'POST /user-action': { body: ['user_id', 'post_id', 'action'] },
  'POST /posts/:id/comments': { form: COMMENT_FORM, files: ['attachment'] },
  'POST /comments/:id': { form: [...COMMENT_FORM, '_method', 'pinned'], files: ['attachment'] },
  'DELETE /comments/:id': {},
  'POST /comments/:id/like': {},
  'POST /comments/:id/report': { body: ['reason'] },
  'GET /user/comments': { query: ['user_id', 'page', 'per_page'] },
};

function forumRoutes(store) {
  const router = express.Router();
  namedKeys(router, FORUM_KEYS);
  const auth = requireAuth(store);
  router.use((req, res, next) => {
    req.store = store;
    next();
  });

  const findPost = (req, res) => {
    const post = store.forum.posts.find((p) => String(p.id) === String(req.params.id));
    const viewer = req.user;
    const visible = post && (post.status === 'approved' || post.user_id === viewer.id || can(viewer, 'community.post', 'approve'));
    if (!visible) {
      fail(res, 404, tr(req, 'postNotFound'));
      return null;
    }
    return post;
  };
  const findComment = (req, res) => {
    const comment = store.forum.comments.find((c) => String(c.id) === String(req.params.id));
    if (!comment) fail(res, 404, tr(req, 'commentNotFound'));
    return comment || null;
  };
  const mayEditPost = (user, post) => post.user_id === user.id || can(user, 'community.post', 'edit');

  router.get('/community/post_categories', auth, (req, res) => ok(res, tr(req, 'categoriesOk'), {
    categories: store.forum.categories.map((c) => categoryJson(req, c, store.forum.posts)),
  }));

  router.get('/community/instructions', auth, (req, res) => ok(res, tr(req, 'rulesOk'),
    store.forum.rules.map((pair) => (localeOf(req) === 'en' ? pair[0] : pair[1]))));

  router.get('/posts', auth, (req, res) => {
    const viewer = req.user;
    const q = req.query;
    let list;
    if (q.type === 'pending') {
      if (!can(viewer, 'community.post', 'approve') && !can(viewer, 'community.post', 'edit')) return fail(res, 403, tr(req, 'forbidden'));
      list = store.forum.posts.filter((p) => p.status === 'pending');
      if (q.gender) list = list.filter((p) => (store.userById(p.user_id) || {}).gender === q.gender);
    } else if (q.type === 'bookmarked') {
      list = store.forum.posts.filter((p) => p.status === 'approved' && p.bookmarks.has(viewer.id));
    } else if (q.user_id !== undefined) {
      list = store.forum.posts.filter((p) => String(p.user_id) === String(q.user_id) && p.status === 'approved'
        && (!p.anonymous || viewer.is_admin || p.user_id === viewer.id));
    } else {
      list = store.forum.posts.filter((p) => p.status === 'approved');
      if (q.hashtag) {
        const tag = String(q.hashtag).replace(/^#/, '').toLowerCase();
        list = list.filter((p) => p.hashtags.some((h) => h.toLowerCase() === tag) || hashtagsOf(p.content || '').some((h) => h.toLowerCase() === tag));
      }
    }
    if (q.category_id !== undefined && q.category_id !== '') list = list.filter((p) => String(p.category_id) === String(q.category_id));
    list = [...list].sort(feedOrder);
    if (q.type === 'bookmarked') return ok(res, tr(req, 'postsOk'), { items: list.map((p) => postJson(req, store, p, viewer)), paginate: null });
    const page = paginate(list, q.page, clampInt(q.per_page, 1, 100, 25));
    page.paginate.per_page = clampInt(q.per_page, 1, 100, 25);
    return ok(res, tr(req, 'postsOk'), { ...page, items: page.items.map((p) => postJson(req, store, p, viewer)) });
  });

  router.get('/posts/:id', auth, (req, res) => {
    const post = findPost(req, res);
    if (!post) return undefined;
    return ok(res, tr(req, 'postOk'), postJson(req, store, post, req.user, { withComments: true }));
  });

  router.post('/posts', auth, formParser(), (req, res) => {
    const user = req.user;
    if (!mayWrite(req, res)) return undefined;
    const category = store.forum.categories.find((c) => String(c.id) === String(req.body.category_id));
    if (!category) return invalid(req, res, { category_id: tr(req, 'categoryRequired') });
    if (!category.activated && !user.is_admin) return fail(res, 403, tr(req, 'categoryClosed'));
    const content = text(req.body.content);
    const length = [...content.trim()].length;
    if (category.min_content_length && length < category.min_content_length) return invalid(req, res, { content: tr(req, 'contentShort') });
    if (category.max_content_length && length > category.max_content_length) return invalid(req, res, { content: tr(req, 'contentLong') });
    let media = null;
    if (req.file) {
      if (!category.allow_attachments) return invalid(req, res, { attachment: tr(req, 'noAttachments') });
      media = attachmentOf(req, ['image', 'video']);
      if (media.error) return invalid(req, res, { attachment: tr(req, 'badAttachment') });
    }
    const last = store.forum.lastPostAt[user.id];
    if (!user.is_admin && last && Date.now() - last < POSTING_GAP_MS) {
      return ok(res, tr(req, 'limitReached'), { posted: false, next_post_at: new Date(last + POSTING_GAP_MS).toISOString() });
    }
    const hashtags = [...new Set([...listField(req.body, 'hashtags'), ...listField(req.body, 'inline_hashtags')]
      .map((h) => h.trim().replace(/^#/, '')).filter(Boolean))];
    const anonymous = flag(req.body.anonymous);
    const post = {
      id: store.forum.nextPostId++,
      user_id: user.id,
      title: text(req.body.title) || 'title',
      content,
      category_id: category.id,
      status: category.auto_approve || user.is_admin ? 'approved' : 'pending',
      pinned: false,
      pinned_at: null,
      anonymous,
      anonymous_name: anonymous ? `عضو ${1000 + (user.id % 9000)}` : null,
      attachement: media ? media.url : null,
      attachement_type: media ? media.kind : null,
      attachement_mime: media ? media.mime : null,
      link: text(req.body.link) || null,
      link_title: text(req.body.link_title) || null,
      reviewed_by: null,
      created_at: new Date().toISOString(),
      allow_comments: true,
      hashtags,
      likes: new Set(),
      bookmarks: new Set(),
    };
    store.forum.posts.push(post);
    store.forum.lastPostAt[user.id] = Date.now();
    return ok(res, tr(req, post.status === 'approved' ? 'created' : 'createdPending'), { posted: true, next_post_at: '' });
  });

  // An edit of the post (author or community.post edit), or a pin / comments switch (the
  // moderators' single fields).
  router.post('/posts/:id', auth, formParser(), (req, res) => {
    const post = findPost(req, res);
    if (!post) return undefined;
    const user = req.user;
    const b = req.body || {};
    if (b.pinned !== undefined) {
      if (!can(user, 'community.post', 'edit')) return fail(res, 403, tr(req, 'forbidden'));
      post.pinned = flag(b.pinned);
      post.pinned_at = post.pinned ? new Date().toISOString() : null;
      return ok(res, tr(req, post.pinned ? 'pinned' : 'unpinned'));
    }
    if (b.deactivate_comments !== undefined) {
      if (!mayEditPost(user, post)) return fail(res, 403, tr(req, 'forbidden'));
      post.allow_comments = !flag(b.deactivate_comments);
      return ok(res, tr(req, post.allow_comments ? 'commentsOpened' : 'commentsClosed'));
    }
    if (!mayEditPost(user, post)) return fail(res, 403, tr(req, 'forbidden'));
    const category = store.forum.categories.find((c) => c.id === post.category_id);
    if (b.content !== undefined) {
      const content = text(b.content);
      const length = [...content.trim()].length;
      if (category.min_content_length && length < category.min_content_length) return invalid(req, res, { content: tr(req, 'contentShort') });
      if (category.max_content_length && length > category.max_content_length) return invalid(req, res, { content: tr(req, 'contentLong') });
      post.content = content;
    }
    if (req.file) {
      const media = attachmentOf(req, ['image', 'video']);
      if (!category.allow_attachments || media.error) return invalid(req, res, { attachment: tr(req, 'badAttachment') });
      Object.assign(post, { attachement: media.url, attachement_type: media.kind, attachement_mime: media.mime });
    }
    if (b.anonymous !== undefined) post.anonymous = flag(b.anonymous);
    if (b.link !== undefined) post.link = text(b.link) || null;
    if (b.link_title !== undefined) post.link_title = text(b.link_title) || null;
    if (b['hashtags[]'] !== undefined || b['inline_hashtags[]'] !== undefined || b.hashtags !== undefined) {
      post.hashtags = [...new Set([...listField(b, 'hashtags'), ...listField(b, 'inline_hashtags')].map((h) => h.trim()).filter(Boolean))];
    }
    return ok(res, tr(req, 'edited'));
  });

  router.delete('/posts/:id', auth, (req, res) => {
    const post = findPost(req, res);
    if (!post) return undefined;
    if (post.user_id !== req.user.id && !can(req.user, 'community.post', 'delete')) return fail(res, 403, tr(req, 'forbidden'));
    store.forum.posts = store.forum.posts.filter((p) => p !== post);
    store.forum.comments = store.forum.comments.filter((c) => c.post_id !== post.id);
    return ok(res, tr(req, 'deleted'));
  });

  router.post('/posts/:id/like', auth, (req, res) => {
    const post = findPost(req, res);
    if (!post) return undefined;
    if (post.likes.has(req.user.id)) post.likes.delete(req.user.id);
    else post.likes.add(req.user.id);
    return ok(res, tr(req, 'liked'), { liked: post.likes.has(req.user.id), likes_count: post.likes.size });
  });

  router.post('/posts/:id/bookmark', auth, (req, res) => {
    const post = findPost(req, res);
    if (!post) return undefined;
    if (post.bookmarks.has(req.user.id)) post.bookmarks.delete(req.user.id);
    else post.bookmarks.add(req.user.id);
    const saved = post.bookmarks.has(req.user.id);
    return ok(res, tr(req, saved ? 'saved' : 'unsaved'), { bookmarked: saved });
  });

  const report = (kind) => (req, res) => {
    const item = kind === 'post' ? findPost(req, res) : findComment(req, res);
    if (!item) return undefined;
    const reason = text((req.body || {}).reason).trim();
    if (!reason) return invalid(req, res, { reason: tr(req, 'reasonRequired') });
    store.forum.reports.push({ kind, id: item.id, user_id: req.user.id, reason, created_at: new Date().toISOString() });
    if (store.pending) store.pending.reports += 1;
    return ok(res, tr(req, 'reported'));
  };
  router.post('/posts/:id/report', auth, report('post'));

  const review = (approve) => (req, res) => {
    if (!can(req.user, 'community.post', approve ? 'approve' : 'reject')) return fail(res, 403, tr(req, 'forbidden'));
    const post = findPost(req, res);
    if (!post) return undefined;
    if (post.status !== 'pending') return fail(res, 422, tr(req, 'notPending'));
    post.status = approve ? 'approved' : 'rejected';
    post.reviewed_by = req.user.name;
    if (store.pending && store.pending.posts > 0) store.pending.posts -= 1;
    return ok(res, tr(req, approve ? 'approved' : 'rejected'));
  };
  router.post('/posts/:id/approve', auth, review(true));
  router.post('/posts/:id/reject', auth, review(false));

  router.post('/user-action', auth, (req, res) => {
    const b = req.body || {};
    const rightOf = { mute: 'mute', ban: 'ban', partial_ban: 'partial-ban' };
    const right = rightOf[b.action];
    if (!right) return invalid(req, res, { action: tr(req, 'actionUnknown') });
    if (!can(req.user, 'user', right)) return fail(res, 403, tr(req, 'forbidden'));
    const target = store.userById(b.user_id);
    if (!target) return fail(res, 404, tr(req, 'postNotFound'));
    if (target.is_admin) return fail(res, 422, tr(req, 'actionOnAdmin'));
    const now = new Date();
    if (b.action === 'mute') {
      target.muted_at = now.toISOString();
      target.unmute_at = new Date(now.getTime() + 3 * 24 * 60 * 60 * 1000).toISOString();
      target.is_currently_muted = true;
    } else if (b.action === 'ban') {
      target.banned_at = now.toISOString();
    } else {
      target.partially_banned_at = now.toISOString();
    }
    return ok(res, tr(req, 'actionDone'));
  });

  router.post('/posts/:id/comments', auth, formParser(), (req, res) => {
    const post = findPost(req, res);
    if (!post) return undefined;
    return addComment(req, res, post, null);
  });

  function addComment(req, res, post, parent) {
    const user = req.user;
    if (!mayWrite(req, res)) return undefined;
    const category = store.forum.categories.find((c) => c.id === post.category_id);
    const open = post.allow_comments && (!category || category.allow_comments);
    if (!open && !can(user, 'community.comment', 'edit')) return fail(res, 403, tr(req, 'commentsOff'));
    const b = req.body || {};
    let media = null;
    if (req.file) {
      const kinds = ['image', 'audio'].filter((k) => can(user, 'community.comment', `attach_${k}`));
      media = attachmentOf(req, kinds);
      if (media.error) return invalid(req, res, { attachment: tr(req, 'badAttachment') });
    }
    const comment = text(b.comment).trim();
    if (!comment && !media) return invalid(req, res, { comment: tr(req, 'commentRequired') });
    const anonymous = flag(b.anonymous);
    const parentAuthor = parent ? store.userById(parent.user_id) : null;
    store.forum.comments.push({
      id: store.forum.nextCommentId++,
      post_id: post.id,
      parent_id: parent ? parent.id : null,
      user_id: user.id,
      comment,
      attachement: media ? media.url : null,
      attachement_type: media ? media.kind : null,
      attachement_mime: media ? media.mime : null,
      created_at: new Date().toISOString(),
      pinned_at: null,
      anonymous,
      anonymous_name: anonymous ? `عضو ${1000 + (user.id % 9000)}` : null,
      mention: parentAuthor && !parent.anonymous ? parentAuthor.name : null,
      likes: new Set(),
    });
    return ok(res, tr(req, parent ? 'replyAdded' : 'commentAdded'));
  }

  // A reply, or with _method=PUT an edit (`comment`) or a pin (`pinned`).
  router.post('/comments/:id', auth, formParser(), (req, res) => {
    const comment = findComment(req, res);
    if (!comment) return undefined;
    const b = req.body || {};
    const user = req.user;
    if (String(b._method || '').toUpperCase() === 'PUT') {
      if (b.pinned !== undefined) {
        if (!can(user, 'community.comment', 'edit')) return fail(res, 403, tr(req, 'forbidden'));
        comment.pinned_at = flag(b.pinned) ? new Date().toISOString() : null;
        return ok(res, tr(req, comment.pinned_at ? 'commentPinned' : 'commentUnpinned'));
      }
      if (comment.user_id !== user.id && !can(user, 'community.comment', 'edit')) return fail(res, 403, tr(req, 'forbidden'));
      const textValue = text(b.comment).trim();
      if (!textValue) return invalid(req, res, { comment: tr(req, 'commentRequired') });
      comment.comment = textValue;
      return ok(res, tr(req, 'commentEdited'));
    }
    const post = store.forum.posts.find((p) => p.id === comment.post_id);
    if (!post) return fail(res, 404, tr(req, 'postNotFound'));
    return addComment(req, res, post, comment.parent_id ? store.forum.comments.find((c) => c.id === comment.parent_id) : comment);
  });

  router.delete('/comments/:id', auth, (req, res) => {
    const comment = findComment(req, res);
    if (!comment) return undefined;
    if (comment.user_id !== req.user.id && !can(req.user, 'community.comment', 'delete')) return fail(res, 403, tr(req, 'forbidden'));
    store.forum.comments = store.forum.comments.filter((c) => c.id !== comment.id && c.parent_id !== comment.id);
    return ok(res, tr(req, 'commentDeleted'));
  });

  router.post('/comments/:id/like', auth, (req, res) => {
    const comment = findComment(req, res);
    if (!comment) return undefined;
    if (comment.likes.has(req.user.id)) comment.likes.delete(req.user.id);
    else comment.likes.add(req.user.id);
    return ok(res, tr(req, 'liked'));
  });

  router.post('/comments/:id/report', auth, report('comment'));

  router.get('/user/comments', auth, (req, res) => {
    const viewer = req.user;
    const list = store.forum.comments
      .filter((c) => String(c.user_id) === String(req.query.user_id) && (!c.anonymous || viewer.is_admin || c.user_id === viewer.id))
      .sort((a, b) => String(b.created_at).localeCompare(String(a.created_at)));
    const page = paginate(list, req.query.page, clampInt(req.query.per_page, 1, 100, 100));
    return ok(res, tr(req, 'commentsOk'), { ...page, items: page.items.map((c) => commentJson(req, store, c, viewer)) });
  });

  return router;
}

const ICON_SHAPES = {
  victory: '<path d="M6 3h12v4a6 6 0 0 1-12 0z"/><path d="M12 13v5M8 21h8"/>',
  help: '<circle cx="12" cy="12" r="9"/><path d="M9.5 9a2.5 2.5 0 1 1 3.5 2.3c-.7.3-1 .9-1 1.7M12 17h.01"/>',
  story: '<path d="M4 5a2 2 0 0 1 2-2h12v18H6a2 2 0 0 1-2-2z"/><path d="M8 7h6M8 11h6"/>',
  advice: '<path d="M9 18h6M10 21h4"/><path d="M12 3a6 6 0 0 0-4 10.5V16h8v-2.5A6 6 0 0 0 12 3z"/>',
  announce: '<path d="M3 11v2l12 5V6z"/><path d="M15 9a3 3 0 0 1 0 6"/>',
};

// The categories' icons (line drawings, tinted by the application).
const FORUM_ASSET_KEYS = {
  'GET /forum/icons/:name.svg': {},
};

function forumAssets() {
  const router = express.Router();
  namedKeys(router, FORUM_ASSET_KEYS);
  router.get('/forum/icons/:name.svg', (req, res) => {
    const shape = ICON_SHAPES[req.params.name];
    if (!shape) return res.status(404).end();
    return res.type('image/svg+xml').send('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" '
      + `fill="none" stroke="#000" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">${shape}</svg>`);
  });
  return router;
}

module.exports = { forumRoutes, forumAssets };
