'use strict';
// The daily challenges: today's tasks, each member's own extra tasks, completing either for
// cups, the champions of the round (ranked by cups, ten a page) and the rules.
const express = require('express');
const { localeOf } = require('./messages');
const { ok, fail, invalid, paginate, requireAuth } = require('./http');
const { namedKeys } = require('./named_keys');

const TEXT_MAX = 255;
const ADDITIONAL_CUPS = 1;

function say(req, en, ar) {
  return localeOf(req) === 'en' ? en : ar;
}

// Everyone in the round, best first: the seed's champions and the accounts with cups.
function ranked(store) {
  const accounts = store.users
    .filter((u) => u.verified && (u.challenge_cups || 0) > 0)
    .map((u) => ({ id: u.id, name: u.name || u.first_name, picture: u.picture, avatar: u.avatar, challenge_cups: u.challenge_cups }));
  return [...store.challengeChampions, ...accounts]
    .sort((a, b) => b.challenge_cups - a.challenge_cups || a.id - b.id)
    .map((row, i) => ({ ...row, ranking: i + 1 }));
}

function standing(store, user) {
  const row = ranked(store).find((r) => r.id === user.id);
  return {
    name: user.name || user.first_name,
    picture: user.picture,
    avatar: user.avatar,
    challenge_cups: user.challenge_cups || 0,
    ranking: row ? row.ranking : null,
  };
}

function doneBy(store, user) {
  if (!store.challengeDone[user.id]) store.challengeDone[user.id] = [];
  return store.challengeDone[user.id];
}

function wireTask(task, completed) {
  const wire = { id: task.id, type: task.type, completed, text: task.text, link: task.link };
  if (task.cups !== undefined) wire.cups = task.cups;
  return wire;
}

function wireAdditional(task) {
  return { id: task.id, type: 1, completed: task.completed, text: task.text, link: null, cups: ADDITIONAL_CUPS };
}

function checkText(req, body) {
  const { text } = body || {};
  if (typeof text !== 'string' || text.trim() === '') {
    return { text: say(req, 'The task text is required.', 'نص المهمة مطلوب') };
  }
  if (text.length > TEXT_MAX) {
    return { text: say(req, `The task may not be longer than ${TEXT_MAX} characters.`, `المهمة يجب ألا تتجاوز ${TEXT_MAX} حرفا`) };
  }
  return null;
}

const CHALLENGE_KEYS = {
  'GET /challenges': {},
  'GET /challenges/instructions': {},
  'GET /challenges/champions': { query: ['page'] },
  'POST /challenges/additional_tasks': { body: ['text'] },
  'PUT /challenges/additional_tasks/:id': { body: ['text'] },
  'DELETE /challenges/additional_tasks/:id': {},
  'POST /challenges/additional_tasks/:id': {},
  'POST /challenges/:challengeId/tasks/:taskId': {},
};

function challengeRoutes(store) {
  const router = express.Router();
  namedKeys(router, CHALLENGE_KEYS);
  const auth = requireAuth(store);

  const seasonClosed = (req, res) => fail(res, 422, say(req,
    'The season is closed; challenges open again when the new season starts.',
    'الموسم متوقف حاليا، تفتح التحديات مع بداية الموسم الجديد'));
  const own = (req) => store.additionalTasks.find((t) => String(t.id) === req.params.id && t.user_id === req.user.id);
  const notFound = (req, res) => fail(res, 404, say(req, 'The task was not found', 'المهمة غير موجودة'));

  function earn(req, res, cups) {
    req.user.challenge_cups = (req.user.challenge_cups || 0) + cups;
    const me = standing(store, req.user);
    return ok(res, say(req, `You have got ${cups} cups`, `لقد حصلت على ${cups} كؤوس`),
      { cups, user_cups: req.user.challenge_cups, ranking: me.ranking });
  }

  router.get('/challenges', auth, (req, res) => {
    const done = doneBy(store, req.user);
    return ok(res, 'ok', {
      profile: standing(store, req.user),
      challenge: {
        id: store.challenge.id,
        day: store.challenge.day,
        tasks: store.challenge.tasks.map((t) => wireTask(t, done.includes(t.id))),
      },
      additional_tasks: store.additionalTasks.filter((t) => t.user_id === req.user.id).map(wireAdditional),
      round_end_at: store.challengeRoundEndAt,
    });
  });

  router.get('/challenges/instructions', auth, (req, res) => ok(res, 'ok', store.challengeRules));

  router.get('/challenges/champions', auth, (req, res) => ok(res, 'ok', paginate(ranked(store), req.query.page, 10)));

  router.post('/challenges/additional_tasks', auth, (req, res) => {
    const errors = checkText(req, req.body);
    if (errors) return invalid(req, res, errors);
    store.nextAdditionalTaskId += 1;
    const task = { id: store.nextAdditionalTaskId, user_id: req.user.id, text: req.body.text, completed: false };
    store.additionalTasks.push(task);
    return ok(res, say(req, 'The task was added', 'تمت إضافة المهمة'), wireAdditional(task));
  });

  router.put('/challenges/additional_tasks/:id', auth, (req, res) => {
    const task = own(req);
    if (!task) return notFound(req, res);
    const errors = checkText(req, req.body);
    if (errors) return invalid(req, res, errors);
    task.text = req.body.text;
    return ok(res, say(req, 'The task was changed', 'تم تعديل المهمة'), wireAdditional(task));
  });

  router.delete('/challenges/additional_tasks/:id', auth, (req, res) => {
    const task = own(req);
    if (!task) return notFound(req, res);
    store.additionalTasks = store.additionalTasks.filter((t) => t !== task);
    return ok(res, say(req, 'The task was deleted', 'تم حذف المهمة'));
  });

  router.post('/challenges/additional_tasks/:id', auth, (req, res) => {
    if (!store.challengesActivated) return seasonClosed(req, res);
    const task = own(req);
    if (!task) return notFound(req, res);
    if (task.completed) return fail(res, 422, say(req, 'This task is already completed', 'هذه المهمة مكتملة بالفعل'));
    task.completed = true;
    return earn(req, res, ADDITIONAL_CUPS);
  });

  router.post('/challenges/:challengeId/tasks/:taskId', auth, (req, res) => {
    if (!store.challengesActivated) return seasonClosed(req, res);
    if (String(store.challenge.id) !== req.params.challengeId) return notFound(req, res);
    const task = store.challenge.tasks.find((t) => String(t.id) === req.params.taskId);
    if (!task) return notFound(req, res);
    const done = doneBy(store, req.user);
    if (done.includes(task.id)) return fail(res, 422, say(req, 'This task is already completed', 'هذه المهمة مكتملة بالفعل'));
    done.push(task.id);
    return earn(req, res, task.cups === undefined ? 3 : task.cups);
  });

  return router;
}

// Test tools: close the season until a start `in_seconds` from now, or open it again.
const CHALLENGE_TEST_KEYS = {
  'POST /challenges/season': { body: ['open', 'in_seconds'] },
  'POST /challenges/round': { body: ['round_end_at'] },
};

function challengeTestRoutes(store) {
  const router = express.Router();
  namedKeys(router, CHALLENGE_TEST_KEYS);
  router.post('/challenges/season', (req, res) => {
    const body = req.body || {};
    if (body.open) {
      store.challengesActivated = true;
    } else {
      store.challengesActivated = false;
      store.upcomingRoundAt = new Date(Date.now() + 1000 * Number(body.in_seconds || 120)).toISOString();
    }
    return ok(res, 'ok', { challenges_activated: store.challengesActivated, upcoming_round_at: store.upcomingRoundAt });
  });
  router.post('/challenges/round', (req, res) => {
    const body = req.body || {};
    store.challengeRoundEndAt = body.round_end_at === undefined ? null : body.round_end_at;
    return ok(res, 'ok', { round_end_at: store.challengeRoundEndAt });
  });
  return router;
}

module.exports = { challengeRoutes, challengeTestRoutes };
