'use strict';
// The chat server's REST side of the tribes directory: the list and search of tribes, join
// requests, and the leader's acceptance, which tells the new member's sockets "joined".
// Answers are {status, message, data}, in the language of X-App_Locale.
const express = require('express');
const { authenticate } = require('./auth');
const { emitToUser } = require('./rooms');
const { tribeById, tribeOfUser, tribeSummary } = require('../tribes_store');
const { namedKeys } = require('../rest/named_keys');

const MESSAGE_MAX = 500;

function say(req, en, ar) {
  return req.get('X-App_Locale') === 'en' ? en : ar;
}

// The session token: "Bearer <token>" as the application's HTTP client sends it, or bare.
function tokenOf(req) {
  const header = req.get('Authorization') || '';
  const match = /^Bearer\s+(\S+)\s*$/i.exec(header);
  return match ? match[1] : header.trim();
}

const DIRECTORY_KEYS = {
  'GET /fetch-tribes': { query: ['name'] },
  'POST /tribes/join': { body: ['tribe_id', 'invitation_code', 'message'] },
  'POST /tribes/accept/:id': {},
};

function tribesDirectoryRoutes({ store, io }) {
  const router = express.Router();
  namedKeys(router, DIRECTORY_KEYS);
  const answer = (res, status, ok, message, data = null) => res.status(status).json({ status: ok, message, data });

  router.use(['/fetch-tribes', '/tribes/join', '/tribes/accept'], (req, res, next) => {
    const user = authenticate(store, tokenOf(req));
    if (!user || user.id === null) return answer(res, 401, false, say(req, 'Unauthenticated.', 'انتهت الجلسة، يرجى تسجيل الدخول من جديد'));
    req.user = user;
    return next();
  });

  // Every tribe, or those whose name or tag holds `name` (any letter case).
  router.get('/fetch-tribes', (req, res) => {
    const wanted = typeof req.query.name === 'string' ? req.query.name.trim().toLowerCase() : null;
    const list = store.tribes.filter((t) => wanted === null
      || t.name.toLowerCase().includes(wanted) || t.identifier.toLowerCase().includes(wanted));
    const own = tribeOfUser(store, req.user.id);
    return answer(res, 200, true, '', {
      user_tribe: own ? own.id : null,
      tribes: list.map((t) => tribeSummary(store, t, store.restOrigin || '', req.user)),
    });
  });

  // {tribe_id, invitation_code, message}
  router.post('/tribes/join', (req, res) => {
    const { tribe_id: tribeId, message } = req.body || {};
    const tribe = tribeById(store, tribeId);
    if (!tribe) return answer(res, 404, false, say(req, 'The tribe was not found', 'القبيلة غير موجودة'));
    if (typeof message !== 'string' || !message.trim() || message.length > MESSAGE_MAX) {
      return answer(res, 422, false, say(req, 'Please write a message to the leader', 'يرجى كتابة رسالة إلى القائد'));
    }
    if (tribeOfUser(store, req.user.id)) return answer(res, 200, false, say(req, 'You already belong to a tribe', 'أنت عضو في قبيلة بالفعل'));
    if (tribe.invitation_type !== '1') return answer(res, 200, false, say(req, 'This tribe is closed', 'هذه القبيلة مغلقة'));
    if (tribe.members.length >= tribe.member_count) return answer(res, 200, false, say(req, 'Tribe is full', 'القبيلة ممتلئة'));
    if ((req.user.challenge_cups || 0) < tribe.required_cups_count) {
      return answer(res, 200, false, say(req, 'Your cups are not enough', 'كؤوسك أقل من المطلوب'));
    }
    const cooldown = store.tribeCooldowns.find((c) => c.user_id === req.user.id && c.tribe_id === tribe.id && c.until > Date.now());
    if (cooldown) {
      const minutes = Math.ceil((cooldown.until - Date.now()) / 60000);
      return res.json({
        status: false,
        message: say(req, 'You left this tribe lately', 'لقد غادرت هذه القبيلة مؤخرا'),
        remaining_time: { days: Math.floor(minutes / 1440), hours: Math.floor((minutes % 1440) / 60), minutes: minutes % 60 },
      });
    }
    if (store.tribeRequests.some((r) => r.tribe_id === tribe.id && r.user_id === req.user.id && r.status === 'pending')) {
      return answer(res, 200, false, say(req, 'Your request is already waiting for the leader', 'طلبك بانتظار رد القائد'));
    }
    const request = {
      id: store.nextTribeRequestId,
      tribe_id: tribe.id,
      user_id: req.user.id,
      message,
      status: 'pending',
      created_at: new Date().toISOString(),
    };
    store.nextTribeRequestId += 1;
    store.tribeRequests.push(request);
    return answer(res, 200, true, say(req, 'Your request was sent to the leader', 'تم إرسال طلبك إلى القائد'), { request_id: request.id });
  });

  // The leader accepts a join request: the user becomes a member and his sockets hear
  // "joined" {user_id, tribe_id, action}.
  router.post('/tribes/accept/:id', (req, res) => {
    const request = store.tribeRequests.find((r) => String(r.id) === req.params.id && r.status === 'pending');
    const tribe = request && tribeById(store, request.tribe_id);
    if (!tribe) return answer(res, 404, false, say(req, 'The request was not found', 'الطلب غير موجود'));
    if (tribe.tribe_chef !== req.user.id) return answer(res, 403, false, say(req, 'Only the leader may answer requests', 'يمكن للقائد فقط الرد على الطلبات'));
    if (tribeOfUser(store, request.user_id) || tribe.members.length >= tribe.member_count) {
      request.status = 'rejected';
      return answer(res, 200, false, say(req, 'The request can no longer be accepted', 'لم يعد بالإمكان قبول الطلب'));
    }
    request.status = 'accepted';
    const now = new Date().toISOString();
    tribe.members.push({ id: Number(tribe.id) * 100 + tribe.members.length + 50, user_id: request.user_id, title_id: 1, created_at: now });
    emitToUser(io, request.user_id, 'joined', { user_id: String(request.user_id), tribe_id: tribe.id, action: 'accepted' });
    return answer(res, 200, true, say(req, 'The member joined the tribe', 'انضم العضو إلى القبيلة'));
  });

  return router;
}

module.exports = { tribesDirectoryRoutes };
