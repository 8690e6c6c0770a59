'use strict';
// A forum member's public profile (main API). The questionnaire answers travel only to the
// member themself and to users whose `user` rights include `view-user-survey`.
const express = require('express');
const { t } = require('./messages');
const { ok, fail, requireAuth } = require('./http');
const { namedKeys } = require('./named_keys');

function maySeeAnswers(viewer, member) {
  if (viewer.id === member.id) return true;
  const rights = (viewer.permissions || {}).user || {};
  return rights['view-user-survey'] === true;
}

function memberProfile(member, viewer) {
  return {
    id: member.id,
    name: member.name,
    first_name: member.first_name,
    last_name: member.last_name || '',
    gender: member.gender,
    picture: member.picture,
    is_admin: Boolean(member.is_admin),
    created_at: member.created_at,
    users_questions: maySeeAnswers(viewer, member) ? member.users_questions || null : null,
  };
}

const MEMBER_KEYS = {
  'GET /user/get-user-data-by-id/:id': {},
};

function forumMemberRoutes(store) {
  const router = express.Router();
  namedKeys(router, MEMBER_KEYS);
  router.get('/user/get-user-data-by-id/:id', requireAuth(store), (req, res) => {
    const member = store.users.find((u) => String(u.id) === String(req.params.id));
    if (!member) return fail(res, 404, t(req, 'notFound'));
    return ok(res, t(req, 'profileOk'), memberProfile(member, req.user));
  });
  return router;
}

module.exports = { forumMemberRoutes };
