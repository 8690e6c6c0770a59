'use strict';
// Seed of the administration: moderators with and without each right, announcements of every
// schedule (sent and scheduled), advertisements, female members' verification requests with
// short voice recordings made here, and open reports of posts, comments and tribe messages.
// Ids of the extra users lie in 2000-2099.
const { permissionBlocks, baseUser, SEED_PASSWORD } = require('./seed');

const DAY_MS = 24 * 60 * 60 * 1000;

// A short WAV recording: a rising then falling voice-like tone of `seconds` at 8 kHz, 16 bits.
function voiceWav(seed, seconds = 1.6) {
  const rate = 8000;
  const count = Math.round(rate * seconds);
  const buffer = Buffer.alloc(44 + count * 2);
  buffer.write('RIFF', 0);
  buffer.writeUInt32LE(36 + count * 2, 4);
  buffer.write('WAVE', 8);
  buffer.write('fmt ', 12);
  buffer.writeUInt32LE(16, 16);
  buffer.writeUInt16LE(1, 20); // PCM
  buffer.writeUInt16LE(1, 22); // mono
  buffer.writeUInt32LE(rate, 24);
  buffer.writeUInt32LE(rate * 2, 28);
  buffer.writeUInt16LE(2, 32);
  buffer.writeUInt16LE(16, 34);
  buffer.write('data', 36);
  buffer.writeUInt32LE(count * 2, 40);
  const base = 180 + (seed % 7) * 20;
  let phase = 0;
  for (let i = 0; i < count; i += 1) {
    const t = i / count;
    const pitch = base * (1 + 0.25 * Math.sin(Math.PI * t * 3));
    phase += (2 * Math.PI * pitch) / rate;
    const envelope = Math.min(1, t * 10, (1 - t) * 10) * (0.6 + 0.4 * Math.sin(Math.PI * t * 8) ** 2);
    const sample = envelope * (0.6 * Math.sin(phase) + 0.25 * Math.sin(2 * phase) + 0.1 * Math.sin(3 * phase));
    buffer.writeInt16LE(Math.round(sample * 12000), 44 + i * 2);
  }
  return buffer;
}

function rights(areas) {
  const blocks = permissionBlocks(false);
  for (const [area, granted] of Object.entries(areas)) {
    for (const key of granted) blocks[area][key] = true;
  }
  return blocks;
}

const FEMALE_NAMES = [
  ['Mariam', 'مريم'], ['Huda', 'هدى'], ['Layla', 'ليلى'], ['Noura', 'نورة'], ['Aisha', 'عائشة'],
  ['Reem', 'ريم'], ['Salma', 'سلمى'], ['Dana', 'دانة'], ['Farah', 'فرح'], ['Yasmin', 'ياسمين'],
  ['Lina', 'لينا'], ['Rana', 'رنا'], ['Hala', 'هالة'], ['Jana', 'جنى'], ['Maya', 'مايا'],
  ['Amal', 'أمل'], ['Rasha', 'رشا'], ['Samar', 'سمر'], ['Duha', 'ضحى'], ['Ghada', 'غادة'],
  ['Asma', 'أسماء'], ['Rawan', 'روان'], ['Abeer', 'عبير'],
];

function addAdminSeed(data, now) {
  const iso = (ms) => new Date(ms).toISOString();
  const day = (offset) => iso(now + offset * DAY_MS).slice(0, 10);

  // Moderators: one per kind of partial right, and one with none of them.
  const moderator = {
    ...baseUser(now),
    id: 2001,
    first_name: 'Khaled',
    last_name: 'Mansour',
    name: 'Khaled Mansour',
    user_name: 'khaled_moderator',
    email: 'moderator@tamsel.test',
    password: SEED_PASSWORD,
    gender: 'M',
    is_admin: true,
    permissions: rights({ report: ['view', 'ignore', 'delete'], announcement: ['view'], ads: ['view'] }),
  };
  const announcer = {
    ...baseUser(now),
    id: 2002,
    first_name: 'Fatima',
    last_name: 'Zahra',
    name: 'Fatima Zahra',
    user_name: 'fatima_announcer',
    email: 'announcer@tamsel.test',
    password: SEED_PASSWORD,
    gender: 'F',
    is_admin: true,
    is_female_verified: true,
    manage_verification_requests: true,
    permissions: rights({ announcement: ['view', 'create', 'edit'], ads: ['view', 'create'] }),
  };
  // The members who sent the requests are not accounts here (no sign-in, no password to hash
  // on every reset): a request carries their name itself.
  const females = FEMALE_NAMES.map(([en, ar], i) => ({ id: 2010 + i, name: i % 2 ? ar : en }));
  data.users.push(moderator, announcer);

  // Verification requests: 23 waiting (three pages of ten), 3 of them set aside for revision.
  data.adminRecordings = new Map();
  data.verificationRequests.push(...females.map((u, i) => {
    const name = `verify-${u.id}.wav`;
    data.adminRecordings.set(name, voiceWav(i));
    return {
      id: 3000 + i,
      user_id: u.id,
      user_name: u.name,
      status: i >= 20 ? 'revise' : 'pending',
      attachment: `/static/admin/${name}`,
      created_at: iso(now - (i + 1) * 3 * 60 * 60 * 1000),
    };
  }));

  const button = (text, url) => [{ text, url, action: '1' }];
  const announcement = (id, fields) => ({
    id,
    title: '',
    content: null,
    created_at: iso(now - (60 - id % 60) * 60 * 60 * 1000),
    notify_via: 'DB,FCM',
    select_users: 'all',
    selected_user: null,
    is_scheduled: false,
    frequency: 'once',
    send_at_date: null,
    send_at_time: null,
    recurring_day: null,
    recurring_weekday: null,
    start_at: null,
    end_at: null,
    gender: 'all',
    countries: [],
    buttons: null,
    created_after: null,
    created_before: null,
    last_active_after: null,
    last_active_before: null,
    targeted_users_count: 1250,
    sent: false,
    ...fields,
  });
  const announcements = [
    announcement(401, { title: 'مرحبا بكم في تامسل', content: 'نسعد بانضمامك إلى رحلة التعافي.', sent: true, notify_via: 'DB' }),
    announcement(402, { title: 'New recovery course', content: 'The 30-day course is open now.', sent: true, buttons: button('Join now', 'https://tamsel.app/courses') }),
    announcement(403, { title: 'تذكير المساء', content: 'كل يوم نظيف خطوة نحو الحرية.', is_scheduled: true, frequency: 'daily', send_at_time: '21:0:00', start_at: day(-3), end_at: day(90) }),
    announcement(404, { title: 'Friday reflection', content: 'Write one thing you are grateful for.', is_scheduled: true, frequency: 'weekly', recurring_weekday: 5, send_at_time: '18:30:00', start_at: day(-10), end_at: day(180), gender: 'males' }),
    announcement(405, { title: 'مراجعة الشهر', content: 'راجع إحصاءاتك وشهاداتك هذا الشهر.', is_scheduled: true, frequency: 'monthly', recurring_day: 1, send_at_time: '10:0:00', start_at: day(-30), end_at: day(365), countries: ['SA', 'JO', 'EG'] }),
    announcement(406, { title: 'Live session on Sunday', content: 'Join the live Q&A this Sunday evening.', is_scheduled: true, frequency: 'once', send_at_date: day(4), send_at_time: '20:0:00', notify_via: 'FCM', gender: 'approved_females' }),
    announcement(407, { title: 'رسالة خاصة', content: 'تهانينا على ثلاثين يوما!', select_users: 'one', selected_user: 'member@tamsel.test', sent: true, targeted_users_count: 1 }),
    announcement(408, { title: 'Weekly Sunday check-in', content: 'How was your week?', is_scheduled: true, frequency: 'weekly', recurring_weekday: 0, send_at_time: '9:5:00', start_at: day(-1), end_at: day(60), sent: true }),
  ];
  for (let i = 0; i < 16; i += 1) {
    announcements.push(announcement(420 + i, {
      title: i % 2 ? `نصيحة اليوم ${i + 1}` : `Tip of the day ${i + 1}`,
      content: i % 2 ? 'ابتعد عن الهاتف قبل النوم بساعة.' : 'Keep your phone out of the bedroom.',
      sent: true,
      notify_via: i % 3 === 0 ? 'DB' : 'DB,FCM',
    }));
  }
  data.announcements = announcements;
  data.nextAnnouncementId = 500;

  data.advertisements = [
    {
      id: 61,
      url: 'https://tamsel.app/courses',
      from_date: day(-2), to_date: day(30), from_time: '8:0:00', to_time: '23:0:00',
      ad_content: [
        { locale: 'ar', title: '<b>دورة التعافي</b>', content: '<p>انضم إلى دورة <b>الثلاثين يوما</b> مع مرشدين متخصصين.</p>', btn: 'انضم الآن' },
        { locale: 'en', title: null, content: null, btn: null },
      ],
      seen_by: [],
    },
    {
      id: 62,
      url: 'https://tamsel.app/donate',
      from_date: day(-40), to_date: day(-10), from_time: '0:0:00', to_time: '23:59:00',
      ad_content: [
        { locale: 'ar', title: 'ادعم تامسل', content: '<p>تبرعك يساعد آلاف الشباب.</p>', btn: 'تبرع' },
        { locale: 'en', title: null, content: null, btn: null },
      ],
      seen_by: [],
    },
  ];
  data.nextAdvertisementId = 100;

  // Reports: the forum's over three pages, the tribes' over two.
  const poster = (id, name) => ({ id, name, user_name: name.replace(/\s+/g, '_').toLowerCase(), picture: null, is_badged: false });
  const people = [poster(1, 'Ahmad Salem'), poster(4, 'Sara Noor'), poster(2010, 'Mariam'), poster(2011, 'هدى'), poster(2012, 'Layla')];
  const reasons = ['محتوى غير لائق', 'Spam or advertising', 'إساءة لعضو', 'Shares a link to harmful content', 'كشف معلومات شخصية'];
  // A few reported texts run long, as real posts do, so that the cards fold them.
  const longPost = [
    'منشور تم الإبلاغ عنه بسبب محتواه. يروي صاحبه يومه بالتفصيل، ثم يضع روابط لمواقع لا علاقة لها بالتعافي، '
      + 'ويكرر الدعوة إليها في كل فقرة، ويطلب من الأعضاء مراسلته خارج التطبيق لمعرفة المزيد عن برنامجه الخاص '
      + 'الذي يعد بالشفاء في أسبوع واحد مقابل اشتراك شهري.',
    'A post that members reported for its content. Its author tells the story of his day at length, then adds '
      + 'links to sites that have nothing to do with recovery, repeats the invitation in every paragraph and asks '
      + 'members to write to him outside the application about a private programme that promises a cure in one '
      + 'week for a monthly fee.',
  ];
  const longMessage = 'رسالة طويلة في القبيلة تحتاج مراجعة: يكتب صاحبها عن أعضاء آخرين بأسمائهم، ويعيد نشر ما قالوه '
    + 'في جلسات خاصة، ويدعو الجميع إلى مغادرة القبيلة والانضمام إلى مجموعة أخرى خارج التطبيق.';
  const reports = [];
  for (let i = 0; i < 24; i += 1) {
    const owner = people[i % people.length];
    const reporter = people[(i + 2) % people.length];
    const tribe = i >= 16;
    const report = {
      id: 700 + i,
      reason: reasons[i % reasons.length],
      reporter,
      created_at: iso(now - (i + 1) * 2 * 60 * 60 * 1000),
      has_seen: false,
      type: tribe ? 'message' : (i % 3 === 2 ? 'comment' : 'post'),
      reportable_id: String(900 + i),
      tribe,
      status: 'open',
    };
    if (tribe) {
      report.comment = { id: 900 + i, comment: i === 17 ? longMessage : (i % 2 ? 'رسالة في القبيلة تحتاج مراجعة' : 'A tribe message that was reported'), created_at: report.created_at, user: owner };
    } else if (i % 3 === 2) {
      report.comment = { id: 900 + i, comment: i % 2 ? 'تعليق مسيء على منشور' : 'A rude comment under a post', created_at: report.created_at, pinned: false, anonymous: false, liked: false, likes_count: 1, user: owner };
    } else {
      report.post = {
        id: 900 + i,
        title: null,
        content: i % 4 === 0 ? longPost[(i / 4) % 2] : (i % 2 ? 'منشور تم الإبلاغ عنه بسبب محتواه' : 'A post that members reported for its content'),
        pinned: false, anonymous: false, created_at: report.created_at,
        liked: false, bookmarked: false, commented: false, likes_count: 3, bookmarks_count: 0, comments_count: 2,
        is_owner: false, user: owner,
        ...(i === 3 ? { link: 'https://example.com/article', link_title: 'An article' } : {}),
      };
    }
    reports.push(report);
  }
  data.reports = reports;
  data.pending.reports = reports.length;
}

module.exports = { addAdminSeed, voiceWav };
