'use strict';
// Friends who joined through the user's invitation link (GET /api/v2/user/invitations).
const express = require('express');
const { t } = require('./messages');
const { ok, requireAuth } = require('./http');

function invitationRoutes(store) {
  const router = express.Router();

  router.get('/user/invitations', requireAuth(store), (req, res) => {
    const own = store.invitations.filter((i) => i.inviter_id === req.user.id);
    return ok(res, t(req, 'ok'), {
      count: own.length,
      target: store.invitationTarget,
      invitations: own.map((i) => ({ id: i.id, invitee_name: i.invitee_name, invitee_picture: i.invitee_picture })),
    });
  });

  return router;
}

module.exports = { invitationRoutes };
