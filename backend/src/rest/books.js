'use strict';
// The book library: GET /books (categories with their first books, paged), GET /books
// ?category= (one category's books, paged, with the category), GET /read-book/:id and
// /unread-book/:id (the member's read marks) and GET /books/:id/download (the PDF, for a
// signed-in member). The PDF files are drawn by pdf.js on first use and kept; the reader
// reads them under /static/books/:id.pdf, the covers are PNG under /static/books (drawn by
// tools/draw_content_pictures.py).
const express = require('express');
const { localeOf, t } = require('./messages');
const { ok, fail, requireAuth, optionalAuth, origin } = require('./http');
const { libraryPage } = require('./library_paging');
const { makePdf } = require('./pdf');
const { namedKeys } = require('./named_keys');
const { sendPicture, variantOf } = require('./content_pictures');

const EMBEDDED = 6;
const pdfs = new Map(); // book id -> Buffer

function say(req, text) {
  return localeOf(req) === 'en' ? text.en : text.ar;
}


function pdfOf(book) {
  if (!pdfs.has(book.id)) pdfs.set(book.id, makePdf(book.title.en, book.pages));
  return pdfs.get(book.id);
}

function bookJson(req, store, book) {
  return {
    id: book.id,
    title: say(req, book.title),
    cover: `${origin(req)}/static/books/cover-${book.id}.png`,
    cover_extension: 'png',
    rating: book.rating,
    raters_count: book.raters,
    is_rated: false,
    is_read: store.library.readBooks.has(`${req.user ? req.user.id : 0}:${book.id}`),
    file: `${origin(req)}/static/books/${book.id}.pdf`,
  };
}

const BOOK_KEYS = {
  'GET /books': { query: ['category', 'page', 'per_page'] },
  'GET /read-book/:id': {},
  'GET /unread-book/:id': {},
  'GET /books/:id/download': {},
};

function bookRoutes(store) {
  const router = express.Router();
  namedKeys(router, BOOK_KEYS);
  const lib = () => store.library;
  const findBook = (id) => lib().books.find((b) => String(b.id) === String(id));

  router.get('/books', optionalAuth(store), (req, res) => {
    if (req.query.category !== undefined) {
      const categoryId = Number.parseInt(req.query.category, 10);
      const category = lib().bookCategories.find((c) => c.id === categoryId);
      if (!category) return fail(res, 404, t(req, 'notFound'));
      const list = lib().books.filter((b) => b.categoryId === categoryId).map((b) => bookJson(req, store, b));
      return ok(res, 'Success', { category: { id: category.id, title: say(req, category.title) }, ...libraryPage(list, req.query.page, req.query.per_page, 10) });
    }
    const categories = lib().bookCategories.map((c) => {
      const books = lib().books.filter((b) => b.categoryId === c.id);
      return {
        id: c.id,
        image: `${origin(req)}/static/books/category-${c.id}.png`,
        title: say(req, c.title),
        items_count: String(books.length),
        books: books.slice(0, EMBEDDED).map((b) => bookJson(req, store, b)),
      };
    });
    return ok(res, 'Success', libraryPage(categories, req.query.page, req.query.per_page, 10));
  });

  const mark = (read) => (req, res) => {
    const book = findBook(req.params.id);
    if (!book) return fail(res, 404, t(req, 'notFound'));
    const key = `${req.user.id}:${book.id}`;
    if (read) lib().readBooks.add(key); else lib().readBooks.delete(key);
    return ok(res, 'Success', null);
  };
  router.get('/read-book/:id', requireAuth(store), mark(true));
  router.get('/unread-book/:id', requireAuth(store), mark(false));

  router.get('/books/:id/download', requireAuth(store), (req, res) => {
    const book = findBook(req.params.id);
    if (!book) return fail(res, 404, t(req, 'notFound'));
    return res.type('application/pdf').send(pdfOf(book));
  });
  return router;
}

const BOOK_ASSET_KEYS = {
  'GET /books/:name': {},
};

function bookAssets(store) {
  const router = express.Router();
  namedKeys(router, BOOK_ASSET_KEYS);
  router.get('/books/:name', (req, res) => {
    const name = req.params.name;
    let m = /^(\d+)\.pdf$/.exec(name);
    if (m) {
      const book = store.library.books.find((b) => String(b.id) === m[1]);
      if (!book) return res.status(404).end();
      return res.type('application/pdf').send(pdfOf(book));
    }
    m = /^cover-(\d+)\.png$/.exec(name);
    if (m) {
      const book = store.library.books.find((b) => String(b.id) === m[1]);
      if (!book) return res.status(404).end();
      return sendPicture(res, 'books', variantOf(store.library.books, book));
    }
    m = /^category-(\d+)\.png$/.exec(name);
    if (m) {
      const category = store.library.bookCategories.find((c) => String(c.id) === m[1]);
      if (!category) return res.status(404).end();
      return sendPicture(res, 'books', `${category.id}-0`);
    }
    return res.status(404).end();
  });
  return router;
}

module.exports = { bookRoutes, bookAssets };
