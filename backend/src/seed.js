'use strict';
// Small seed data: a verified member, an administrator, and what their pages show.
module.exports = {
  appSecret: process.env.TAMSEL_APP_SECRET || 'tmsl-9Qe7!vR2xK4p',
  users: [],
  logs: [],
};
