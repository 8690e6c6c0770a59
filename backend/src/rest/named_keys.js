'use strict';
// A real server refuses a request that carries a key its endpoint does not know. Each route
// module declares, in one table, the query keys, JSON body keys and multipart field names of
// every route it serves:
//
//   const KEYS = {
//     'GET /posts': { query: ['category_id', 'page', 'per_page'] },
//     'POST /posts/:id': { form: ['content', 'pinned'], files: ['attachment'] },
//     'POST /notes': { body: ['title', 'content'] },
//   };
//   namedKeys(router, KEYS);   // before the routes themselves
//
// A key that is not named is answered with HTTP 422 and the key under `errors`. A list key may
// be sent as `name[]` or `name[0]`: both count as `name`. A multipart form is read by the route
// after this check, so its parser calls `refuseUnnamedFields` once the fields are known.
const { fail } = require('./http');
const { t } = require('./messages');

// `tags[]`, `tags[0]` and `tags` are the same key.
function baseKey(key) {
  const bracket = key.indexOf('[');
  return bracket > 0 ? key.slice(0, bracket) : key;
}

function unnamed(keys, allowed) {
  return keys.filter((key) => !allowed.has(baseKey(key)));
}

function refuse(req, res, where, keys) {
  const errors = {};
  for (const key of keys) errors[key] = `${t(req, 'unknownKey')}: ${key} (${where})`;
  return fail(res, 422, errors[keys[0]], errors);
}

function isPlainObject(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

function declared(keys) {
  return {
    query: new Set(keys.query || []),
    // A form route also reads the same fields from a JSON body.
    body: new Set([...(keys.body || []), ...(keys.form || [])]),
    form: new Set([...(keys.form || []), ...(keys.files || [])]),
  };
}

function check(allowed) {
  const guard = (req, res, next) => {
    const badQuery = unnamed(Object.keys(req.query || {}), allowed.query);
    if (badQuery.length > 0) return refuse(req, res, 'query', badQuery);
    if (req.is('multipart/form-data')) {
      req.namedFields = allowed.form;
      return next();
    }
    if (isPlainObject(req.body)) {
      const badBody = unnamed(Object.keys(req.body), allowed.body);
      if (badBody.length > 0) return refuse(req, res, 'body', badBody);
    }
    return next();
  };
  guard.namedKeys = allowed;
  return guard;
}

// Registers the check of each declared route ahead of the route's own handlers.
function namedKeys(router, table) {
  for (const [route, keys] of Object.entries(table)) {
    const space = route.indexOf(' ');
    const method = route.slice(0, space).toLowerCase();
    const path = route.slice(space + 1);
    router[method](path, check(declared(keys)));
  }
  return router;
}

// After a multipart parser: the form's fields and files against the route's names.
function refuseUnnamedFields(req, res, next) {
  const allowed = req.namedFields;
  if (!allowed) return next();
  const keys = [...Object.keys(req.body || {})];
  if (req.file) keys.push(req.file.fieldname);
  const files = Array.isArray(req.files) ? req.files : Object.values(req.files || {}).flat();
  for (const file of files) keys.push(file.fieldname);
  const bad = unnamed(keys, allowed);
  if (bad.length > 0) return refuse(req, res, 'form', bad);
  return next();
}

module.exports = { namedKeys, refuseUnnamedFields };
