'use strict';
// Account records as the application reads them, user-name rules and e-mailed codes.
const crypto = require('crypto');
const { profileTribe } = require('./tribes');
const { PERMISSION_AREAS } = require('../seed');

const CODE_TTL_MS = 10 * 60 * 1000;
const USER_NAME_RE = /^[A-Za-z0-9_]+$/;

// The `user` of a sign-in answer.
function userSummary(user) {
  return {
    id: user.id,
    name: user.name,
    first_name: user.first_name,
    last_name: user.last_name,
    email: user.email,
    verified: user.verified,
    has_password: user.has_password,
    gender: user.gender,
    picture: user.picture,
    avatar: user.avatar,
    challenge_cups: user.challenge_cups,
    profile_completed: user.profile_completed,
  };
}

// The whole profile, the `data` of GET /api/v2/user.
function profileOf(user, store) {
  const unread = store.notifications.filter((n) => n.user_id === user.id && !n.read).length;
  const admin = user.is_admin;
  const profile = {
    id: user.id,
    name: user.name,
    first_name: user.first_name,
    last_name: user.last_name,
    user_name: user.user_name,
    email: user.email,
    verified: user.verified,
    has_password: user.has_password,
    gender: user.gender,
    picture: user.picture,
    avatar: user.avatar,
    challenge_cups: user.challenge_cups,
    ranking: user.ranking ?? null,
    tribe_notifications_enabled: user.tribe_notifications_enabled,
    pending_posts: admin ? store.pending.posts : 0,
    is_super_admin: user.is_super_admin,
    user_international_tribe: store.universalTribeId,
    apple_version: store.appleVersion,
    profile_completed: user.profile_completed,
    is_social_login: user.is_social_login,
    is_badged: user.is_badged,
    badge_name: user.badge_name,
    unread_notifications: unread,
    pending_stories: admin ? store.pending.stories : 0,
    pending_reports: admin ? store.pending.reports : 0,
    female_verification_requests_count: user.manage_verification_requests
      ? store.verificationRequests.filter((r) => r.status === 'pending').length
      : 0,
    journey_start_date: user.journey_start_date,
    daily_tracker_points: user.daily_tracker_points,
    daily_tracked: user.daily_tracked,
    muted_at: user.muted_at,
    unmute_at: user.unmute_at,
    is_currently_muted: user.is_currently_muted,
    partially_banned_at: user.partially_banned_at,
    max_number_of_tribe_members: store.maxTribeMembers,
    users_questions: user.users_questions,
    canSendStory: user.can_send_story,
    absence_message: null,
    is_admin: user.is_admin,
    tracker: user.tracker,
    challenge_reminder_on: user.challenge_reminder_on,
    challenge_reminder_at: user.challenge_reminder_at,
    daily_motivation_on: user.daily_motivation_on,
    can_view_any_tribe: user.can_view_any_tribe,
    daily_motivation_at: user.daily_motivation_at,
  };
  for (const area of PERMISSION_AREAS) profile[area] = user.permissions[area];
  Object.assign(profile, {
    is_female_verified: user.is_female_verified,
    has_pending_verification_request: user.has_pending_verification_request,
    verification_requests: { manage: user.manage_verification_requests },
    donations_on: store.donationsOn,
    challenges_activated: store.challengesActivated,
    upcoming_round_at: store.upcomingRoundAt,
    timezone_offset: user.timezone_offset,
    tribe_data: profileTribe(store, user, store.restOrigin || ''),
    scheduled_announcements: user.verified ? store.scheduledAnnouncements : [],
  });
  return profile;
}

// Message key of what is wrong with a user name, or null when it is well formed.
function userNameProblem(value) {
  if (typeof value !== 'string' || value.trim() === '') return 'userNameRequired';
  if (value.length < 5) return 'userNameShort';
  if (!USER_NAME_RE.test(value)) return 'userNameChars';
  return null;
}

// "Mails" a new six-digit code: it lands in the store's mailbox, which only the test
// endpoints read. A new code replaces the earlier codes of the same purpose.
function sendCode(store, email, purpose) {
  const address = email.trim().toLowerCase();
  store.mailbox = store.mailbox.filter((m) => !(m.email === address && m.purpose === purpose));
  const code = String(crypto.randomInt(0, 1000000)).padStart(6, '0');
  const now = Date.now();
  const entry = { email: address, purpose, code, sentAt: now, expiresAt: now + CODE_TTL_MS };
  store.mailbox.push(entry);
  return entry;
}

// 'ok', 'wrong' or 'expired' for a typed code. A code is compared as typed (text).
function checkCode(store, email, purpose, code) {
  const address = typeof email === 'string' ? email.trim().toLowerCase() : '';
  const entry = store.mailbox.find((m) => m.email === address && m.purpose === purpose);
  if (!entry || typeof code !== 'string' || code.length !== entry.code.length
      || !crypto.timingSafeEqual(Buffer.from(code), Buffer.from(entry.code))) {
    return 'wrong';
  }
  return entry.expiresAt < Date.now() ? 'expired' : 'ok';
}

function consumeCode(store, email, purpose) {
  const address = email.trim().toLowerCase();
  store.mailbox = store.mailbox.filter((m) => !(m.email === address && m.purpose === purpose));
}

module.exports = {
  userSummary, profileOf, userNameProblem, sendCode, checkCode, consumeCode, CODE_TTL_MS,
};
