'use strict';
// In-memory data of the local back end, built from the seed on every start.
const seed = require('./seed');

function createStore() {
  return JSON.parse(JSON.stringify(seed));
}

module.exports = { createStore };
