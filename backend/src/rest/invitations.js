'use strict';
// Friends who joined through the user's invitation link (GET /api/v2/user/invitations).
const express = require('express');
const { t } = require('./messages');
const { ok, requireAuth } = require('./http');
const { namedKeys } = require('./named_keys');

const INVITATION_KEYS = {
  'GET /user/invitations': {},
};

function invitationRoutes(store) {
  const router = express.Router();
  namedKeys(router, INVITATION_KEYS);

  router.get('/user/invitations', requireAuth(store), (req, res) => {
    const own = store.invitations.filter((i) => i.inviter_id === req.user.id);
    const data = {
      count: own.length,
      invitations: own.map((i) => ({ id: i.id, invitee_name: i.invitee_name, invitee_picture: i.invitee_picture })),
    };
    // Without a target the invitations are switched off: the key is left out.
    if (store.invitationTarget !== null && store.invitationTarget !== undefined) data.target = store.invitationTarget;
    return ok(res, t(req, 'ok'), data);
  });

  return router;
}

module.exports = { invitationRoutes };
