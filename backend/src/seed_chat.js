'use strict';
// Seed of the tribe rooms: a lively room of several hundred messages (replies, mentions,
// pictures, voice notes, reactions, pins, join and leave notices, a pending join request)
// in the tribe "فرسان الصباح" of seed_tribes.js, and a shorter history in the universal chat.
// Ten more members (ids 1600-1609) talk in them; four of them join that tribe. Called from
// seed.build() after the tribes; dates are relative to `now`.
const { isoMicros } = require('./tribe_chat_rooms');

// The room's tribe (seed_tribes.js: led by khalid_amer, 1500).
const ROOM_TRIBE_ID = '11';
// Members of the room who sign in: the leader (seed_tribes.js) and one of ours.
const ROOM_LEADER_EMAIL = 'khalid_amer@tamsel.test';
const ROOM_MEMBER_EMAIL = 'yousef_n@tamsel.test';

const PEOPLE = [
  [1600, 'Nasser', 'Al-Harbi', 'nasser_h'],
  [1601, 'Yousef', 'Nasser', 'yousef_n'],
  [1602, 'Faisal', 'Omar', 'faisal_o'],
  [1603, 'Hamza', 'Saeed', 'hamza_s'],
  [1604, 'Bilal', 'Ahmed', 'bilal_a'],
  [1605, 'Tariq', 'Jaber', 'tariq_j'],
  [1606, 'Majed', 'Ali', 'majed_a'],
  [1607, 'Anas', 'Kareem', 'anas_k'],
  [1608, 'Ibrahim', 'Fouad', 'ibrahim_f'],
  [1609, 'Mazen', 'Rami', 'mazen_r'],
];

const LINES = [
  ['Good morning everyone, day 14 for me today.', 'صباح الخير يا شباب، اليوم الرابع عشر لي.'],
  ['Keep going, the first month is the hardest.', 'استمروا، الشهر الأول هو الأصعب.'],
  ['I had a hard night but I stayed away from the phone.', 'كانت ليلتي صعبة لكني ابتعدت عن الهاتف.'],
  ['Walking after Asr really helps me.', 'المشي بعد العصر يساعدني كثيرا.'],
  ['Who wants to join the morning challenge?', 'من يريد الانضمام لتحدي الصباح؟'],
  ['Remember to drink water and sleep early.', 'تذكروا شرب الماء والنوم مبكرا.'],
  ['Proud of all of you.', 'فخور بكم جميعا.'],
  ['I deleted two more apps today.', 'حذفت تطبيقين آخرين اليوم.'],
  ['When the urge comes I leave the room and call my brother.', 'عندما تأتي الرغبة أخرج من الغرفة وأتصل بأخي.'],
  ['Thirty days! Thank you for the support.', 'ثلاثون يوما! شكرا على الدعم.'],
  ['Do not be hard on yourself after a slip, start again.', 'لا تقس على نفسك بعد الانتكاسة، ابدأ من جديد.'],
  ['Reading before sleep replaced my old habit.', 'القراءة قبل النوم حلت مكان عادتي القديمة.'],
  ['Any tips for the evenings? They are my weak time.', 'هل من نصائح للمساء؟ إنه وقت ضعفي.'],
  ['Keep the phone outside the bedroom.', 'اترك الهاتف خارج غرفة النوم.'],
  ['Fasting Monday and Thursday gives me strength.', 'صيام الاثنين والخميس يعطيني قوة.'],
  ['I finished the recovery programme lesson today.', 'أنهيت درس برنامج التعافي اليوم.'],
];

const REPLIES = [
  ['Exactly, same for me.', 'بالضبط، وأنا كذلك.'],
  ['Thank you, I will try it tonight.', 'شكرا، سأجربها الليلة.'],
  ['Well done, keep it up!', 'أحسنت، استمر!'],
  ['I am in.', 'أنا معكم.'],
];

function seedChat({ now, data }) {
  const DAY = 24 * 60 * 60 * 1000;
  const { users } = data;
  const base = users[0] ? { ...users[0] } : {};
  const people = PEOPLE.map(([id, first, last, userName], i) => ({
    ...base,
    id,
    first_name: first,
    last_name: last,
    name: `${first} ${last}`,
    user_name: userName,
    email: `${userName}@tamsel.test`,
    gender: 'M',
    picture: null,
    is_admin: false,
    is_super_admin: false,
    challenge_cups: (i * 3) % 11,
    tracker: { ...(base.tracker || {}), clean_days: 5 + i * 4 },
    // Two of them sign in; hashing costs time on every reset.
    password: i < 2 ? base.password : undefined,
  }));
  users.push(...people);

  const member = users.find((u) => u.email === 'member@tamsel.test');
  const sara = users.find((u) => u.email === 'sara@tamsel.test');
  // Four of ours join the room's tribe (a mentor among them); the tribe's own members talk too.
  const tribe = (data.tribes || []).find((t) => t.id === ROOM_TRIBE_ID);
  if (tribe) {
    [[1600, 3], [1601, 2], [1602, 1], [1603, 1]].forEach(([userId, titleId], n) => tribe.members.push({
      id: Number(ROOM_TRIBE_ID) * 100 + 50 + n, user_id: userId, title_id: titleId,
      created_at: new Date(now - (40 - n * 5) * 24 * 3600 * 1000).toISOString(),
    }));
  }
  const roomMembers = tribe ? tribe.members.map((m) => m.user_id) : [1600, 1601, 1602, 1603];

  const state = {
    rooms: {},
    nextMessageId: 1,
  };

  const byId = new Map(users.map((u) => [u.id, u]));
  const mention = (id) => {
    const u = byId.get(id);
    return `#*${u.first_name}!!@${u.user_name}*# `;
  };

  // `media`: pictures and voice notes among the messages (the universal chat's members write
  // text only, so its history holds none).
  function buildRoom(tribeId, count, authors, span, { media = true } = {}) {
    const messages = [];
    const start = now - span;
    let micros = start * 1000;
    for (let i = 0; i < count; i += 1) {
      micros += Math.floor(span * 1000 / count) - (i % 7) * 1000 + 137;
      const author = authors[(i * 7 + Math.floor(i / 3)) % authors.length];
      const english = i % 4 === 1;
      const line = LINES[i % LINES.length][english ? 0 : 1];
      const previous = messages[messages.length - 1];
      const m = {
        id: state.nextMessageId++,
        user_id: author,
        content: line,
        image_message_url: null,
        voice_message_url: null,
        voice_duration: null,
        parent_id: null,
        reactions: [],
        is_pinned: false,
        pinned_at: null,
        pin_type_id: null,
        created_at: isoMicros(micros),
        is_related_to_prev: false,
      };
      if (i > 3 && i % 7 === 3) {
        m.parent_id = messages[messages.length - 2].id;
        m.content = REPLIES[i % REPLIES.length][english ? 0 : 1];
      }
      if (i % 11 === 5) {
        const other = authors[(authors.indexOf(author) + 1) % authors.length];
        m.content = `${mention(other)}${english ? 'what do you think?' : 'ما رأيك؟'}`;
      }
      if (media && i % 25 === 12) {
        m.image_message_url = `/api/static/chat/${String((i % 12) + 1).padStart(2, '0')}.jpg`;
        m.content = english ? 'My view on the walk today' : 'منظر من مشيتي اليوم';
      }
      if (media && i % 20 === 8) {
        const seconds = 3 + (i % 9);
        m.voice_message_url = `/api/static/chat/voice-${seconds}.wav`;
        m.voice_duration = `00:${String(seconds).padStart(2, '0')}`;
        m.content = null;
      }
      if (i % 3 === 0) {
        const emoji = ['👍', '❤️', '🔥', '🤣', '🙏'][i % 5];
        const fans = authors.filter((a, k) => a !== author && (k + i) % 3 === 0).slice(0, 4);
        if (fans.length) m.reactions.push({ reaction: emoji, users: fans });
        if (i % 9 === 0) m.reactions.push({ reaction: '💪', users: [authors[(i + 2) % authors.length]] });
      }
      m.is_related_to_prev = Boolean(previous && !previous.user_join_leave && previous.user_id === author);
      messages.push(m);
    }
    return messages;
  }

  const room = buildRoom(ROOM_TRIBE_ID, 340, roomMembers, 5 * DAY);
  // Pins of the three types, the latest the newest.
  [[2, 1], [40, 2], [121, 2], [200, 3], [318, 1]].forEach(([index, type], k) => {
    const m = room[index];
    m.is_pinned = true;
    m.pin_type_id = type;
    m.pinned_at = isoMicros((now - (5 - k) * 3600 * 1000) * 1000);
  });
  room[2].content = 'احترموا بعضكم ولا تنشروا أي محتوى غير لائق. Respect each other; no unsuitable content.';
  // Joins and leaves, and a join request still waiting for the leader.
  const notice = (index, userId, kind, en, ar) => {
    const m = room[index];
    Object.assign(m, {
      user_id: userId, content: `${ar} / ${en}`, parent_id: null, image_message_url: null,
      voice_message_url: null, voice_duration: null, reactions: [], is_related_to_prev: false,
      user_join_leave: kind, is_pinned: false,
    });
  };
  notice(60, 1603, 1, 'Hamza joined the tribe', 'انضم حمزة إلى القبيلة');
  notice(150, 1608, 3, 'Ibrahim left the tribe', 'غادر إبراهيم القبيلة');
  const request = room[330];
  Object.assign(request, {
    user_id: 1609, content: null, parent_id: null, image_message_url: null, voice_message_url: null,
    voice_duration: null, reactions: [], is_related_to_prev: false, is_join_message: true, request_id: 1601,
    user_join_leave: 1, is_pinned: false,
    admin_message: 'أريد أن أكون مع مجموعة تشجعني على الاستمرار. I want a group that keeps me going.',
  });
  state.rooms[ROOM_TRIBE_ID] = {
    messages: room,
    // Yousef last read a while ago: some messages, and a mention of him, are new to him.
    lastSeen: { 1601: room[300].id },
  };
  room[320].content = `${mention(1601)}كيف حالك اليوم؟ How are you today?`;
  room[320].user_id = 1600;

  const everyone = [...PEOPLE.map((p) => p[0]), ...(member ? [member.id] : []), ...(sara ? [sara.id] : [])];
  state.rooms['1'] = { messages: buildRoom('1', 90, everyone, 2 * DAY, { media: false }), lastSeen: {} };
  return state;
}

module.exports = { seedChat, ROOM_TRIBE_ID, ROOM_LEADER_EMAIL, ROOM_MEMBER_EMAIL, PEOPLE };
