'use strict';
// The main API's actions inside a tribe room (under /api/v2): title changes, removals,
// reports, leaving (with a new leader), the leader's broadcast and rejecting a join request,
// on the tribes of seed_tribes.js. Each change reaches the room's sockets through the chat
// server's channel (`store.chatEvents`, set when the chat server starts). Registered before
// rest/tribes.js, whose handlers of the same paths answer without telling the room.
const express = require('express');
const { ok, fail, requireAuth } = require('./http');
const { localeOf } = require('./messages');
const room = require('../tribe_chat_rooms');
const { namedKeys } = require('./named_keys');
const { MEMBERSHIP_KEYS } = require('./tribes');

function say(req, en, ar) {
  return localeOf(req) === 'en' ? en : ar;
}

function emit(store, tribeId, event, payload) {
  if (store.tribeChat && store.chatEvents) store.chatEvents.emitToTribe(tribeId, event, payload);
}

// The tribe the signed-in user belongs to (the universal chat is no one's tribe).
function tribeOfUser(store, userId) {
  const tribe = (store.tribes || []).find((t) => t.members.some((m) => String(m.user_id) === String(userId)));
  return tribe ? tribe.id : null;
}

function origin(req) {
  return `${req.protocol}://${req.get('host')}`;
}

function tribeChatRoutes(store) {
  const router = express.Router();
  namedKeys(router, MEMBERSHIP_KEYS);
  const auth = requireAuth(store);

  // A GET that changes data, with a JSON body, as the application sends it.
  router.get('/updateTribeMemberTitle', auth, (req, res) => {
    const { user_id: userId, tribe_id: tribeId, tribe_title_id: titleId } = req.body || {};
    const member = room.memberOf(store, tribeId, userId);
    if (!member) return fail(res, 404, say(req, 'Member not found', 'العضو غير موجود'));
    const rights = room.allowedActions(store, tribeId, req.user);
    const current = Number(member.title_id || 1);
    const wanted = Number(titleId);
    const allowed = (wanted > current && rights.can_promote_member_title) || (wanted < current && rights.can_reduce_member_title);
    if (!allowed || !(store.tribeTitles || []).some((t) => t.id === wanted) || room.isLeader(store, tribeId, userId)) {
      return fail(res, 403, say(req, 'You cannot change this title', 'لا يمكنك تغيير هذا اللقب'));
    }
    member.title_id = wanted;
    emit(store, tribeId, 'user_action', {
      action: 'update-title', user_id: Number(userId), tribe_id: Number(tribeId),
      allowed_actions: room.allowedActions(store, tribeId, store.userById(userId)),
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
    const tribe = room.tribeOf(store, tribeId);
    tribe.members = tribe.members.filter((m) => String(m.user_id) !== String(userId));
    const member = store.userById(userId);
    emit(store, tribeId, 'user_action', { action: 'remove-user', user_id: Number(userId), tribe_id: Number(tribeId) });
    if (member) {
      const notice = room.addNotice(store, tribeId, member, 2, localeOf(req));
      emit(store, tribeId, 'message', room.wire(store, tribeId, notice, origin(req), localeOf(req)));
    }
    return ok(res, say(req, 'Member removed', 'تم طرد العضو'));
  });

  router.post('/report-tribe-message', auth, (req, res) => {
    const { message_id: messageId, reason } = req.body || {};
    if (!messageId || typeof reason !== 'string' || !reason.trim()) {
      return fail(res, 422, say(req, 'Choose a report reason', 'يرجى تحديد سبب الابلاغ'), { reason: say(req, 'Choose a report reason', 'يرجى تحديد سبب الابلاغ') });
    }
    const found = Object.keys(store.tribeChat.rooms).some((tid) => room.findMessage(store, tid, messageId));
    if (!found) return fail(res, 404, say(req, 'Message not found', 'الرسالة غير موجودة'));
    store.tribeReports.push({ message_id: String(messageId), reason, user_id: req.user.id });
    return ok(res, say(req, 'Thank you, the message was reported', 'شكرا لك، تم الإبلاغ عن الرسالة'));
  });

  router.post('/leave-tribe', auth, (req, res) => {
    const tribeId = tribeOfUser(store, req.user.id);
    if (!tribeId) return fail(res, 404, say(req, 'You are not in a tribe', 'لست في قبيلة'));
    const tribe = room.tribeOf(store, tribeId);
    const newLeader = (req.body || {}).user_id;
    if (room.isLeader(store, tribeId, req.user.id) && tribe.members.length > 1) {
      const heir = newLeader !== undefined && newLeader !== null && String(newLeader) !== String(req.user.id)
        ? room.memberOf(store, tribeId, newLeader) : null;
      if (!heir) {
        return fail(res, 422, say(req, 'Choose a new leader before leaving', 'عليك اختيار قائد جديد للقبيلة قبل مغادرتك للقبيلة'));
      }
      tribe.tribe_chef = heir.user_id;
      heir.title_id = 5;
    }
    tribe.members = tribe.members.filter((m) => String(m.user_id) !== String(req.user.id));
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
    store.tribeNotifications.push({ tribe_id: tribeId, message: text, at: new Date().toISOString() });
    const message = room.addMessage(store, tribeId, req.user, { content: text, admin_message: text });
    emit(store, tribeId, 'message', room.wire(store, tribeId, message, origin(req), localeOf(req)));
    return ok(res, say(req, 'Message sent to the tribe', 'تم إرسال الرسالة للقبيلة'));
  });

  return router;
}

module.exports = { tribeChatRoutes };
