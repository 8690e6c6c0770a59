'use strict';
// The chat server's REST actions inside a tribe room: the history, one member's messages,
// sending (text, image, voice), reactions, pins and pin edits. Each change is pushed to the
// tribe's room as a socket event (`message`, `reaction_updated`, `message_pinned`,
// `edit_pin_message`). The main API's room actions (reports, titles, removals, leaving, the
// leader's broadcast) are in ../rest/tribe_chat.js and push through `store.chatEvents`.
//
// Requests carry the session token as "Authorization: Bearer <token>" (or bare).
const path = require('path');
const express = require('express');
const multer = require('multer');
const { authenticate } = require('./auth');
const { emitToTribe } = require('./rooms');
const { keepUpload, serveUploads } = require('../rest/uploads');
const room = require('../tribe_chat_rooms');
const { namedKeys, refuseUnnamedFields } = require('../rest/named_keys');

const PICTURES_DIR = path.join(__dirname, '..', '..', 'assets', 'pictures');

function texts(req, en, ar) {
  return String(req.get('X-App_Locale') || '').toLowerCase() === 'en' ? en : ar;
}

function userOf(store, req) {
  const header = String(req.get('authorization') || '');
  const token = header.toLowerCase().startsWith('bearer ') ? header.slice(7).trim() : header.trim();
  return authenticate(store, token);
}

function origin(req) {
  return `${req.protocol}://${req.get('host')}`;
}

const upload = multer({
  storage: multer.memoryStorage(),
  limits: { fileSize: 10 * 1024 * 1024, files: 2, fields: 20 },
  fileFilter: (req, file, cb) => {
    const ext = path.extname(file.originalname || '').toLowerCase();
    const image = file.fieldname === 'image' && /^\.(png|jpe?g|gif|webp)$/.test(ext);
    const voice = file.fieldname === 'voice_message' && /^\.(m4a|aac|mp4|mp3|wav|ogg)$/.test(ext);
    cb(null, image || voice);
  },
}).fields([{ name: 'image', maxCount: 1 }, { name: 'voice_message', maxCount: 1 }]);

// The room's calls. The history and the sending name the room and the member in the query
// too; a message is a form with its text, a picture or a voice note, and its reply.
const ROOM_QUERY = ['tribe_id', 'user_id'];

const ROOM_KEYS = {
  'GET /static/chat/:name': {},
  'GET /uploads/:name': {},
  'GET /tribes/:tribeId/messages': { query: ROOM_QUERY },
  'POST /tribes/:tribeId/messages': {
    query: ROOM_QUERY,
    form: ['content', 'parent_id', 'voice_duration', 'is_related_to_prev'],
    files: ['image', 'voice_message'],
  },
  // The room of the empty id: the universal chat of a profile that names no international tribe.
  'GET /tribes//messages': { query: ROOM_QUERY },
  'POST /tribes//messages': { query: ROOM_QUERY },
  'GET /tribe-member-messages/:tribeId/:userName': {},
  'POST /tribes/:tribeId/messages/react': { body: ['message_id', 'reaction'] },
  'DELETE /tribes/:tribeId/messages/react': { body: ['message_id', 'reaction'] },
  'POST /tribes/:tribeId/messages/pin': { body: ['message_id', 'pin_type_id'] },
  'POST /tribes/:tribeId/messages/pin/edit': { body: ['message_id', 'pin_type_id', 'content'] },
};

function createRoomRoutes({ store, io }) {
  const router = express.Router();
  namedKeys(router, ROOM_KEYS);
  // The main API's server pushes its room events through the chat server's channel.
  store.chatEvents = { emitToTribe: (tribeId, event, payload) => emitToTribe(io, String(tribeId), event, payload) };

  // Seeded media: pictures and generated voice notes.
  router.get('/static/chat/:name', (req, res) => {
    const voice = room.seedVoice(req.params.name);
    if (voice) return res.type('audio/wav').send(voice);
    if (/^\d\d\.jpg$/.test(req.params.name)) {
      return res.type('image/jpeg').sendFile(path.join(PICTURES_DIR, req.params.name), (err) => {
        if (err && !res.headersSent) res.status(404).end();
      });
    }
    return res.status(404).end();
  });
  router.get('/uploads/:name', serveUploads(store));

  // The member must be signed in and belong to the room (an administrator may read any room).
  function member(req, res, next) {
    const user = userOf(store, req);
    if (!user || user.id === null || user.id === undefined) {
      return res.status(401).json({ status: false, message: texts(req, 'Unauthenticated', 'يجب تسجيل الدخول') });
    }
    const tribeId = String(req.params.tribeId);
    if (!room.tribeExists(store, tribeId)) {
      return res.status(404).json({ status: false, message: texts(req, 'Tribe not found', 'القبيلة غير موجودة') });
    }
    if (!room.isMember(store, tribeId, user.id) && !user.is_admin) {
      return res.status(403).json({ status: false, message: texts(req, 'You are not a member of this tribe', 'لست عضوا في هذه القبيلة') });
    }
    req.user = user;
    req.tribeId = tribeId;
    return next();
  }

  // No tribe has the empty id: its history and its sending are answered as a room that does
  // not exist, after the same sign-in check.
  function noRoom(req, res, next) {
    req.params.tribeId = '';
    return member(req, res, next);
  }
  router.get('/tribes//messages', noRoom);
  router.post('/tribes//messages', noRoom);

  router.get('/tribes/:tribeId/messages', member, (req, res) => {
    const answer = room.history(store, req.tribeId, req.user, origin(req));
    room.markSeen(store, req.tribeId, req.user.id);
    res.json({ status: true, message: '', ...answer });
  });

  router.post('/tribes/:tribeId/messages', member, (req, res, next) => upload(req, res, (err) => {
    if (err) return res.status(422).json({ status: false, message: texts(req, 'The file is too large', 'الملف كبير جدا') });
    return refuseUnnamedFields(req, res, next);
  }), (req, res) => {
    const body = req.body || {};
    const files = req.files || {};
    const image = files.image && files.image[0];
    const voice = files.voice_message && files.voice_message[0];
    const content = typeof body.content === 'string' ? body.content : '';
    if (!content.trim() && !image && !voice) {
      return res.status(422).json({ status: false, message: texts(req, 'The message is empty', 'الرسالة فارغة') });
    }
    if (room.isMuted(store, req.user)) {
      return res.json({ status: false, message: texts(req, 'You are muted', 'تم كتمك') });
    }
    const base = origin(req);
    const message = room.addMessage(store, req.tribeId, req.user, {
      content: content || null,
      image_message_url: image ? `${base}/api/uploads/${keepUpload(store, image)}` : null,
      voice_message_url: voice ? `${base}/api/uploads/${keepUpload(store, voice)}` : null,
      voice_duration: voice && typeof body.voice_duration === 'string' ? body.voice_duration : null,
      parent_id: body.parent_id ? String(body.parent_id) : null,
    });
    emitToTribe(io, req.tribeId, 'message', room.wire(store, req.tribeId, message, base));
    return res.json({ status: true, message: texts(req, 'Sent', 'تم الإرسال') });
  });

  router.get('/tribe-member-messages/:tribeId/:userName', member, (req, res) => {
    const data = room.memberMessages(store, req.tribeId, req.params.userName, origin(req));
    res.json({ status: true, message: '', data });
  });

  function react(add) {
    return (req, res) => {
      const { message_id: messageId, reaction } = req.body || {};
      if (typeof reaction !== 'string' || reaction.length === 0 || reaction.length > 32) {
        return res.status(422).json({ status: false, message: texts(req, 'Choose a reaction', 'اختر تفاعلا') });
      }
      const message = room.findMessage(store, req.tribeId, messageId);
      if (!message) return res.status(404).json({ status: false, message: texts(req, 'Message not found', 'الرسالة غير موجودة') });
      room.setReaction(message, req.user.id, reaction, add);
      emitToTribe(io, req.tribeId, 'reaction_updated', { message: room.wire(store, req.tribeId, message, origin(req)) });
      return res.json({ status: true, message: '' });
    };
  }
  router.post('/tribes/:tribeId/messages/react', member, react(true));
  router.delete('/tribes/:tribeId/messages/react', member, react(false));

  function mayPin(req) {
    return room.allowedActions(store, req.tribeId, req.user).pin_message;
  }

  router.post('/tribes/:tribeId/messages/pin', member, (req, res) => {
    if (!mayPin(req)) return res.status(403).json({ status: false, message: texts(req, 'Not allowed', 'غير مسموح') });
    const { message_id: messageId, pin_type_id: pinTypeId } = req.body || {};
    const message = room.findMessage(store, req.tribeId, messageId);
    if (!message) return res.status(404).json({ status: false, message: texts(req, 'Message not found', 'الرسالة غير موجودة') });
    const pinned = room.togglePin(store, message, pinTypeId);
    emitToTribe(io, req.tribeId, 'message_pinned', { message: room.wire(store, req.tribeId, message, origin(req)) });
    return res.json({ status: true, message: pinned ? texts(req, 'Message pinned', 'تم تثبيت الرسالة') : texts(req, 'Message unpinned', 'تم إلغاء تثبيت الرسالة') });
  });

  router.post('/tribes/:tribeId/messages/pin/edit', member, (req, res) => {
    if (!mayPin(req)) return res.status(403).json({ status: false, message: texts(req, 'Not allowed', 'غير مسموح') });
    const { message_id: messageId, pin_type_id: pinTypeId, content } = req.body || {};
    const message = room.findMessage(store, req.tribeId, messageId);
    if (!message || !message.is_pinned) {
      return res.status(404).json({ status: false, message: texts(req, 'Pinned message not found', 'الرسالة المثبتة غير موجودة') });
    }
    room.editPin(store, message, pinTypeId, typeof content === 'string' ? content : null);
    emitToTribe(io, req.tribeId, 'edit_pin_message', { message: room.wire(store, req.tribeId, message, origin(req)) });
    return res.json({ status: true, message: texts(req, 'Pinned message edited', 'تم تعديل الرسالة المثبتة') });
  });

  return router;
}

module.exports = { createRoomRoutes };
