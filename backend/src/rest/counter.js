'use strict';
// The recovery counter on the main API: the server's copy of the counter, the daily
// follow-up (victory or slip, one point up or down), the reset, the certificates by
// experience points with their pictures, the war events, the champions and the battle tours.
const express = require('express');
const { ok, fail, requireAuth, origin } = require('./http');
const { localeOf } = require('./messages');
const { namedKeys } = require('./named_keys');

const DAY_MS = 24 * 60 * 60 * 1000;
const CERTIFICATE_DAYS = [30, 60, 90, 180, 270, 365];
const TRACKER_INTS = ['clean_days', 'slip_days', 'number_of_slips', 'longest_clean_days', 'last_shield_shown'];

const say = (req, en, ar) => (localeOf(req) === 'en' || req.get('X-App-Locale') === 'en' ? en : ar);

function lenientInt(value) {
  const n = Number.parseInt(String(value ?? ''), 10);
  return Number.isFinite(n) ? n : null;
}

function validDate(value) {
  return typeof value === 'string' && value.trim() !== '' && !Number.isNaN(Date.parse(value.replace(' ', 'T')));
}

// The counter values of a query (mirror and certificate list); unreadable values are ignored.
function applyCounterQuery(user, query) {
  if (!validDate(query.counter_start_date)) return;
  const tracker = { ...(user.tracker || {}) };
  tracker.counter_start_date = query.counter_start_date;
  if (validDate(query.last_clean_date)) tracker.last_clean_date = query.last_clean_date;
  for (const key of TRACKER_INTS) {
    const n = lenientInt(query[key]);
    if (n !== null && n >= 0) tracker[key] = n;
  }
  if (tracker.counter_shape === undefined) tracker.counter_shape = 0;
  user.tracker = tracker;
}

function cleanDaysOf(user, now = Date.now()) {
  const start = user.tracker && user.tracker.last_clean_date;
  if (!start || !validDate(start)) return 0;
  return Math.max(0, Math.floor((now - Date.parse(start.replace(' ', 'T'))) / DAY_MS));
}

function dayKey(date) {
  return date.toISOString().slice(0, 10);
}

// One follow-up per calendar day (UTC day of the server).
function alreadyTracked(user, now) {
  return user.last_followup_day === dayKey(now);
}

function warEvent(user, type, now) {
  const events = user.war_events || (user.war_events = []);
  events.unshift({
    name: type === '1' ? 'Victory Day' : 'Slip Day',
    days: String(type === '1' ? cleanDaysOf(user, now.getTime()) : Math.max(1, cleanDaysOf(user, now.getTime()))),
    type,
    achieved: true,
    date: now.toISOString(),
  });
}

// Level index of experience points (the application's level table).
const LEVEL_FROM = [0, 3, 7, 14, 21, 30, 50, 60, 75, 90, 100, 150, 180, 200, 270, 300, 365, 400, 500];
function levelOf(points) {
  let level = LEVEL_FROM.length - 1;
  for (let i = 0; i < LEVEL_FROM.length - 1; i += 1) {
    if (LEVEL_FROM[i] <= points && points < LEVEL_FROM[i + 1]) { level = i; break; }
  }
  return level;
}

function certificatesOf(user, req) {
  const points = user.daily_tracker_points || 0;
  return CERTIFICATE_DAYS.map((days, i) => ({
    id: i + 1,
    image: `${origin(req)}/static/certificates/${days}.svg`,
    days,
    obtained: points >= days,
  }));
}

function certificateSvg(days) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="800" height="560" viewBox="0 0 800 560">
<rect width="800" height="560" fill="#FBF7EC"/>
<rect x="24" y="24" width="752" height="512" fill="none" stroke="#159EA6" stroke-width="8" rx="18"/>
<rect x="44" y="44" width="712" height="472" fill="none" stroke="#E9A81B" stroke-width="2" rx="12"/>
<text x="400" y="150" font-family="sans-serif" font-size="46" text-anchor="middle" fill="#1F3B4D">Tamsel Certificate</text>
<text x="400" y="270" font-family="sans-serif" font-size="110" font-weight="bold" text-anchor="middle" fill="#159EA6">${days}</text>
<text x="400" y="340" font-family="sans-serif" font-size="36" text-anchor="middle" fill="#1F3B4D">clean days</text>
<circle cx="400" cy="440" r="44" fill="#E9A81B"/><circle cx="400" cy="440" r="30" fill="#F6D36B"/>
</svg>`;
}

function championsOf(store) {
  return store.users
    .filter((u) => !u.deleted)
    .map((u) => ({ id: u.id, name: u.name || u.user_name || '', gender: u.gender || 'M', picture: u.picture || '', daily_tracker_points: u.daily_tracker_points || 0 }))
    .sort((a, b) => b.daily_tracker_points - a.daily_tracker_points || a.id - b.id)
    .map((c, i) => ({ ...c, recovery_ranking: i + 1 }));
}

// A battle tour as the application sends it: an object whose id and day counts are integers.
function validTour(tour) {
  return tour && typeof tour === 'object' && !Array.isArray(tour)
    && Number.isInteger(tour.challenge_id) && Number.isInteger(tour.days) && Number.isInteger(tour.prev_challenge_days);
}

// The counter's mirror and the certificates report the device's counter values in the query.
const COUNTER_QUERY = ['counter_start_date', 'last_clean_date', 'clean_days', 'slip_days',
  'number_of_slips', 'longest_clean_days', 'last_shield_shown'];

const COUNTER_KEYS = {
  'GET /user/recovery_counter': { query: COUNTER_QUERY },
  'POST /victory': {},
  'POST /slip-day': {},
  'POST /user/reset_counter': {},
  'GET /certificates': { query: COUNTER_QUERY },
  'GET /certificates/:id/download': {},
  'GET /my-war-titles': {},
  'GET /recovery_counter/champions': {},
  'GET /battles': {},
  'POST /battles': { body: ['data'] },
};

function counterRoutes(store) {
  const router = express.Router();
  namedKeys(router, COUNTER_KEYS);
  const auth = requireAuth(store);

  router.get('/user/recovery_counter', auth, (req, res) => {
    applyCounterQuery(req.user, req.query);
    return ok(res, say(req, 'Counter saved', 'تم حفظ العداد'));
  });

  router.post('/victory', auth, (req, res) => {
    const now = new Date();
    if (alreadyTracked(req.user, now)) {
      return fail(res, 422, say(req, 'You have already tracked this day', 'لقد قمت بمتابعة هذا اليوم بالفعل'));
    }
    req.user.last_followup_day = dayKey(now);
    req.user.daily_tracked = true;
    req.user.daily_tracker_points = (req.user.daily_tracker_points || 0) + 1;
    warEvent(req.user, '1', now);
    return ok(res, say(req, 'Victory recorded', 'تم تسجيل الانتصار'));
  });

  router.post('/slip-day', auth, (req, res) => {
    const now = new Date();
    req.user.last_followup_day = dayKey(now);
    req.user.daily_tracked = true;
    req.user.daily_tracker_points = Math.max(0, (req.user.daily_tracker_points || 0) - 1);
    warEvent(req.user, '2', now);
    return ok(res, say(req, 'Slip recorded', 'تم احتساب الزلة'));
  });

  router.post('/user/reset_counter', auth, (req, res) => {
    req.user.tracker = null;
    return ok(res, say(req, 'Counter reset', 'تم تصفير العداد'));
  });

  router.get('/certificates', auth, (req, res) => {
    applyCounterQuery(req.user, req.query);
    return ok(res, say(req, 'Certificates', 'الشهادات'), certificatesOf(req.user, req));
  });

  router.get('/certificates/:id/download', auth, (req, res) => {
    const certificate = certificatesOf(req.user, req).find((c) => String(c.id) === req.params.id);
    if (!certificate) return fail(res, 404, say(req, 'Certificate not found', 'الشهادة غير موجودة'));
    if (!certificate.obtained) return fail(res, 403, say(req, 'Certificate not obtained yet', 'لم تحصل على هذه الشهادة بعد'));
    return res.type('image/svg+xml').send(certificateSvg(certificate.days));
  });

  router.get('/my-war-titles', auth, (req, res) => ok(res, say(req, 'War events', 'أحداث الحرب'), req.user.war_events || []));

  router.get('/recovery_counter/champions', auth, (req, res) => ok(res, say(req, 'Champions', 'الأبطال'), { champions: championsOf(store) }));

  router.get('/battles', auth, (req, res) => ok(res, say(req, 'Battles', 'المعارك'), req.user.battles || []));

  router.post('/battles', auth, (req, res) => {
    const data = (req.body || {}).data;
    if (!Array.isArray(data) || !data.every(validTour)) {
      return fail(res, 422, say(req, 'Invalid tours', 'جولات غير صالحة'));
    }
    req.user.battles = data.map((tour) => ({ ...tour })).sort((a, b) => a.challenge_id - b.challenge_id);
    return ok(res, say(req, 'Battles saved', 'تم حفظ المعارك'));
  });

  return router;
}

const CERTIFICATE_ASSET_KEYS = {
  'GET /certificates/:days.svg': {},
};

function certificateAssets() {
  const router = express.Router();
  namedKeys(router, CERTIFICATE_ASSET_KEYS);
  router.get('/certificates/:days.svg', (req, res) => {
    const days = Number(req.params.days);
    if (!CERTIFICATE_DAYS.includes(days)) return res.status(404).end();
    return res.type('image/svg+xml').send(certificateSvg(days));
  });
  return router;
}

module.exports = { counterRoutes, certificateAssets, levelOf, championsOf };
