'use strict';
// The ninety-day journey: the application reports the moment its journey started, once;
// the profile hands it back after the next sign-in.
const express = require('express');
const { localeOf } = require('./messages');
const { ok, invalid, requireAuth } = require('./http');
const { namedKeys } = require('./named_keys');

// A local date-time as ISO-8601 text, or a date alone: 2024-06-01, 2024-06-01T12:00:00.000.
const START_RE = /^(\d{4})-(\d{2})-(\d{2})(?:[T ]([01]\d|2[0-3]):([0-5]\d)(?::([0-5]\d)(?:[.,]\d{1,6})?)?)?$/;

function isStartDate(value) {
  if (typeof value !== 'string') return false;
  const m = START_RE.exec(value.trim());
  if (!m) return false;
  const [y, mo, d] = [Number(m[1]), Number(m[2]), Number(m[3])];
  const day = new Date(Date.UTC(y, mo - 1, d));
  return day.getUTCFullYear() === y && day.getUTCMonth() === mo - 1 && day.getUTCDate() === d;
}

function say(req, en, ar) {
  return localeOf(req) === 'en' ? en : ar;
}

const JOURNEY_KEYS = {
  'POST /journey-start': { body: ['date'] },
};

function journeyRoutes(store) {
  const router = express.Router();
  namedKeys(router, JOURNEY_KEYS);

  router.post('/journey-start', requireAuth(store), (req, res) => {
    const date = (req.body || {}).date;
    if (!isStartDate(date)) {
      return invalid(req, res, { date: say(req, 'The start date is not valid.', 'تاريخ البداية غير صحيح') });
    }
    req.user.journey_start_date = date.trim();
    return ok(res, say(req, 'Your journey has started', 'بدأت رحلتك'), null);
  });

  return router;
}

module.exports = { journeyRoutes, isStartDate };
