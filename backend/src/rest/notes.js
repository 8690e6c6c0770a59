'use strict';
// The recovery diary: every member's own notes, newest first. A note is read, changed and
// deleted only by its owner; another member's note answers 404 as if it did not exist.
const express = require('express');
const { localeOf } = require('./messages');
const { ok, fail, invalid, clampInt, requireAuth } = require('./http');
const { namedKeys } = require('./named_keys');

const TITLE_MAX = 255;
const CONTENT_MAX = 20000;
const PER_PAGE_MAX = 1000;

function say(req, en, ar) {
  return localeOf(req) === 'en' ? en : ar;
}

function wire(note, user) {
  return {
    id: note.id,
    note_id: note.note_id,
    title: note.title,
    content: note.content,
    user_id: note.user_id,
    user_name: user ? user.user_name : null,
    synced: 1,
    created_at: note.created_at,
  };
}

// Field errors of a note's title and content, or null when both are fine.
function check(req, body) {
  const errors = {};
  const { title, content } = body || {};
  if (typeof title !== 'string' || title.trim() === '') {
    errors.title = say(req, 'The title is required.', 'العنوان مطلوب');
  } else if (title.length > TITLE_MAX) {
    errors.title = say(req, `The title may not be longer than ${TITLE_MAX} characters.`, `العنوان يجب ألا يتجاوز ${TITLE_MAX} حرفا`);
  }
  if (typeof content !== 'string' || content.trim() === '') {
    errors.content = say(req, 'The content is required.', 'المحتوى مطلوب');
  } else if (content.length > CONTENT_MAX) {
    errors.content = say(req, `The content may not be longer than ${CONTENT_MAX} characters.`, `المحتوى يجب ألا يتجاوز ${CONTENT_MAX} حرف`);
  }
  return Object.keys(errors).length > 0 ? errors : null;
}

// An update sends the whole note back as it was read, with the new title and content.
const NOTE_RECORD = ['id', 'note_id', 'title', 'content', 'user_id', 'user_name', 'synced', 'created_at'];

const NOTE_KEYS = {
  'GET /notes': { query: ['page', 'per_page'] },
  'GET /notes/:id': {},
  'POST /notes': { body: ['timestamp', 'title', 'content', 'created_at', 'synced'] },
  'POST /notes/:id': { body: NOTE_RECORD },
  'DELETE /notes/:id': {},
};

function noteRoutes(store) {
  const router = express.Router();
  namedKeys(router, NOTE_KEYS);
  const auth = requireAuth(store);

  const own = (req) => store.notes.find((n) => String(n.id) === req.params.id && n.user_id === req.user.id);
  const notFound = (req, res) => fail(res, 404, say(req, 'The note was not found', 'المذكرة غير موجودة'));

  router.get('/notes', auth, (req, res) => {
    const list = store.notes
      .filter((n) => n.user_id === req.user.id)
      .sort((a, b) => Date.parse(b.created_at) - Date.parse(a.created_at) || b.id - a.id);
    const size = clampInt(req.query.per_page, 1, PER_PAGE_MAX, 15);
    const totalPages = Math.max(1, Math.ceil(list.length / size));
    const current = clampInt(req.query.page, 1, Number.MAX_SAFE_INTEGER, 1);
    const items = list.slice((current - 1) * size, current * size).map((n) => wire(n, req.user));
    return ok(res, 'ok', {
      items,
      paginate: { hasMore: current < totalPages, current, total: totalPages, total_items: list.length },
    });
  });

  router.get('/notes/:id', auth, (req, res) => {
    const note = own(req);
    if (!note) return notFound(req, res);
    return ok(res, 'ok', wire(note, req.user));
  });

  router.post('/notes', auth, (req, res) => {
    const errors = check(req, req.body);
    if (errors) return invalid(req, res, errors);
    store.nextNoteId += 1;
    const mine = store.notes.filter((n) => n.user_id === req.user.id).length;
    const note = {
      id: store.nextNoteId,
      note_id: mine + 1,
      user_id: req.user.id,
      title: req.body.title,
      content: req.body.content,
      created_at: new Date().toISOString(),
    };
    store.notes.push(note);
    return ok(res, say(req, 'The note was added', 'تمت إضافة المذكرة'), wire(note, req.user));
  });

  router.post('/notes/:id', auth, (req, res) => {
    const note = own(req);
    if (!note) return notFound(req, res);
    const errors = check(req, req.body);
    if (errors) return invalid(req, res, errors);
    note.title = req.body.title;
    note.content = req.body.content;
    return ok(res, say(req, 'The note was updated', 'تم تعديل المذكرة'), wire(note, req.user));
  });

  router.delete('/notes/:id', auth, (req, res) => {
    const note = own(req);
    if (!note) return notFound(req, res);
    store.notes.splice(store.notes.indexOf(note), 1);
    return ok(res, say(req, 'The note was deleted', 'تم حذف المذكرة'), null);
  });

  return router;
}

module.exports = { noteRoutes, TITLE_MAX, CONTENT_MAX };
