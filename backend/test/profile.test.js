'use strict';
const { describe, test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert');
const { startBackend, SEED } = require('./helpers');
const { PERMISSION_AREAS, PERMISSION_KEYS } = require('../src/seed');
const { ago } = require('../src/rest/notifications');

describe('profile and settings', () => {
  let api;
  before(async () => { api = await startBackend(); });
  after(() => api.close());
  beforeEach(() => api.reset());

  test('the profile needs a valid bearer token', async () => {
    for (const token of [undefined, '', 'made-up-token']) {
      const res = await api.call('GET', '/api/v2/user', { token });
      assert.strictEqual(res.status, 401, String(token));
      assert.strictEqual(res.body.success, false);
      assert.ok(res.body.message.length > 0);
    }
  });

  test('profile fields and permission blocks of a member and an administrator', async () => {
    const member = (await api.call('GET', '/api/v2/user', { token: await api.login(SEED.member) })).body;
    assert.strictEqual(member.success, true);
    const m = member.data;
    assert.strictEqual(typeof m.apple_version, 'string');
    assert.ok(Array.isArray(m.scheduled_announcements));
    assert.deepStrictEqual(m.verification_requests, { manage: false });
    assert.strictEqual(m.gender, 'M');
    assert.strictEqual(m.is_admin, false);
    assert.strictEqual(m.tracker.clean_days, 12);
    const elapsedDays = Math.floor((Date.now() - Date.parse(m.tracker.counter_start_date)) / 86400000);
    assert.strictEqual(elapsedDays, 12, 'the tracker started twelve whole days ago');
    assert.strictEqual(m.unread_notifications, 3);
    assert.ok('ranking' in m, 'the challenges statistics card reads the ranking');

    const admin = (await api.call('GET', '/api/v2/user', { token: await api.login(SEED.admin) })).body.data;
    assert.strictEqual(admin.is_admin, true);
    assert.deepStrictEqual(admin.verification_requests, { manage: true });
    for (const area of PERMISSION_AREAS) {
      assert.deepStrictEqual(Object.keys(m[area]).sort(), [...PERMISSION_KEYS].sort(), area);
      assert.ok(Object.values(m[area]).every((v) => v === false), `member ${area}`);
      assert.ok(Object.values(admin[area]).every((v) => v === true), `admin ${area}`);
    }
  });

  test('the profile query records the device and the running counter', async () => {
    const token = await api.login(SEED.female);
    const query = new URLSearchParams({
      platform: 'ios', FCM: 'fcm-9', timezone: 'AST', timezone_offset: '3', user_app_version: '2.0',
      device_id: 'dev-9', counter_start_date: '2024-03-01 10:00:00.000', last_clean_date: '2024-03-05 08:00:00.000',
      clean_days: '4', slip_days: '1', number_of_slips: '1', longest_clean_days: '4',
      last_shield_shown: '1', last_certificate_shown: '0', counter_shape: '2',
    });
    const res = await api.call('GET', `/api/v2/user?${query}`, { token });
    assert.strictEqual(res.body.data.tracker.counter_start_date, '2024-03-01 10:00:00.000');
    assert.strictEqual(res.body.data.tracker.counter_shape, 2);
    assert.strictEqual(res.body.data.timezone_offset, 3);
    const user = api.backend.store.userByEmail(SEED.female);
    assert.deepStrictEqual([user.fcm, user.device_id], ['fcm-9', 'dev-9']);
  });

  test('logout ends only that session', async () => {
    const first = await api.login(SEED.member);
    const second = await api.login(SEED.member);
    assert.strictEqual((await api.call('POST', '/api/logout', { token: first })).status, 200);
    assert.strictEqual((await api.call('GET', '/api/v2/user', { token: first })).status, 401);
    assert.strictEqual((await api.call('POST', '/api/logout', { token: first })).status, 401);
    assert.strictEqual((await api.call('GET', '/api/v2/user', { token: second })).status, 200);
  });

  test('account deletion removes the account and its sessions', async () => {
    const token = await api.login(SEED.female);
    assert.strictEqual((await api.call('DELETE', '/api/user', { token })).status, 200);
    assert.strictEqual((await api.call('GET', '/api/v2/user', { token })).status, 401);
    const again = await api.call('POST', '/api/v2/login', { body: { email: SEED.female, password: SEED.password } });
    assert.strictEqual(again.status, 401);
  });

  test('password change checks the current password', async () => {
    const token = await api.login(SEED.member);
    const cases = [
      { body: { current_password: 'wrong-one', new_password: 'newpass1', new_password_confirmation: 'newpass1' }, field: 'current_password' },
      { body: { current_password: SEED.password, new_password: 'short', new_password_confirmation: 'short' }, field: 'new_password' },
      { body: { current_password: SEED.password, new_password: 'newpass1', new_password_confirmation: 'newpass2' }, field: 'new_password' },
    ];
    for (const c of cases) {
      const res = await api.call('POST', '/api/settings/password', { token, body: c.body });
      assert.strictEqual(res.status, 422, c.field);
      assert.deepStrictEqual(Object.keys(res.body.errors), [c.field]);
    }
    const res = await api.call('POST', '/api/settings/password', {
      token, body: { current_password: SEED.password, new_password: 'newpass1', new_password_confirmation: 'newpass1' },
    });
    assert.strictEqual(res.status, 200);
    await api.login(SEED.member, 'newpass1');
  });

  test('profile editing by multipart form, with a picture', async () => {
    const token = await api.login(SEED.female);
    let form = new FormData();
    form.append('user_name', 'ahmad_salem');
    let res = await api.call('POST', '/api/settings/account', { token, form });
    assert.strictEqual(res.status, 422);
    assert.ok(res.body.errors.user_name);

    form = new FormData();
    form.append('first_name', 'Sarah');
    form.append('user_name', 'sarah_n');
    form.append('picture', new Blob([Buffer.from('89504e470d0a1a0a', 'hex')], { type: 'image/png' }), 'me.png');
    res = await api.call('POST', '/api/settings/account', { token, form });
    assert.strictEqual(res.status, 200);
    const user = res.body.data.user;
    assert.deepStrictEqual([user.first_name, user.name, user.user_name], ['Sarah', 'Sarah Noor', 'sarah_n']);
    assert.match(user.picture, /\/uploads\/[0-9a-f]{24}\.png$/);
    const picture = await fetch(user.picture);
    assert.strictEqual(picture.headers.get('content-type'), 'image/png');

    form = new FormData();
    form.append('picture', new Blob(['#!/bin/sh'], { type: 'text/x-shellscript' }), '../../evil.sh');
    res = await api.call('POST', '/api/settings/account', { token, form });
    assert.strictEqual(res.status, 422, 'only pictures are accepted');
  });

  test('notification settings', async () => {
    const token = await api.login(SEED.member);
    let res = await api.call('POST', '/api/v2/user/settings/motivational_message', { token, body: { daily_motivation_on: true, daily_motivation_at: '7:05' } });
    assert.strictEqual(res.status, 200);
    res = await api.call('POST', '/api/v2/user/settings/challenge_reminder', { token, body: { challenge_reminder_on: false, challenge_reminder_at: '25:00' } });
    assert.strictEqual(res.status, 422);
    const before = (await api.call('GET', '/api/v2/user', { token })).body.data;
    assert.strictEqual(before.daily_motivation_at, '07:05');
    assert.strictEqual(before.challenge_reminder_on, true, 'a refused change keeps the setting');

    res = await api.call('GET', '/api/v2/update-tribe-notifications-settings', { token });
    assert.deepStrictEqual(res.body.data, { tribe_notifications_enabled: !before.tribe_notifications_enabled });
  });

  test('notifications inbox pages and read marks', async () => {
    const token = await api.login(SEED.member);
    const first = (await api.call('GET', '/api/user/notifications?page=1&per_page=10', { token })).body.data;
    assert.strictEqual(first.items.length, 10);
    assert.deepStrictEqual(first.paginate, { hasMore: true, current: 1, total: 2, total_items: 12 });
    // Newest first, the time as a text of how long ago in the request's language.
    assert.deepStrictEqual(first.items.slice(0, 3).map((n) => n.created_at), ['just now', '5 hours ago', '10 hours ago']);
    const arabic = { get: () => 'ar' };
    const hoursAgo = (h) => new Date(Date.now() - h * 3600 * 1000).toISOString();
    assert.deepStrictEqual([1, 2, 5, 11].map((h) => ago(hoursAgo(h), arabic)),
      ['منذ ساعة', 'منذ ساعتين', 'منذ 5 ساعات', 'منذ 11 ساعة']);
    const second = (await api.call('GET', '/api/user/notifications?page=2&per_page=10', { token })).body.data;
    assert.strictEqual(second.items.length, 2);
    assert.strictEqual(second.paginate.hasMore, false);

    const unread = first.items.find((n) => !n.read);
    assert.strictEqual((await api.call('GET', `/api/user/notifications/${unread.id}`, { token })).status, 200);
    assert.strictEqual((await api.call('GET', '/api/v2/user', { token })).body.data.unread_notifications, 2);
    assert.strictEqual((await api.call('GET', '/api/user/notifications/200', { token })).status, 404, "another user's entry");
  });

  test('voice verification of a female account', async () => {
    const recording = () => {
      const form = new FormData();
      form.append('attachment', new Blob([Buffer.alloc(64)], { type: 'audio/mp4' }), 'rec.m4a');
      return form;
    };
    const adminToken = await api.login(SEED.admin);
    const waiting = async () => (await api.call('GET', '/api/v2/user', { token: adminToken })).body.data.female_verification_requests_count;
    const before = await waiting(); // the seed's own requests
    const male = await api.login(SEED.member);
    assert.strictEqual((await api.call('POST', '/api/v2/verify-female-account', { token: male, form: recording() })).status, 403);
    const female = await api.login(SEED.female);
    assert.strictEqual((await api.call('POST', '/api/v2/verify-female-account', { token: female, form: recording() })).status, 200);
    assert.strictEqual((await api.call('POST', '/api/v2/verify-female-account', { token: female, form: recording() })).status, 409);
    assert.strictEqual((await api.call('GET', '/api/v2/user', { token: female })).body.data.has_pending_verification_request, true);
    assert.strictEqual(await waiting(), before + 1);
  });

  test('questionnaire answers come back in the profile', async () => {
    const token = await api.login(SEED.female);
    const data = {
      question_one: 15, question_two: 'Egypt', question_three: 'Egypt', question_four: 'Single',
      question_five: 'Pornography Only', question_six: 'Daily or More Than Once a Day',
      question_seven: 'Less Than a Year', question_eight: '13 years', question_nine: 'Friend',
      question_ten: 'Websites', question_eleven: ' twice ', question_twelve: 'None', question_thirteen: 'No',
    };
    let res = await api.call('POST', '/api/v2/answer-questions', { token, body: { data: { ...data, question_one: 61 } } });
    assert.strictEqual(res.status, 422);
    res = await api.call('POST', '/api/v2/answer-questions', { token, body: { data } });
    assert.strictEqual(res.status, 200);
    const saved = (await api.call('GET', '/api/v2/user', { token })).body.data.users_questions;
    assert.deepStrictEqual(saved, { ...data, question_eleven: 'twice' });
  });
});
