'use strict';
// The current user on the older API base (/api): the profile, the user-name check, logout,
// account deletion, profile editing, password change, notification settings and the voice
// verification of female accounts.
const express = require('express');
const { t } = require('./messages');
const {
  ok, fail, invalid, requireAuth, optionalAuth, text, origin,
} = require('./http');
const { profileOf, userNameProblem } = require('./accounts');
const { singleFile, keepUpload } = require('./uploads');
const { namedKeys } = require('./named_keys');

const TIME_RE = /^([01]?\d|2[0-3]):([0-5]\d)(:[0-5]\d)?$/;

function lenientInt(value) {
  const n = Number.parseInt(String(value ?? ''), 10);
  return Number.isFinite(n) ? n : null;
}

// GET /v2/user reports the device and, while a counter runs, the device's counter values;
// the server keeps them as its copy of the counter.
function applyProfileQuery(user, query) {
  if (typeof query.FCM === 'string') user.fcm = query.FCM;
  if (typeof query.platform === 'string') user.platform = query.platform;
  if (typeof query.timezone === 'string') user.timezone = query.timezone;
  if (typeof query.user_app_version === 'string') user.app_version = query.user_app_version;
  if (typeof query.device_id === 'string' && query.device_id) user.device_id = query.device_id;
  const offset = lenientInt(query.timezone_offset);
  if (offset !== null && offset >= -12 && offset <= 14) user.timezone_offset = offset;

  if (typeof query.counter_start_date === 'string' && !Number.isNaN(Date.parse(query.counter_start_date))) {
    const tracker = { ...(user.tracker || {}) };
    tracker.counter_start_date = query.counter_start_date;
    if (typeof query.last_clean_date === 'string' && !Number.isNaN(Date.parse(query.last_clean_date))) {
      tracker.last_clean_date = query.last_clean_date;
    }
    for (const key of ['clean_days', 'slip_days', 'number_of_slips', 'longest_clean_days',
      'last_shield_shown', 'last_certificate_shown', 'counter_shape']) {
      const n = lenientInt(query[key]);
      if (n !== null && n >= 0) tracker[key] = n;
    }
    user.tracker = tracker;
  }
}

function normaliseTime(value) {
  const match = typeof value === 'string' ? TIME_RE.exec(value.trim()) : null;
  return match ? `${match[1].padStart(2, '0')}:${match[2]}` : null;
}

const COUNTER_QUERY = ['counter_start_date', 'last_clean_date', 'clean_days', 'slip_days',
  'number_of_slips', 'longest_clean_days', 'last_shield_shown'];

const PROFILE_KEYS = {
  'GET /v2/user': {
    query: ['platform', 'FCM', ...COUNTER_QUERY, 'last_certificate_shown', 'counter_shape', 'device_id',
      'timezone', 'timezone_offset', 'user_app_version'],
  },
  'POST /v2/check_username': { body: ['user_name'] },
  'POST /logout': {},
  'DELETE /user': {},
  'POST /settings/account': { form: ['first_name', 'user_name', 'gender'], files: ['picture'] },
  'POST /settings/password': { body: ['current_password', 'new_password', 'new_password_confirmation'] },
  'POST /v2/user/settings/motivational_message': { body: ['daily_motivation_on', 'daily_motivation_at'] },
  'POST /v2/user/settings/challenge_reminder': { body: ['challenge_reminder_on', 'challenge_reminder_at'] },
  'GET /v2/update-tribe-notifications-settings': {},
  'POST /v2/verify-female-account': { files: ['attachment'] },
};

function profileRoutes(store) {
  const router = express.Router();
  namedKeys(router, PROFILE_KEYS);
  const auth = requireAuth(store);

  router.get('/v2/user', auth, (req, res) => {
    applyProfileQuery(req.user, req.query);
    return ok(res, t(req, 'profileOk'), profileOf(req.user, store));
  });

  router.post('/v2/check_username', optionalAuth(store), (req, res) => {
    const userName = (req.body || {}).user_name;
    const problem = userNameProblem(userName);
    if (problem) return invalid(req, res, { user_name: t(req, problem) });
    const owner = store.userByUserName(userName);
    if (owner && (!req.user || owner.id !== req.user.id)) {
      return invalid(req, res, { user_name: t(req, 'userNameTaken') });
    }
    return ok(res, t(req, 'userNameAvailable'));
  });

  router.post('/logout', auth, (req, res) => {
    store.revokeToken(req.token);
    req.user.fcm = null;
    return ok(res, t(req, 'logoutOk'));
  });

  router.delete('/user', auth, (req, res) => {
    const { id, email } = req.user;
    store.revokeTokensOf(id);
    store.users = store.users.filter((u) => u.id !== id);
    store.notifications = store.notifications.filter((n) => n.user_id !== id);
    store.mailbox = store.mailbox.filter((m) => m.email !== (email || '').toLowerCase());
    return ok(res, t(req, 'accountDeleted'));
  });

  router.post('/settings/account', auth, singleFile('picture', 'image'), (req, res) => {
    const body = req.body || {};
    const user = req.user;
    const errors = {};
    if (req.rejectedFile) errors.picture = t(req, 'pictureInvalid');
    if (body.first_name !== undefined && text(body.first_name).trim() === '') {
      errors.first_name = t(req, 'firstNameRequired');
    }
    if (body.user_name !== undefined) {
      const problem = userNameProblem(body.user_name);
      const owner = problem ? null : store.userByUserName(body.user_name);
      if (problem) errors.user_name = t(req, problem);
      else if (owner && owner.id !== user.id) errors.user_name = t(req, 'userNameTaken');
    }
    if (body.gender !== undefined && body.gender !== 'M' && body.gender !== 'F') {
      errors.gender = t(req, 'genderInvalid');
    }
    const changes = ['first_name', 'user_name', 'gender'].some((k) => body[k] !== undefined) || req.file;
    if (!changes && !Object.keys(errors).length) errors.first_name = t(req, 'firstNameRequired');
    if (Object.keys(errors).length) return invalid(req, res, errors);

    if (body.first_name !== undefined) {
      user.first_name = body.first_name.trim();
      user.name = [user.first_name, user.last_name].filter(Boolean).join(' ');
    }
    if (body.user_name !== undefined) user.user_name = body.user_name;
    if (body.gender !== undefined) user.gender = body.gender;
    if (req.file) user.picture = `${origin(req)}/uploads/${keepUpload(store, req.file)}`;
    user.profile_completed = Boolean(user.first_name && user.user_name && user.gender);
    return ok(res, t(req, 'profileUpdated'), { user: profileOf(user, store) });
  });

  router.post('/settings/password', auth, (req, res) => {
    const body = req.body || {};
    const user = req.user;
    const errors = {};
    const current = body.current_password;
    const next = body.new_password;
    if (!user.has_password) errors.current_password = t(req, 'noPasswordAccount');
    else if (typeof current !== 'string' || current === '') errors.current_password = t(req, 'currentPasswordRequired');
    else if (!store.checkPassword(user, current)) errors.current_password = t(req, 'currentPasswordWrong');
    if (typeof next !== 'string' || next === '') errors.new_password = t(req, 'passwordRequired');
    else if (next.length < 6) errors.new_password = t(req, 'passwordShort');
    else if (body.new_password_confirmation !== next) errors.new_password = t(req, 'passwordMismatch');
    if (Object.keys(errors).length) return invalid(req, res, errors);
    store.setPassword(user, next);
    return ok(res, t(req, 'passwordChanged'));
  });

  function reminderSetting(onKey, atKey, fallback) {
    return (req, res) => {
      const body = req.body || {};
      const errors = {};
      if (typeof body[onKey] !== 'boolean') errors[onKey] = t(req, 'switchInvalid');
      const time = normaliseTime(body[atKey] ?? fallback);
      if (!time) errors[atKey] = t(req, 'timeInvalid');
      if (Object.keys(errors).length) return invalid(req, res, errors);
      req.user[onKey] = body[onKey];
      req.user[atKey] = time;
      return ok(res, t(req, 'settingsSaved'), { [onKey]: body[onKey], [atKey]: time });
    };
  }

  router.post('/v2/user/settings/motivational_message', auth,
    reminderSetting('daily_motivation_on', 'daily_motivation_at', '20:00'));
  router.post('/v2/user/settings/challenge_reminder', auth,
    reminderSetting('challenge_reminder_on', 'challenge_reminder_at', '19:00'));

  router.get('/v2/update-tribe-notifications-settings', auth, (req, res) => {
    const user = req.user;
    user.tribe_notifications_enabled = !user.tribe_notifications_enabled;
    const key = user.tribe_notifications_enabled ? 'tribeNotificationsOn' : 'tribeNotificationsOff';
    return ok(res, t(req, key), { tribe_notifications_enabled: user.tribe_notifications_enabled });
  });

  router.post('/v2/verify-female-account', auth, singleFile('attachment', 'audio'), (req, res) => {
    const user = req.user;
    if (user.gender !== 'F') return fail(res, 403, t(req, 'verificationOnlyFemale'));
    if (user.is_female_verified) return fail(res, 409, t(req, 'verificationAlready'));
    if (user.has_pending_verification_request) return fail(res, 409, t(req, 'verificationPending'));
    if (!req.file) return invalid(req, res, { attachment: t(req, 'attachmentRequired') });
    store.verificationRequests.push({
      id: store.nextId('verification'),
      user_id: user.id,
      status: 'pending',
      attachment: `${origin(req)}/uploads/${keepUpload(store, req.file)}`,
      created_at: new Date().toISOString(),
    });
    user.has_pending_verification_request = true;
    return ok(res, t(req, 'verificationSent'));
  });

  return router;
}

module.exports = { profileRoutes };
