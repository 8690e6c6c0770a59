'use strict';
// The chat server's REST API under /api/ (tribes, join requests, messages, reactions, pins).
// Routes are added here; `io` lets them push their results to the rooms (see rooms.js).
const express = require('express');
const { createRoomRoutes } = require('./room_api');
const { tribesDirectoryRoutes } = require('./tribes_directory');

function createChatApiRouter({ store, io }) { // eslint-disable-line no-unused-vars
  const router = express.Router();
  router.use(tribesDirectoryRoutes({ store, io }));
  router.use(createRoomRoutes({ store, io }));
  router.use((req, res) => res.status(404).json({ status: false, message: 'Not found' }));
  return router;
}

module.exports = { createChatApiRouter };
