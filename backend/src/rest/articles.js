'use strict';
// The articles: GET /articles (categories with their first articles, paged), GET /articles
// ?category= (one category's articles, paged), GET /articles/:id, POST /articles/:id//like
// (flips the member's like), GET /read-article/:id and /unread-article/:id. Texts in the
// request's language; the pictures (PNG, drawn by tools/draw_content_pictures.py) are under
// /static/articles.
const express = require('express');
const { localeOf, t } = require('./messages');
const { ok, fail, requireAuth, optionalAuth, origin } = require('./http');
const { libraryPage } = require('./library_paging');
const { namedKeys } = require('./named_keys');
const { sendPicture, variantOf } = require('./content_pictures');

// How many articles a category embeds in the list of categories.
const EMBEDDED = 6;

function say(req, text) {
  return localeOf(req) === 'en' ? text.en : text.ar;
}

function escapeXml(text) {
  return String(text).replace(/[<>&'"]/g, (c) => ({ '<': '&lt;', '>': '&gt;', '&': '&amp;', "'": '&apos;', '"': '&quot;' }[c]));
}


// The article's body: headings, paragraphs, a list, a link to the web, and what the
// application must not carry out (a remote picture, a script link, a left-to-right mark).
function content(req, article) {
  if (localeOf(req) === 'en') {
    return `<h2>${escapeXml(article.title.en)}</h2>`
      + `<p dir="ltr">${escapeXml(article.description.en)}</p>`
      + '<p>Recovery is built one day at a time. Notice what you feel, name it, and choose one small action.</p>'
      + '<ul><li>Write down the trigger.</li><li>Leave the room for five minutes.</li><li>Call a friend.</li></ul>'
      + `<p><img src="${origin(req)}/static/articles/${article.id}.png"> Read more on <a href="https://tamsel.app/articles/${article.id}">our site</a>`
      + ' or <a href="javascript:alert(1)">this link</a>.</p>';
  }
  return `<h2>${escapeXml(article.title.ar)}</h2>`
    + `<p dir="ltr">${escapeXml(article.description.ar)}</p>`
    + '<p>التعافي يُبنى يوما بعد يوم. لاحظ ما تشعر به، وسمّه، واختر خطوة صغيرة واحدة.</p>'
    + '<ul><li>اكتب المحفز.</li><li>اخرج من الغرفة خمس دقائق.</li><li>اتصل بصديق.</li></ul>'
    + `<p><img src="${origin(req)}/static/articles/${article.id}.png"> اقرأ المزيد على <a href="https://tamsel.app/articles/${article.id}">موقعنا</a>`
    + ' أو <a href="javascript:alert(1)">هذا الرابط</a>.</p>';
}

function articleJson(req, store, article, withContent) {
  const key = `${req.user ? req.user.id : 0}:${article.id}`;
  const liked = store.library.likedArticles.has(key);
  return {
    id: article.id,
    pinned: false,
    image: `${origin(req)}/static/articles/${article.id}.png`,
    image_extension: 'png',
    category_id: String(article.categoryId),
    title: say(req, article.title),
    description: say(req, article.description),
    views: article.views,
    likes_count: article.likes + (liked ? 1 : 0),
    is_liked: liked,
    published_at: article.publishedAt,
    keywords: [],
    publisher: 'Tamsel',
    translator: null,
    writer: localeOf(req) === 'en' ? 'Tamsel team' : 'فريق تمسّك',
    content: withContent ? content(req, article) : null,
    is_read: store.library.readArticles.has(key),
  };
}

const ARTICLE_KEYS = {
  'GET /articles': { query: ['category', 'page', 'per_page'] },
  'GET /articles/:id': {},
  'POST /articles/:id//like': {},
  'POST /articles/:id/like': {},
  'GET /read-article/:id': {},
  'GET /unread-article/:id': {},
};

function articleRoutes(store) {
  const router = express.Router();
  namedKeys(router, ARTICLE_KEYS);
  const lib = () => store.library;
  const findArticle = (id) => lib().articles.find((a) => String(a.id) === String(id));

  router.get('/articles', optionalAuth(store), (req, res) => {
    if (req.query.category !== undefined) {
      const categoryId = Number.parseInt(req.query.category, 10);
      const category = lib().articleCategories.find((c) => c.id === categoryId);
      if (!category) return fail(res, 404, t(req, 'notFound'));
      const list = lib().articles.filter((a) => a.categoryId === categoryId).map((a) => articleJson(req, store, a, false));
      return ok(res, 'Success', libraryPage(list, req.query.page, req.query.per_page, 20));
    }
    const categories = lib().articleCategories.map((c) => {
      const articles = lib().articles.filter((a) => a.categoryId === c.id);
      return {
        id: c.id,
        image: `${origin(req)}/static/articles/category-${c.id}.png`,
        image_extension: 'png',
        title: say(req, c.title),
        items_count: String(articles.length),
        articles: articles.slice(0, EMBEDDED).map((a) => articleJson(req, store, a, false)),
      };
    });
    return ok(res, 'Success', libraryPage(categories, req.query.page, req.query.per_page, 100));
  });

  router.get('/articles/:id', optionalAuth(store), (req, res) => {
    const article = findArticle(req.params.id);
    if (!article) return fail(res, 404, t(req, 'notFound'));
    return ok(res, 'Success', { article: articleJson(req, store, article, true) });
  });

  // The application writes two slashes before "like"; one is taken as well.
  const like = (req, res) => {
    const article = findArticle(req.params.id);
    if (!article) return fail(res, 404, t(req, 'notFound'));
    const key = `${req.user.id}:${article.id}`;
    const set = lib().likedArticles;
    if (set.has(key)) set.delete(key); else set.add(key);
    return ok(res, set.has(key) ? 'Liked' : 'Unliked', null);
  };
  router.post('/articles/:id//like', requireAuth(store), like);
  router.post('/articles/:id/like', requireAuth(store), like);

  const mark = (read) => (req, res) => {
    const article = findArticle(req.params.id);
    if (!article) return fail(res, 404, t(req, 'notFound'));
    const key = `${req.user.id}:${article.id}`;
    if (read) lib().readArticles.add(key); else lib().readArticles.delete(key);
    return ok(res, 'Success', null);
  };
  router.get('/read-article/:id', requireAuth(store), mark(true));
  router.get('/unread-article/:id', requireAuth(store), mark(false));
  return router;
}

const ARTICLE_ASSET_KEYS = {
  'GET /articles/:name.png': {},
};

function articleAssets(store) {
  const router = express.Router();
  namedKeys(router, ARTICLE_ASSET_KEYS);
  router.get('/articles/:name.png', (req, res) => {
    const name = req.params.name;
    const category = /^category-(\d+)$/.exec(name);
    if (category) {
      const c = store.library.articleCategories.find((x) => String(x.id) === category[1]);
      if (!c) return res.status(404).end();
      return sendPicture(res, 'articles', `${c.id}-0`);
    }
    const article = store.library.articles.find((a) => String(a.id) === name);
    if (!article) return res.status(404).end();
    return sendPicture(res, 'articles', variantOf(store.library.articles, article));
  });
  return router;
}

module.exports = { articleRoutes, articleAssets };
