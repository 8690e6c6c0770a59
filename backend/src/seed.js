'use strict';
// Seed data of the local back end: four accounts (a member, an administrator, an account that
// has not confirmed its e-mail yet and a female member) and the content their pages show.
// `build()` makes a fresh copy whose dates are relative to now; the store calls it on every
// start and on every reset. Seed passwords are hashed by the store and never kept in the clear.

const { addForumSeed } = require('./seed_forum');
const { buildMedia } = require('./seed_media');
const { librarySeed } = require('./seed_library');
const { seedChat } = require('./seed_chat');

const DAY_MS = 24 * 60 * 60 * 1000;

// Value of the X_APP_SECRET header that every request must carry.
const appSecret = process.env.TAMSEL_APP_SECRET || 'tmsl-9Qe7!vR2xK4p';

// Password of every seed account (see backend/README.md).
const SEED_PASSWORD = 'Tamsel@123';

const PERMISSION_KEYS = [
  'view', 'create', 'edit', 'delete', 'send', 'attach_image', 'attach_video', 'attach_audio',
  'reject', 'ignore', 'approve', 'ban', 'cancel', 'view-user-survey', 'partial-ban', 'copy_item',
  'mute', 'send-message', 'view-hidden',
];

const PERMISSION_AREAS = [
  'announcement', 'ads', 'user', 'tribes', 'community', 'report',
  'community.post', 'community.story', 'community.comment',
];

function permissionBlocks(value) {
  const blocks = {};
  for (const area of PERMISSION_AREAS) {
    blocks[area] = Object.fromEntries(PERMISSION_KEYS.map((k) => [k, value]));
  }
  return blocks;
}

function daysAgo(now, days, hour = 21) {
  const d = new Date(now - days * DAY_MS);
  d.setUTCHours(hour, 0, 0, 0);
  return d.toISOString();
}

function baseUser(now) {
  return {
    last_name: '',
    verified: true,
    has_password: true,
    picture: null,
    avatar: 1,
    challenge_cups: 0,
    tribe_notifications_enabled: true,
    profile_completed: true,
    is_social_login: false,
    provider_name: null,
    provider_id: null,
    is_admin: false,
    is_super_admin: false,
    is_badged: false,
    badge_name: null,
    daily_tracker_points: 0,
    daily_tracked: false,
    muted_at: null,
    unmute_at: null,
    is_currently_muted: false,
    partially_banned_at: null,
    can_send_story: true,
    challenge_reminder_on: false,
    challenge_reminder_at: '19:00',
    daily_motivation_on: false,
    daily_motivation_at: '20:00',
    can_view_any_tribe: false,
    is_female_verified: false,
    has_pending_verification_request: false,
    manage_verification_requests: false,
    journey_start_date: null,
    tracker: null,
    users_questions: null,
    permissions: permissionBlocks(false),
    fcm: null,
    device_id: null,
    platform: null,
    timezone: null,
    timezone_offset: 3,
    app_version: null,
    created_at: daysAgo(now, 60, 9),
  };
}

function build(now = Date.now()) {
  // The member's counter started twelve whole days (and two hours) ago.
  const counterStart = new Date(now - 12 * DAY_MS - 2 * 60 * 60 * 1000).toISOString();
  const member = {
    ...baseUser(now),
    id: 1,
    first_name: 'Ahmad',
    last_name: 'Salem',
    name: 'Ahmad Salem',
    user_name: 'ahmad_salem',
    email: 'member@tamsel.test',
    password: SEED_PASSWORD,
    gender: 'M',
    challenge_cups: 7,
    daily_tracker_points: 11,
    challenge_reminder_on: true,
    daily_motivation_on: true,
    daily_motivation_at: '21:30',
    journey_start_date: daysAgo(now, 9).slice(0, 10),
    tracker: {
      counter_start_date: counterStart,
      clean_days: 12,
      slip_days: 2,
      last_clean_date: counterStart,
      number_of_slips: 3,
      longest_clean_days: 20,
      last_shield_shown: 2,
      last_certificate_shown: 0,
      counter_shape: 0,
    },
    // The history of the daily follow-up, newest first.
    war_events: [
      { name: 'Victory Day', days: '12', type: '1', achieved: true, date: daysAgo(now, 0, 20) },
      { name: 'Victory Day', days: '11', type: '1', achieved: true, date: daysAgo(now, 1, 20) },
      { name: 'Slip Day', days: '3', type: '2', achieved: true, date: daysAgo(now, 15, 22) },
      { name: 'Victory Day', days: '2', type: '1', achieved: false, date: daysAgo(now, 16, 20) },
    ],
    battles: [],
    users_questions: {
      question_one: 27,
      question_two: 'Jordan',
      question_three: 'Jordan',
      question_four: 'Single',
      question_five: 'Pornography and Masturbation',
      question_six: 'Regularly (Multiple Times a Week)',
      question_seven: '4 to 6 Years',
      question_eight: '14 years',
      question_nine: 'Internet',
      question_ten: 'Social Media',
      question_eleven: 'Three times, the longest for a month',
      question_twelve: 'None',
      question_thirteen: 'No',
    },
  };

  const admin = {
    ...baseUser(now),
    id: 2,
    first_name: 'Tamsel',
    last_name: 'Admin',
    name: 'Tamsel Admin',
    user_name: 'tamsel_admin',
    email: 'admin@tamsel.test',
    password: SEED_PASSWORD,
    gender: 'M',
    is_admin: true,
    is_super_admin: true,
    is_badged: true,
    badge_name: 'Moderator',
    can_view_any_tribe: true,
    manage_verification_requests: true,
    permissions: permissionBlocks(true),
  };

  const unverified = {
    ...baseUser(now),
    id: 3,
    first_name: 'Omar',
    last_name: 'Khaled',
    name: 'Omar Khaled',
    user_name: 'omar_khaled',
    email: 'unverified@tamsel.test',
    password: SEED_PASSWORD,
    gender: 'M',
    verified: false,
  };

  const female = {
    ...baseUser(now),
    id: 4,
    first_name: 'Sara',
    last_name: 'Noor',
    name: 'Sara Noor',
    user_name: 'sara_noor',
    email: 'sara@tamsel.test',
    password: SEED_PASSWORD,
    gender: 'F',
    challenge_cups: 3,
    daily_tracker_points: 4,
  };

  const notifications = [];
  const kinds = [
    { type: 'comment', subtype: 'post', title: 'New comment on your post', body: 'Khaled commented: stay strong, brother!', model_type: 'post', model_id: '5' },
    { type: 'general', subtype: 'announcement', title: 'A new recovery course', body: 'The 30-day course is now open: https://tamsel.app/courses' },
    { type: 'tribe-message', subtype: 'message', title: 'Your tribe', body: 'Three members wrote in your tribe today.', model_type: 'tribe', model_id: '1' },
    { type: 'like', subtype: 'post', title: 'Your post was liked', body: 'Twelve members liked your post.', model_type: 'post', model_id: '5' },
  ];
  for (let i = 0; i < 12; i += 1) {
    const k = kinds[i % kinds.length];
    notifications.push({
      id: 100 + i,
      user_id: member.id,
      type: k.type,
      subtype: k.subtype,
      title: k.title,
      read: i >= 3,
      data: { body: k.body, model_type: k.model_type || null, model_id: k.model_id || null, parent_type: null, parent_id: null },
      created_at: new Date(now - i * 5 * 60 * 60 * 1000).toISOString(),
    });
  }
  notifications.push({
    id: 200,
    user_id: admin.id,
    type: 'report',
    subtype: 'post',
    title: 'New report',
    read: false,
    data: { body: 'A post was reported for review.', model_type: 'post', model_id: '5', parent_type: null, parent_id: null },
    created_at: new Date(now - 60 * 60 * 1000).toISOString(),
  });

  // The member's diary: a few notes of the last days, in Arabic as members write them.
  const notes = [
    [9, 'اليوم الأول من جديد', 'قررت أن أبدأ من جديد. حذفت التطبيقات التي كانت تجرّني، وأخبرت صديقي المقرّب بما أمرّ به. أشعر بالخوف لكن أيضاً بشيء من الأمل.'],
    [6, 'ليلة صعبة', 'شعرت برغبة قوية قبل النوم. خرجت من الغرفة وتوضأت وقرأت قليلاً حتى هدأت. تعلمت أن الهاتف لا يدخل غرفة النوم بعد اليوم.'],
    [3, 'ما الذي يساعدني', 'المشي بعد العصر، وإغلاق الهاتف بعد العاشرة، والحديث مع أخي. عندما أكون متعباً أو وحيداً تزيد الرغبة، فأنتبه لهذه الأوقات.'],
    [1, 'أسبوع كامل', 'أكملت سبعة أيام نظيفة. أشعر بتركيز أكبر في العمل ونوم أفضل. سأكافئ نفسي بعشاء مع العائلة.'],
  ].map(([days, title, content], i) => ({
    id: 500 + i,
    note_id: i + 1,
    user_id: member.id,
    title,
    content,
    created_at: daysAgo(now, days, 19),
  }));

  const data = addForumSeed({
    users: [member, admin, unverified, female],
    media: buildMedia(),
    logs: [],
    notes,
    nextNoteId: 600,
    notifications,
    invitations: [
      { id: 1, inviter_id: member.id, invitee_id: null, invitee_name: 'Yousef Ali', invitee_picture: null, created_at: daysAgo(now, 20) },
      { id: 2, inviter_id: member.id, invitee_id: null, invitee_name: 'Mahmoud Hasan', invitee_picture: null, created_at: daysAgo(now, 4) },
    ],
    invitationTarget: 5,
    universalTribeId: '1',
    appleVersion: '4.5',
    donationsOn: true,
    challengesActivated: true,
    upcomingRoundAt: new Date(now + 6 * DAY_MS).toISOString(),
    maxTribeMembers: 12,
    ...librarySeed(),
    pending: { posts: 3, stories: 2, reports: 4 },
    // The announcements the server schedules for every verified account, as an operator sets
    // them up: a daily message that runs for four years (about 1,460 occurrences), a weekly
    // and a monthly one (day 31: shorter months roll into the next), a one-time notice with
    // a button, and a daily one that ended before it began (schedules nothing).
    scheduledAnnouncements: [
      {
        id: 31,
        title: 'تذكير الأسبوع',
        content: 'اقرأ مقالا واحدا من دليل التعافي هذا الأسبوع.',
        frequency: 'weekly',
        send_at_date: null,
        send_at_time: '18:00',
        recurring_day: null,
        recurring_weekday: 5,
        start_at: daysAgo(now, 7, 0),
        end_at: new Date(now + 365 * DAY_MS).toISOString(),
        timezone: 'Asia/Riyadh',
        buttons: [],
      },
      {
        id: 32,
        title: 'رسالة المساء',
        content: 'كل يوم نظيف خطوة نحو حريتك. استمر!',
        frequency: 'daily',
        send_at_date: null,
        send_at_time: '21:00',
        recurring_day: null,
        recurring_weekday: null,
        start_at: daysAgo(now, 30, 0),
        end_at: new Date(now + 4 * 365 * DAY_MS).toISOString(),
        timezone: 'Asia/Riyadh',
        buttons: [],
      },
      {
        id: 33,
        title: 'Monthly review',
        content: 'Look back at your month: your statistics and certificates are waiting.',
        frequency: 'monthly',
        send_at_date: null,
        send_at_time: '10:00',
        recurring_day: 31,
        recurring_weekday: null,
        start_at: daysAgo(now, 3, 0),
        end_at: new Date(now + 2 * 365 * DAY_MS).toISOString(),
        timezone: 'Asia/Riyadh',
        buttons: [],
      },
      {
        id: 34,
        title: 'دورة التعافي الجديدة',
        content: 'بدأ التسجيل في دورة الثلاثين يوما.',
        frequency: 'once',
        send_at_date: daysAgo(now, -5, 0).slice(0, 10),
        send_at_time: '19:30',
        recurring_day: null,
        recurring_weekday: null,
        start_at: null,
        end_at: null,
        timezone: 'Asia/Riyadh',
        buttons: JSON.stringify([{ text: 'سجل الآن', url: 'https://tamsel.app/courses', action: 'open_course' }]),
      },
      {
        id: 35,
        title: 'Ramadan evenings',
        content: 'An old series that has ended.',
        frequency: 'daily',
        send_at_date: null,
        send_at_time: '22:00',
        recurring_day: null,
        recurring_weekday: null,
        start_at: daysAgo(now, 400, 0),
        end_at: daysAgo(now, 370, 0),
        timezone: 'Asia/Riyadh',
        buttons: [],
      },
    ],
    verificationRequests: [],
  }, now, { baseUser, permissionBlocks, SEED_PASSWORD });
  require('./seed_tribes').addTo(data, { now, baseUser, password: SEED_PASSWORD });
  data.tribeChat = seedChat({ now, data });
  require('./seed_challenges').seedChallenges(data, now);
  require('./seed_admin').addAdminSeed(data, now);
  return data;
}

module.exports = {
  appSecret, SEED_PASSWORD, PERMISSION_KEYS, PERMISSION_AREAS, permissionBlocks, baseUser, build,
};
