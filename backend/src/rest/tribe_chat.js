'use strict';
// The main API's actions of a tribe room (under /api/v2): pin types, a member's titles,
// title changes, removals, reports, leaving (with a new leader), the leader's broadcast, the
// best tribes and rejecting a join request. Changes reach the room through the chat server's
// channel (`store.chatEvents`, set when the chat server starts; absent in tests without it).
const express = require('express');
const { ok, fail, requireAuth } = require('./http');
const { localeOf } = require('./messages');
const room = require('../tribe_chat_rooms');

const REPORT_REASONS = ['spam', 'abuse', 'inappropriate', 'harassment', 'misinformation', 'other'];

function say(req, en, ar) {
  return localeOf(req) === 'en' ? en : ar;
}

function emit(store, tribeId, event, payload) {
  if (store.tribeChat && store.chatEvents) store.chatEvents.emitToTribe(tribeId, event, payload);
}

// The tribe the signed-in user belongs to (the universal chat is no one's tribe).
function tribeOfUser(store, userId) {
  const members = store.tribeChat ? store.tribeChat.members : {};
  const found = Object.entries(members).find(([, m]) => m.members.map(String).includes(String(userId)));
  return found ? found[0] : null;
}

function origin(req) {
  return `${req.protocol}://${req.get('host')}`;
}

function tribeChatRoutes(store) {
  const router = express.Router();
  const auth = requireAuth(store);

  router.get('/helpers/pin-types', auth, (req, res) => {
    const en = localeOf(req) === 'en';
    return res.json({ data: store.tribeChat.pinTypes.map((p) => ({ id: p.id, name: en ? p.name_en : p.name_ar })) });
  });

  // The titles a member can be moved to: the current one, the next one up and the one below.
  router.get('/tribes/:tribeId/users/:userId/titles', auth, (req, res) => {
    const membership = room.membershipOf(store, req.params.tribeId);
    if (!membership || !room.isMember(store, req.params.tribeId, req.params.userId)) {
      return fail(res, 404, say(req, 'Member not found', 'العضو غير موجود'));
    }
    const en = localeOf(req) === 'en';
    const titles = store.tribeChat.titles;
    const current = Number(membership.titles[String(req.params.userId)] || 1);
    const named = (id) => {
      const t = titles.find((x) => x.id === id);
      return t ? { id: t.id, name: en ? t.name_en : t.name_ar } : null;
    };
    return ok(res, '', { current_title: named(current), next_title: named(current + 1), previous_title: named(current - 1) });
  });

  // A GET that changes data, with a JSON body, as the application sends it.
  router.get('/updateTribeMemberTitle', auth, (req, res) => {
    const { user_id: userId, tribe_id: tribeId, tribe_title_id: titleId } = req.body || {};
    const membership = room.membershipOf(store, tribeId);
    if (!membership || !room.isMember(store, tribeId, userId)) return fail(res, 404, say(req, 'Member not found', 'العضو غير موجود'));
    const rights = room.allowedActions(store, tribeId, req.user);
    const current = Number(membership.titles[String(userId)] || 1);
    const wanted = Number(titleId);
    const allowed = (wanted > current && rights.can_promote_member_title) || (wanted < current && rights.can_reduce_member_title);
    if (!allowed || !store.tribeChat.titles.some((t) => t.id === wanted) || room.isLeader(store, tribeId, userId)) {
      return fail(res, 403, say(req, 'You cannot change this title', 'لا يمكنك تغيير هذا اللقب'));
    }
    membership.titles[String(userId)] = wanted;
    const member = store.userById(userId);
    emit(store, tribeId, 'user_action', {
      action: 'update-title', user_id: Number(userId), tribe_id: Number(tribeId),
      allowed_actions: room.allowedActions(store, tribeId, member),
    });
    return ok(res, say(req, 'Title updated', 'تم تحديث اللقب'));
  });

  router.get('/removeUserFromTribe/:userId', auth, (req, res) => {
    const tribeId = tribeOfUser(store, req.user.id);
    const userId = req.params.userId;
    if (!tribeId || !room.isMember(store, tribeId, userId)) return fail(res, 404, say(req, 'Member not found', 'العضو غير موجود'));
    if (!room.allowedActions(store, tribeId, req.user).can_remove_member || room.isLeader(store, tribeId, userId)) {
      return fail(res, 403, say(req, 'You cannot remove this member', 'لا يمكنك طرد هذا العضو'));
    }
    const membership = room.membershipOf(store, tribeId);
    membership.members = membership.members.filter((id) => String(id) !== String(userId));
    delete membership.titles[String(userId)];
    const member = store.userById(userId);
    emit(store, tribeId, 'user_action', { action: 'remove-user', user_id: Number(userId), tribe_id: Number(tribeId) });
    if (member) {
      const notice = room.addNotice(store, tribeId, member, 2, localeOf(req));
      emit(store, tribeId, 'message', room.wire(store, tribeId, notice, origin(req), localeOf(req)));
    }
    return ok(res, say(req, 'Member removed', 'تم طرد العضو'));
  });

  router.get('/reject-requests/:requestId', auth, (req, res) => {
    const tribeId = tribeOfUser(store, req.user.id);
    if (!tribeId || !room.allowedActions(store, tribeId, req.user).accept_reject_join_requests) {
      return fail(res, 403, say(req, 'Not allowed', 'غير مسموح'));
    }
    const messages = store.tribeChat.rooms[tribeId] ? store.tribeChat.rooms[tribeId].messages : [];
    const request = messages.find((m) => m.is_join_message && String(m.request_id) === String(req.params.requestId));
    if (!request) return fail(res, 404, say(req, 'Request not found', 'الطلب غير موجود'));
    request.is_join_message = false;
    request.admin_message = null;
    request.content = say(req, 'The join request was declined', 'تم رفض طلب الانضمام');
    request.user_join_leave = 3;
    emit(store, tribeId, 'message', room.wire(store, tribeId, request, origin(req), localeOf(req)));
    return ok(res, say(req, 'Request rejected', 'تم رفض الطلب'));
  });

  router.post('/report-tribe-message', auth, (req, res) => {
    const { message_id: messageId, reason } = req.body || {};
    if (!messageId || typeof reason !== 'string' || !REPORT_REASONS.includes(reason)) {
      return fail(res, 422, say(req, 'Choose a report reason', 'يرجى تحديد سبب الابلاغ'), { reason: say(req, 'Choose a report reason', 'يرجى تحديد سبب الابلاغ') });
    }
    const found = Object.keys(store.tribeChat.rooms).some((tid) => room.findMessage(store, tid, messageId));
    if (!found) return fail(res, 404, say(req, 'Message not found', 'الرسالة غير موجودة'));
    store.tribeChat.reports = store.tribeChat.reports || [];
    store.tribeChat.reports.push({ message_id: String(messageId), reason, by: req.user.id, at: new Date().toISOString() });
    return ok(res, say(req, 'Thank you, the message was reported', 'شكرا لك، تم الإبلاغ عن الرسالة'));
  });

  router.post('/leave-tribe', auth, (req, res) => {
    const tribeId = tribeOfUser(store, req.user.id);
    if (!tribeId) return fail(res, 404, say(req, 'You are not in a tribe', 'لست في قبيلة'));
    const membership = room.membershipOf(store, tribeId);
    const newLeader = (req.body || {}).user_id;
    if (room.isLeader(store, tribeId, req.user.id) && membership.members.length > 1) {
      if (!newLeader || String(newLeader) === String(req.user.id) || !room.isMember(store, tribeId, newLeader)) {
        return fail(res, 422, say(req, 'Choose a new leader before leaving', 'عليك اختيار قائد جديد للقبيلة قبل مغادرتك للقبيلة'));
      }
      membership.leader = Number(newLeader);
      delete membership.titles[String(newLeader)];
    }
    membership.members = membership.members.filter((id) => String(id) !== String(req.user.id));
    delete membership.titles[String(req.user.id)];
    const notice = room.addNotice(store, tribeId, req.user, 3, localeOf(req));
    emit(store, tribeId, 'message', room.wire(store, tribeId, notice, origin(req), localeOf(req)));
    return ok(res, say(req, 'You left the tribe', 'لقد غادرت القبيلة'));
  });

  // The leader's broadcast: a leader's message in the room (the push to every member's phone
  // is not part of this back end).
  router.post('/send-tribe-notification', auth, (req, res) => {
    const tribeId = tribeOfUser(store, req.user.id);
    const text = String((req.body || {}).message || '').trim();
    if (!tribeId || !room.isLeader(store, tribeId, req.user.id)) return fail(res, 403, say(req, 'Only the leader can send this', 'فقط القائد يمكنه الإرسال'));
    if (!text) return fail(res, 422, say(req, 'Write a message', 'اكتب رسالة'), { message: say(req, 'Write a message', 'اكتب رسالة') });
    const message = room.addMessage(store, tribeId, req.user, { content: text, admin_message: text });
    emit(store, tribeId, 'message', room.wire(store, tribeId, message, origin(req), localeOf(req)));
    return ok(res, say(req, 'Message sent to the tribe', 'تم إرسال الرسالة للقبيلة'));
  });

  return router;
}

module.exports = { tribeChatRoutes, REPORT_REASONS };
