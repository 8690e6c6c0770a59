'use strict';
// The chat server's REST API under /api/ (tribes, join requests, messages, reactions, pins).
// Routes are added here; `io` lets them push their results to the rooms (see rooms.js).
//
// Like the main API, every request must carry X_APP_SECRET, but the seeded and uploaded
// files under /api/static and /api/uploads (public, like a content host).
const express = require('express');
const { safeEqual } = require('../rest/http');
const { createRoomRoutes } = require('./room_api');
const { tribesDirectoryRoutes } = require('./tribes_directory');

function requireAppSecret(store) {
  return (req, res, next) => {
    if (req.method === 'GET' && /^\/(static|uploads)\//.test(req.path)) return next();
    const given = req.get('X_APP_SECRET');
    if (given === undefined || !safeEqual(given, store.appSecret)) {
      const en = String(req.get('X-App_Locale') || '').toLowerCase() === 'en';
      return res.status(401).json({ status: false, message: en ? 'Invalid application secret' : 'مفتاح التطبيق غير صالح' });
    }
    return next();
  };
}

function createChatApiRouter({ store, io }) {
  const router = express.Router();
  router.use(requireAppSecret(store));
  router.use(tribesDirectoryRoutes({ store, io }));
  router.use(createRoomRoutes({ store, io }));
  router.use((req, res) => res.status(404).json({ status: false, message: 'Not found' }));
  return router;
}

module.exports = { createChatApiRouter };
