'use strict';
// Accounts on the main API: e-mail login, social sign-in, registration, e-mail verification
// and password recovery.
const express = require('express');
const { t } = require('./messages');
const { ok, fail, invalid, isEmail, text } = require('./http');
const {
  userSummary, userNameProblem, sendCode, checkCode, consumeCode,
} = require('./accounts');
const { PROVIDERS, verifyIdentityToken } = require('./social_identity');
const { baseUser } = require('../seed');
const { namedKeys } = require('./named_keys');

function fcmProblem(body) {
  const fcm = body.FCM;
  return fcm === undefined || fcm === null || typeof fcm === 'string' ? null : 'fcmInvalid';
}

function passwordErrors(req, password, confirmation, errors) {
  if (typeof password !== 'string' || password === '') errors.password = t(req, 'passwordRequired');
  else if (password.length < 6) errors.password = t(req, 'passwordShort');
  else if (confirmation !== password) errors.password = t(req, 'passwordMismatch');
}

// Remembers the device and push token that a sign-in came from.
function noteDevice(user, body) {
  if (typeof body.FCM === 'string') user.fcm = body.FCM;
  if (typeof body.device_id === 'string' && body.device_id) user.device_id = body.device_id;
}

function signedIn(store, user, body) {
  noteDevice(user, body);
  return { token: store.issueToken(user.id), verified: user.verified, user: userSummary(user) };
}

function recordInvitation(store, body, invitee) {
  const inviter = store.userByUserName(text(body.inviter_user_name));
  if (!inviter || inviter.id === invitee.id) return;
  store.invitations.push({
    id: store.nextId('invitation'),
    inviter_id: inviter.id,
    invitee_id: invitee.id,
    invitee_name: invitee.name,
    invitee_picture: invitee.picture,
    inviter_device_id: text(body.inviter_device_id) || null,
    created_at: new Date().toISOString(),
  });
}

function newUser(store, fields) {
  return {
    ...baseUser(Date.now()),
    id: store.nextId('user'),
    first_name: fields.first_name,
    last_name: fields.last_name || '',
    name: [fields.first_name, fields.last_name].filter(Boolean).join(' '),
    user_name: fields.user_name || null,
    email: fields.email,
    gender: fields.gender || null,
    verified: Boolean(fields.verified),
    has_password: false,
    password_hash: null,
    picture: fields.picture || null,
    challenge_cups: 0,
    profile_completed: Boolean(fields.user_name && fields.first_name && fields.gender),
    is_social_login: Boolean(fields.provider_name),
    provider_name: fields.provider_name || null,
    provider_id: fields.provider_id || null,
    timezone_offset: 0,
    created_at: new Date().toISOString(),
  };
}

const INVITER = ['inviter_user_name', 'inviter_device_id'];

// What each account call takes. Social sign-in also carries the provider's identity token
// (`id_token`), which the server checks before it trusts the account id and e-mail.
const ACCOUNT_KEYS = {
  'POST /login': { body: ['email', 'password', 'FCM', 'device_id'] },
  'POST /social/login': {
    body: ['FCM', 'provider_id', 'provider_name', 'email', 'first_name', 'picture_url', 'device_id',
      'id_token', ...INVITER],
  },
  'POST /register': {
    body: ['first_name', 'last_name', 'user_name', 'email', 'password', 'password_confirmation',
      'gender', 'FCM', 'device_id', ...INVITER],
  },
  'POST /email/verify/request': { body: ['email'] },
  'POST /email/verify': { body: ['code', 'email', 'FCM'] },
  'POST /password/reset/request': { body: ['email'] },
  'POST /password/reset/check': { body: ['code', 'email'] },
  'POST /password/reset': { body: ['code', 'email', 'password', 'password_confirmation'] },
};

function authRoutes(store) {
  const router = express.Router();
  namedKeys(router, ACCOUNT_KEYS);

  router.post('/login', (req, res) => {
    const body = req.body || {};
    const errors = {};
    if (!isEmail(body.email)) errors.email = t(req, 'emailRequired');
    if (typeof body.password !== 'string' || body.password === '') errors.password = t(req, 'passwordRequired');
    if (fcmProblem(body)) errors.FCM = t(req, 'fcmInvalid');
    if (Object.keys(errors).length) return invalid(req, res, errors);

    const user = store.userByEmail(body.email);
    if (!user || !store.checkPassword(user, body.password)) {
      return fail(res, 401, t(req, 'loginWrong'));
    }
    if (!user.verified) {
      sendCode(store, user.email, 'verify');
      return ok(res, t(req, 'loginUnverified'), { verified: false, user: userSummary(user) });
    }
    return ok(res, t(req, 'loginOk'), signedIn(store, user, body));
  });

  router.post('/social/login', (req, res) => {
    const body = req.body || {};
    if (!PROVIDERS.includes(body.provider_name)) {
      return fail(res, 401, t(req, 'socialProviderInvalid'));
    }
    if (fcmProblem(body)) return invalid(req, res, { FCM: t(req, 'fcmInvalid') });
    const identity = verifyIdentityToken(store.socialTokenKey, body.id_token, {
      provider: body.provider_name, id: body.provider_id, email: body.email,
    });
    if (!identity || !identity.sub) return fail(res, 401, t(req, 'socialTokenInvalid'));

    let user = store.users.find((u) => u.provider_name === identity.prov && u.provider_id === identity.sub)
      || (identity.email ? store.userByEmail(identity.email) : null);
    if (!user) {
      if (!identity.email) return invalid(req, res, { email: t(req, 'socialEmailRequired') });
      const firstName = text(body.first_name).trim() || identity.email.split('@')[0];
      user = newUser(store, {
        first_name: firstName,
        email: identity.email,
        verified: true,
        picture: text(body.picture_url) || null,
        provider_name: identity.prov,
        provider_id: identity.sub,
      });
      store.users.push(user);
      recordInvitation(store, body, user);
    } else if (!user.provider_id) {
      // An e-mail account signing in with a provider for the first time: link them.
      user.provider_name = identity.prov;
      user.provider_id = identity.sub;
    }
    // The provider vouches for the address.
    user.verified = true;
    return ok(res, t(req, 'loginOk'), signedIn(store, user, body));
  });

  router.post('/register', (req, res) => {
    const body = req.body || {};
    const errors = {};
    const firstName = text(body.first_name).trim();
    if (!firstName) errors.first_name = t(req, 'firstNameRequired');
    const nameProblem = userNameProblem(body.user_name);
    if (nameProblem) errors.user_name = t(req, nameProblem);
    else if (store.userByUserName(body.user_name)) errors.user_name = t(req, 'userNameTaken');
    if (!isEmail(body.email)) errors.email = t(req, 'emailRequired');
    else if (store.userByEmail(body.email)) errors.email = t(req, 'emailTaken');
    passwordErrors(req, body.password, body.password_confirmation, errors);
    if (body.gender !== 'M' && body.gender !== 'F') errors.gender = t(req, 'genderInvalid');
    if (fcmProblem(body)) errors.FCM = t(req, 'fcmInvalid');
    if (Object.keys(errors).length) return invalid(req, res, errors);

    const user = newUser(store, {
      first_name: firstName,
      last_name: text(body.last_name).trim(),
      user_name: body.user_name,
      email: body.email.trim(),
      gender: body.gender,
    });
    store.setPassword(user, body.password);
    noteDevice(user, body);
    store.users.push(user);
    recordInvitation(store, body, user);
    sendCode(store, user.email, 'verify');
    return ok(res, t(req, 'registerOk'));
  });

  router.post('/email/verify/request', (req, res) => {
    const body = req.body || {};
    if (!isEmail(body.email)) return invalid(req, res, { email: t(req, 'emailRequired') });
    const user = store.userByEmail(body.email);
    if (!user) return invalid(req, res, { email: t(req, 'emailUnknown') });
    if (user.verified) return fail(res, 409, t(req, 'alreadyVerified'));
    const mail = sendCode(store, user.email, 'verify');
    // The code itself only travels by e-mail.
    return ok(res, t(req, 'codeSent'), { expires_at: new Date(mail.expiresAt).toISOString() });
  });

  router.post('/email/verify', (req, res) => {
    const body = req.body || {};
    const errors = {};
    if (typeof body.code !== 'string' || body.code === '') errors.code = t(req, 'codeRequired');
    if (!isEmail(body.email)) errors.email = t(req, 'emailRequired');
    if (fcmProblem(body)) errors.FCM = t(req, 'fcmInvalid');
    if (Object.keys(errors).length) return invalid(req, res, errors);

    const user = store.userByEmail(body.email);
    const verdict = user ? checkCode(store, user.email, 'verify', body.code) : 'wrong';
    if (verdict !== 'ok') {
      const key = verdict === 'expired' ? 'codeExpired' : 'codeWrong';
      return invalid(req, res, { code: t(req, key) });
    }
    consumeCode(store, user.email, 'verify');
    user.verified = true;
    return ok(res, t(req, 'verifyOk'), signedIn(store, user, body));
  });

  router.post('/password/reset/request', (req, res) => {
    const body = req.body || {};
    if (!isEmail(body.email)) return invalid(req, res, { email: t(req, 'emailRequired') });
    const user = store.userByEmail(body.email);
    if (!user) return invalid(req, res, { email: t(req, 'emailUnknown') });
    sendCode(store, user.email, 'reset');
    return ok(res, t(req, 'resetCodeSent'));
  });

  function resetCodeVerdict(req, res, body) {
    const errors = {};
    if (typeof body.code !== 'string' || body.code === '') errors.code = t(req, 'codeRequired');
    if (!isEmail(body.email)) errors.email = t(req, 'emailRequired');
    if (Object.keys(errors).length) {
      invalid(req, res, errors);
      return null;
    }
    const user = store.userByEmail(body.email);
    const verdict = user ? checkCode(store, user.email, 'reset', body.code) : 'wrong';
    if (verdict !== 'ok') {
      invalid(req, res, { code: t(req, verdict === 'expired' ? 'codeExpired' : 'codeWrong') });
      return null;
    }
    return user;
  }

  router.post('/password/reset/check', (req, res) => {
    const user = resetCodeVerdict(req, res, req.body || {});
    if (!user) return undefined;
    return ok(res, t(req, 'resetCodeOk'));
  });

  router.post('/password/reset', (req, res) => {
    const body = req.body || {};
    const user = resetCodeVerdict(req, res, body);
    if (!user) return undefined;
    const errors = {};
    passwordErrors(req, body.password, body.password_confirmation, errors);
    if (Object.keys(errors).length) return invalid(req, res, errors);
    store.setPassword(user, body.password);
    consumeCode(store, user.email, 'reset');
    return ok(res, t(req, 'resetOk'));
  });

  return router;
}

module.exports = { authRoutes, newUser };
