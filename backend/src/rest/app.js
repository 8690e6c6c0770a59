'use strict';
// The REST API of the local back end.
//   /health                 liveness check (no secret needed)
//   /static, /uploads       pictures and uploaded files (public, like a content host)
//   /api/v2/...             main API (the counter's calls in counter.js)
//   /api/...                older API: profile, onboarding, notifications, change password
//   /api/log_request        the application's error log
//   /__test/...             test tools, absent when NODE_ENV is "production"
// Every request but /health, /static and /uploads must carry X_APP_SECRET.
const express = require('express');
const { t } = require('./messages');
const { fail, requireAppSecret } = require('./http');
const { namedKeys } = require('./named_keys');
const { authRoutes } = require('./auth');
const { profileRoutes } = require('./profile');
const { notificationRoutes } = require('./notifications');
const { questionnaireRoutes } = require('./questionnaire');
const { invitationRoutes } = require('./invitations');
const { journeyRoutes } = require('./journey');
const { recoveryGuideRoutes } = require('./recovery_guide');
const { noteRoutes } = require('./notes');
const { supportRoutes } = require('./support');
const { forumMemberRoutes } = require('./forum_members');
const { pageRoutes, onboardingRoutes, staticAssets } = require('./pages');
const { errorLogRoutes } = require('./error_log');
const { testRoutes } = require('./test_routes');
const { serveUploads } = require('./uploads');
const { counterRoutes, certificateAssets } = require('./counter');
const { homeRoutes, capsuleAssets } = require('./home');
const { pictureRoutes, pictureAssets } = require('./pictures');
const { challengeRoutes, challengeTestRoutes } = require('./challenges');
const { promiseRoutes } = require('./promises');
const { adminRoutes, adminAssets } = require('./admin');
const { forumRoutes, forumAssets } = require('./forum');
const { mediaRoutes, mediaAssets, mediaTestRoutes } = require('./media');
const { tribeRoutes, tribeIconAssets } = require('./tribes');
const { articleRoutes, articleAssets } = require('./articles');
const { bookRoutes, bookAssets } = require('./books');
const { tribeChatRoutes } = require('./tribe_chat');

function testToolsWanted() {
  return process.env.NODE_ENV !== 'production';
}

function buildApp({ store, withTestRoutes = testToolsWanted() }) {
  const app = express();
  app.disable('x-powered-by');
  namedKeys(app, { 'GET /health': {}, 'GET /uploads/:name': {} });
  app.get('/health', (req, res) => res.json({ success: true, message: 'ok', data: null }));
  app.use('/static', staticAssets());
  app.use('/static', certificateAssets());
  app.use('/static', capsuleAssets());
  app.use('/static', pictureAssets());
  app.use('/static', adminAssets(store));
  app.use('/static', forumAssets());
  app.use('/static', mediaAssets());
  app.use('/static', tribeIconAssets(store));
  app.use('/static', articleAssets(store));
  app.use('/static', bookAssets(store));
  app.get('/uploads/:name', serveUploads(store));

  app.use(requireAppSecret(store));
  app.use(express.json({ limit: '5mb' }));
  if (withTestRoutes) app.use('/__test', testRoutes(store));
  if (withTestRoutes) app.use('/__test', mediaTestRoutes(store));
  if (withTestRoutes) app.use('/__test', challengeTestRoutes(store));

  const main = express.Router();
  main.use(authRoutes(store));
  main.use(questionnaireRoutes(store));
  main.use(invitationRoutes(store));
  main.use(journeyRoutes(store));
  main.use(mediaRoutes(store)); // before the guide: its like route leaves the guide's videos to it
  main.use(recoveryGuideRoutes(store));
  main.use(noteRoutes(store));
  main.use(supportRoutes(store));
  main.use(forumMemberRoutes(store));
  main.use(counterRoutes(store));
  main.use(homeRoutes(store));
  main.use(pictureRoutes());
  main.use(challengeRoutes(store));
  main.use(promiseRoutes(store));
  main.use(adminRoutes(store));
  main.use(forumRoutes(store));
  main.use(tribeChatRoutes(store));
  main.use(tribeRoutes(store));
  main.use(articleRoutes(store));
  main.use(bookRoutes(store));
  main.use(pageRoutes());
  app.use('/api/v2', main);

  const older = express.Router();
  older.use(errorLogRoutes(store));
  older.use(onboardingRoutes());
  older.use(profileRoutes(store));
  older.use(notificationRoutes(store));
  app.use('/api', older);

  app.use((req, res) => fail(res, 404, t(req, 'notFound')));
  // eslint-disable-next-line no-unused-vars
  app.use((err, req, res, next) => {
    if (err.type === 'entity.parse.failed') return fail(res, 400, t(req, 'malformed'));
    if (err.type === 'entity.too.large') return fail(res, 413, t(req, 'fileTooLarge'));
    console.error('REST error:', err.message);
    return fail(res, 500, t(req, 'serverError'));
  });
  return app;
}

function createRestServer({ store, port, host, withTestRoutes }) {
  const app = buildApp({ store, withTestRoutes });
  return new Promise((resolve, reject) => {
    const server = app.listen(port, host, () => {
      const { port: actual } = server.address();
      resolve({
        app,
        server,
        url: `http://${host}:${actual}`,
        close: () => new Promise((r) => server.close(() => r())),
      });
    });
    server.once('error', reject);
  });
}

module.exports = { buildApp, createRestServer };
