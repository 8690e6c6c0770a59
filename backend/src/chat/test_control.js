'use strict';
// Control endpoints for tests under /__test/ (never mounted in production): list the
// connected sockets with what they sent, emit an event, disconnect everyone.
const express = require('express');
const { tribeRoom, userRoom } = require('./rooms');
const { namedKeys } = require('../rest/named_keys');

const CHAT_TEST_KEYS = {
  'GET /sockets': {},
  'POST /emit': { body: ['event', 'payload', 'tribe_id', 'user_id'] },
  'POST /disconnect-all': {},
};

function createTestControlRouter({ io }) {
  const router = express.Router();
  namedKeys(router, CHAT_TEST_KEYS);

  router.get('/sockets', async (req, res) => {
    const sockets = await io.fetchSockets();
    res.json({
      status: true,
      data: sockets.map((s) => ({
        id: s.id,
        authorization: s.data.token,
        tribe_id: s.data.tribeId,
        user_id: s.data.userId,
        rooms: [...s.rooms].filter((r) => r !== s.id),
      })),
    });
  });

  // Body: { event, payload, tribe_id?, user_id? }: to a tribe's room, a user's sockets, or everyone.
  router.post('/emit', async (req, res) => {
    const { event, payload, tribe_id: tribeId, user_id: userId } = req.body || {};
    if (typeof event !== 'string' || event.length === 0) {
      return res.status(422).json({ status: false, message: 'event is required' });
    }
    let target = io;
    if (tribeId !== undefined && tribeId !== null) target = io.to(tribeRoom(String(tribeId)));
    else if (userId !== undefined && userId !== null) target = io.to(userRoom(String(userId)));
    const receivers = (await target.fetchSockets()).length;
    target.emit(event, payload);
    return res.json({ status: true, data: { receivers } });
  });

  router.post('/disconnect-all', (req, res) => {
    io.disconnectSockets(true);
    res.json({ status: true });
  });

  return router;
}

module.exports = { createTestControlRouter };
