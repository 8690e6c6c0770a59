'use strict';
// The tribes on the main API (/api/v2): a tribe's record, the badges, the members' titles,
// the best tribes, creating and editing a tribe, and the membership changes the rooms ask
// for. The list, the search and the join requests live on the chat server
// (chat/tribes_directory.js). Badge pictures are public under /static/tribe-icons/.
const express = require('express');
const multer = require('multer');
const { localeOf } = require('./messages');
const { ok, fail, invalid, requireAuth, origin } = require('./http');
const {
  tribeById, tribeOfUser, tribeSummary, tribeRecord, iconUrl,
} = require('../tribes_store');
const { namedKeys, refuseUnnamedFields } = require('./named_keys');
const { sendPicture } = require('./content_pictures');

const NAME_MAX = 40;
const DESCRIPTION_MAX = 500;

function say(req, en, ar) {
  return localeOf(req) === 'en' ? en : ar;
}

const formParser = multer({ limits: { fields: 20, fieldSize: 4096 } }).none();
const formOnly = (req, res, next) => formParser(req, res, (err) => (err ? next(err) : refuseUnnamedFields(req, res, next)));

function readForm(req) {
  const body = req.body || {};
  const text = (v) => (typeof v === 'string' ? v.trim() : '');
  return {
    icon: text(body.icon),
    name: text(body.name),
    description: typeof body.description === 'string' ? body.description : '',
    location: text(body.location),
    cups: Number.parseInt(body.required_cups_count, 10),
    type: text(body.invitation_type),
  };
}

function checkForm(req, store, form, { creating }) {
  const errors = {};
  if (creating && !form.name) errors.name = say(req, 'The tribe name is required.', 'اسم القبيلة مطلوب');
  else if (form.name.length > NAME_MAX) errors.name = say(req, `The name may not be longer than ${NAME_MAX} characters.`, `الاسم يجب ألا يتجاوز ${NAME_MAX} حرفا`);
  if (form.description.length > DESCRIPTION_MAX) errors.description = say(req, 'The description is too long.', 'الوصف طويل جدا');
  if (!form.location) errors.location = say(req, 'The location is required.', 'الموقع مطلوب');
  if (creating && !store.tribeIcons.some((i) => String(i.id) === form.icon)) errors.icon = say(req, 'Please pick a badge.', 'يرجى اختيار الشارة');
  if (!Number.isFinite(form.cups) || form.cups < 0 || form.cups > 10000) errors.required_cups_count = say(req, 'The required cups are invalid.', 'عدد الكؤوس المطلوبة غير صحيح');
  if (form.type !== '1' && form.type !== '2') errors.invitation_type = say(req, 'The type is invalid.', 'نوع القبيلة غير صحيح');
  return Object.keys(errors).length > 0 ? errors : null;
}

const TRIBE_FORM = ['icon', 'name', 'description', 'location', 'required_cups_count', 'invitation_type'];

// Membership changes the rooms ask for (some of them GET requests, one with a JSON body).
const MEMBERSHIP_KEYS = {
  'GET /removeUserFromTribe/:id': {},
  'GET /updateTribeMemberTitle': { body: ['user_id', 'tribe_id', 'tribe_title_id'] },
  'POST /report-tribe-message': { body: ['message_id', 'reason'] },
  'POST /leave-tribe': { body: ['user_id'] },
  'POST /send-tribe-notification': { body: ['message'] },
};

const TRIBE_KEYS = {
  'GET /tribes-icons': {},
  'GET /helpers/pin-types': {},
  'GET /topTribes': {},
  'GET /tribes/:id': {},
  'GET /tribes/:id/users/:userId/titles': {},
  'POST /tribes': { form: TRIBE_FORM },
  'POST /tribes/:id': { form: TRIBE_FORM },
  'GET /reject-requests/:id': {},
  ...MEMBERSHIP_KEYS,
};

function tribeRoutes(store) {
  const router = express.Router();
  namedKeys(router, TRIBE_KEYS);
  const auth = requireAuth(store);
  const notFound = (req, res) => fail(res, 404, say(req, 'The tribe was not found', 'القبيلة غير موجودة'));

  router.get('/tribes-icons', auth, (req, res) => ok(res, '', store.tribeIcons.map((i) => ({
    id: String(i.id), icon: iconUrl(origin(req), i.id),
  }))));

  router.get('/helpers/pin-types', auth, (req, res) => ok(res, '', store.tribePinTypes));

  router.get('/topTribes', auth, (req, res) => {
    const best = store.tribes
      .map((t) => tribeSummary(store, t, origin(req), req.user))
      .sort((a, b) => b.total_cups - a.total_cups)
      .slice(0, 5);
    return ok(res, '', best);
  });

  router.get('/tribes/:id', auth, (req, res) => {
    const tribe = tribeById(store, req.params.id);
    if (!tribe) return notFound(req, res);
    return ok(res, '', tribeRecord(store, tribe, origin(req), req.user));
  });

  router.get('/tribes/:id/users/:userId/titles', auth, (req, res) => {
    const tribe = tribeById(store, req.params.id);
    const member = tribe && tribe.members.find((m) => String(m.user_id) === req.params.userId);
    if (!member) return notFound(req, res);
    const at = store.tribeTitles.findIndex((t) => t.id === member.title_id);
    const title = (i) => (i >= 0 && i < store.tribeTitles.length ? { ...store.tribeTitles[i], id: String(store.tribeTitles[i].id) } : null);
    return ok(res, '', { current_title: title(at), next_title: title(at + 1), previous_title: title(at - 1) });
  });

  router.post('/tribes', auth, formOnly, (req, res) => {
    if (tribeOfUser(store, req.user.id)) {
      return fail(res, 403, say(req, 'You already belong to a tribe', 'أنت عضو في قبيلة بالفعل'));
    }
    const form = readForm(req);
    const errors = checkForm(req, store, form, { creating: true });
    if (errors) return invalid(req, res, errors);
    const now = new Date().toISOString();
    const id = String(store.nextTribeId);
    store.nextTribeId += 1;
    const tribe = {
      id,
      name: form.name,
      description: form.description,
      location: form.location,
      icon_id: Number(form.icon),
      invitation_type: form.type,
      tribe_chef: req.user.id,
      member_count: store.maxTribeMembers || 12,
      required_cups_count: form.cups,
      identifier: `T-${1000 + Number(id)}`,
      created_at: now,
      updated_at: now,
      members: [{ id: Number(id) * 100, user_id: req.user.id, title_id: 5, created_at: now }],
    };
    store.tribes.push(tribe);
    return ok(res, say(req, 'Your tribe was created', 'تم إنشاء قبيلتك بنجاح'), tribeSummary(store, tribe, origin(req), req.user));
  });

  router.post('/tribes/:id', auth, formOnly, (req, res) => {
    const tribe = tribeById(store, req.params.id);
    if (!tribe) return notFound(req, res);
    if (tribe.tribe_chef !== req.user.id) {
      return fail(res, 403, say(req, 'Only the leader may edit the tribe', 'يمكن لقائد القبيلة فقط تعديلها'));
    }
    const form = readForm(req);
    const errors = checkForm(req, store, form, { creating: false });
    if (errors) return invalid(req, res, errors);
    if (store.tribeIcons.some((i) => String(i.id) === form.icon)) tribe.icon_id = Number(form.icon);
    tribe.description = form.description;
    tribe.location = form.location;
    tribe.required_cups_count = form.cups;
    tribe.invitation_type = form.type;
    tribe.updated_at = new Date().toISOString();
    return ok(res, say(req, 'The tribe was updated', 'تم تعديل القبيلة'), tribeSummary(store, tribe, origin(req), req.user));
  });

  // The leader refuses a join request (a GET on the real server too).
  router.get('/reject-requests/:id', auth, (req, res) => {
    const request = store.tribeRequests.find((r) => String(r.id) === req.params.id && r.status === 'pending');
    const tribe = request && tribeById(store, request.tribe_id);
    if (!tribe) return fail(res, 404, say(req, 'The request was not found', 'الطلب غير موجود'));
    if (tribe.tribe_chef !== req.user.id) return fail(res, 403, say(req, 'Only the leader may answer requests', 'يمكن للقائد فقط الرد على الطلبات'));
    request.status = 'rejected';
    return ok(res, say(req, 'The request was declined', 'تم رفض الطلب'));
  });

  router.get('/removeUserFromTribe/:id', auth, (req, res) => {
    const tribe = tribeOfUser(store, req.user.id);
    if (!tribe || tribe.tribe_chef !== req.user.id) return fail(res, 403, say(req, 'Only the leader may remove members', 'يمكن للقائد فقط إزالة الأعضاء'));
    const before = tribe.members.length;
    tribe.members = tribe.members.filter((m) => String(m.user_id) !== req.params.id || m.user_id === req.user.id);
    if (tribe.members.length === before) return fail(res, 404, say(req, 'The member was not found', 'العضو غير موجود'));
    return ok(res, say(req, 'The member was removed', 'تمت إزالة العضو'));
  });

  // A JSON body on a GET, as the application sends it: {user_id, tribe_id, tribe_title_id}.
  router.get('/updateTribeMemberTitle', auth, (req, res) => {
    const { user_id: userId, tribe_id: tribeId, tribe_title_id: titleId } = req.body || {};
    const tribe = tribeById(store, tribeId);
    if (!tribe || tribe.tribe_chef !== req.user.id) return fail(res, 403, say(req, 'Only the leader may change titles', 'يمكن للقائد فقط تغيير الألقاب'));
    const member = tribe.members.find((m) => String(m.user_id) === String(userId));
    const title = store.tribeTitles.find((t) => String(t.id) === String(titleId));
    if (!member || !title) return fail(res, 404, say(req, 'The member or title was not found', 'العضو أو اللقب غير موجود'));
    member.title_id = title.id;
    return ok(res, say(req, 'The title was changed', 'تم تغيير اللقب'));
  });

  router.post('/report-tribe-message', auth, (req, res) => {
    const { message_id: messageId, reason } = req.body || {};
    if (messageId === undefined || messageId === null) return invalid(req, res, { message_id: say(req, 'The message is required.', 'الرسالة مطلوبة') });
    store.tribeReports.push({ message_id: String(messageId), reason: typeof reason === 'string' ? reason : '', user_id: req.user.id });
    return ok(res, say(req, 'Thank you, the message was reported', 'شكرا لك، تم الإبلاغ عن الرسالة'));
  });

  router.post('/leave-tribe', auth, (req, res) => {
    const tribe = tribeOfUser(store, req.user.id);
    if (!tribe) return fail(res, 404, say(req, 'You are not in a tribe', 'أنت لست عضوا في قبيلة'));
    tribe.members = tribe.members.filter((m) => m.user_id !== req.user.id);
    if (tribe.tribe_chef === req.user.id) {
      const next = (req.body || {}).user_id;
      const heir = tribe.members.find((m) => String(m.user_id) === String(next)) || tribe.members[0];
      if (heir) tribe.tribe_chef = heir.user_id;
    }
    return ok(res, say(req, 'You left the tribe', 'لقد غادرت القبيلة'));
  });

  router.post('/send-tribe-notification', auth, (req, res) => {
    const tribe = tribeOfUser(store, req.user.id);
    const message = (req.body || {}).message;
    if (!tribe || tribe.tribe_chef !== req.user.id) return fail(res, 403, say(req, 'Only the leader may notify the tribe', 'يمكن للقائد فقط إرسال تنبيه للقبيلة'));
    if (typeof message !== 'string' || !message.trim()) return invalid(req, res, { message: say(req, 'The message is required.', 'الرسالة مطلوبة') });
    store.tribeNotifications.push({ tribe_id: tribe.id, message, at: new Date().toISOString() });
    return ok(res, say(req, 'The notification was sent', 'تم إرسال التنبيه'));
  });

  return router;
}

// The badges' pictures (public, like a content host), drawn by tools/draw_content_pictures.py.
const TRIBE_ASSET_KEYS = {
  'GET /tribe-icons/:id.png': {},
};

function tribeIconAssets(store) {
  const router = express.Router();
  namedKeys(router, TRIBE_ASSET_KEYS);
  router.get('/tribe-icons/:id.png', (req, res) => {
    if (!store.tribeIcons.some((i) => String(i.id) === req.params.id)) return res.status(404).end();
    return sendPicture(res, 'tribe-icons', req.params.id);
  });
  return router;
}

// The user's tribe as the profile carries it (`tribe_data`), or null.
function profileTribe(store, user, originText) {
  const tribe = tribeOfUser(store, user.id);
  return tribe ? tribeSummary(store, tribe, originText, user) : null;
}

module.exports = {
  tribeRoutes, tribeIconAssets, profileTribe, MEMBERSHIP_KEYS,
};
