'use strict';
// Seed of the community forum: categories with their posting rules, hashtags, some 240
// approved posts over many pages (two pinned, a few with comments closed), pending posts,
// comments and replies, and forum members with and without each community right (ids
// 1300-1399). `addForumSeed(data, now)` adds them to the data `build()` makes.

const HOUR_MS = 60 * 60 * 1000;

// The rights blocks of a forum account: every block false but the given ones.
function rights(base, granted) {
  const blocks = JSON.parse(JSON.stringify(base));
  for (const [area, keys] of Object.entries(granted)) {
    for (const key of keys) blocks[area][key] = true;
  }
  return blocks;
}

function forumUsers(now, { baseUser, permissionBlocks, SEED_PASSWORD }) {
  const make = (id, first, last, email, gender, extra = {}) => ({
    ...baseUser(now),
    id,
    first_name: first,
    last_name: last,
    name: `${first} ${last}`,
    user_name: `${first}_${last}`.toLowerCase(),
    email,
    password: SEED_PASSWORD,
    gender,
    daily_tracker_points: (id * 7) % 40,
    ...extra,
  });
  const none = permissionBlocks(false);
  return [
    // A moderator: edits, pins, closes comments, approves and rejects posts, mutes members;
    // no ban, no partial ban.
    make(1301, 'Yusuf', 'Haddad', 'forum-moderator@tamsel.test', 'M', {
      is_admin: true,
      is_badged: true,
      badge_name: 'مشرف المنتدى',
      permissions: rights(none, {
        'community.post': ['view', 'edit', 'delete', 'approve', 'reject'],
        'community.comment': ['view', 'edit', 'delete', 'attach_image'],
        user: ['mute'],
      }),
    }),
    // A member who is muted for two more days.
    make(1302, 'Khaled', 'Amin', 'forum-muted@tamsel.test', 'M', {
      muted_at: new Date(now - 24 * HOUR_MS).toISOString(),
      unmute_at: new Date(now + 48 * HOUR_MS).toISOString(),
      is_currently_muted: true,
    }),
    // A member banned from the forum in part (reads, does not write).
    make(1303, 'Hamza', 'Yaseen', 'forum-partial@tamsel.test', 'M', {
      partially_banned_at: new Date(now - 72 * HOUR_MS).toISOString(),
    }),
    // Members who write most of the posts.
    make(1304, 'Bilal', 'Mansour', 'forum-writer@tamsel.test', 'M', { is_badged: true, badge_name: 'Helper' }),
    make(1305, 'Mariam', 'Saleh', 'forum-sister@tamsel.test', 'F'),
  ];
}

const CATEGORIES = [
  {
    id: 1, name: ['Victories', 'انتصارات'], icon: 'victory', background_color: 'E8F7EE', text_color: '1E9E5A',
    description: ['Share a clean day or a won battle', 'شارك يوما نظيفا أو معركة انتصرت فيها'],
    activated: true, auto_approve: true, allow_comments: true, allow_attachments: true,
    min_content_length: 10, max_content_length: 1500,
  },
  {
    id: 2, name: ['Asking for help', 'طلب مساعدة'], icon: 'help', background_color: 'FFF1E6', text_color: 'E06A00',
    description: ['Ask the community when it is hard', 'اطلب العون من المجتمع حين يشتد الأمر'],
    activated: true, auto_approve: false, allow_comments: true, allow_attachments: false,
    min_content_length: 20, max_content_length: 2000,
  },
  {
    // No upper limit on the text.
    id: 3, name: ['Stories', 'قصص التعافي'], icon: 'story', background_color: 'EEF0FF', text_color: '4F5BD5',
    description: ['Long stories of recovery', 'قصص التعافي الطويلة'],
    activated: true, auto_approve: true, allow_comments: true, allow_attachments: true,
    min_content_length: 50, max_content_length: null,
  },
  {
    id: 4, name: ['Advice', 'نصائح'], icon: 'advice', background_color: 'E6F6FF', text_color: '008CF7',
    description: ['What helped you', 'ما الذي ساعدك'],
    activated: true, auto_approve: true, allow_comments: false, allow_attachments: true,
    min_content_length: 10, max_content_length: 800,
  },
  {
    // Only administrators post here.
    id: 5, name: ['Announcements', 'إعلانات'], icon: 'announce', background_color: 'FDECEF', text_color: 'D0345A',
    description: ['News of the team', 'أخبار فريق تمسّك'],
    activated: false, auto_approve: true, allow_comments: true, allow_attachments: true,
    min_content_length: 5, max_content_length: 3000,
  },
];

const HASHTAGS = ['ثبات', 'صبر', 'أمل', 'recovery', 'day30', 'نصيحة', 'strength', 'دعاء'];

// Texts of posts: [arabic, english] pairs, combined with hashtags and numbers below.
const TEXTS = [
  ['أكملت اليوم أسبوعي الأول دون انتكاس، الحمد لله. الرياضة الصباحية ساعدتني كثيرا.', 'I finished my first week without a slip today. Morning exercise helped a lot.'],
  ['أشعر بضعف شديد في الليل، ماذا تفعلون عندما تشتد الرغبة؟', 'I feel very weak at night. What do you do when the urge gets strong?'],
  ['نصيحتي: لا تبق وحيدا مع الهاتف في غرفة مغلقة. اخرج واجلس مع أهلك.', 'My advice: do not stay alone with your phone in a closed room. Go out and sit with your family.'],
  ['قصتي بدأت منذ عشر سنوات، وكنت أظن أنني لن أتحرر أبدا. اليوم أكتب لكم بعد تسعين يوما نظيفا، وأريد أن أشارككم ما تعلمته خطوة بخطوة.', 'My story began ten years ago and I thought I would never be free. Today I write after ninety clean days, and I want to share what I learned step by step.'],
  ['تذكروا أن الانتكاسة ليست نهاية الطريق، بل درس نتعلم منه ونكمل.', 'Remember that a slip is not the end of the road but a lesson to learn from before we go on.'],
  ['ثلاثون يوما! لم أتخيل أن أصل إلى هنا. شكرا لكل من دعمني في هذا المنتدى.', 'Thirty days! I never imagined I would get here. Thanks to everyone who supported me in this forum.'],
  ['هل من أحد جرب تطبيقات الحجب؟ أيها أفضل؟ يمكن الاطلاع على هذا الدليل https://tamsel.app/guide', 'Has anyone tried blocking apps? Which is best? There is a guide at https://tamsel.app/guide'],
  ['الصيام ساعدني كثيرا على ضبط النفس، جربوه.', 'Fasting helped me a lot with self-control. Give it a try.'],
];

function addForumSeed(data, now, helpers) {
  const users = forumUsers(now, helpers);
  data.users.push(...users);
  const writers = [1, 2, 4, 1301, 1304, 1305, 1302];
  const posts = [];
  let nextId = 1;
  const at = (hoursAgo) => new Date(now - hoursAgo * HOUR_MS).toISOString();

  // 240 approved posts, newest first by id descending: one every three hours.
  for (let i = 0; i < 240; i += 1) {
    const [ar, en] = TEXTS[i % TEXTS.length];
    const category = CATEGORIES[i % 4]; // the announcements get their own posts below
    const tags = i % 3 === 0 ? [HASHTAGS[i % HASHTAGS.length]] : [];
    const inline = i % 5 === 0 ? ` #${HASHTAGS[(i + 1) % HASHTAGS.length]}` : '';
    const english = i % 4 === 1;
    const userId = writers[i % writers.length];
    const hasPicture = category.allow_attachments && i % 7 === 0;
    posts.push({
      id: nextId++,
      user_id: userId,
      title: 'title',
      content: `${english ? en : ar}${inline}`,
      category_id: category.id,
      status: 'approved',
      pinned: false,
      pinned_at: null,
      anonymous: i % 11 === 0,
      anonymous_name: i % 11 === 0 ? `عضو ${1000 + i}` : null,
      attachement: hasPicture ? `/static/pictures/${String((i % 12) + 1).padStart(2, '0')}.jpg` : null,
      attachement_type: hasPicture ? 'image' : null,
      attachement_mime: hasPicture ? 'image/jpeg' : null,
      link: i % 17 === 0 ? 'https://tamsel.app/articles/1' : null,
      link_title: i % 17 === 0 ? 'دليل التعافي' : null,
      reviewed_by: category.auto_approve ? null : 'Yusuf Haddad',
      created_at: at(3 * i + 1),
      allow_comments: i % 13 !== 5,
      hashtags: tags,
      likes: new Set(writers.filter((w, k) => (i + k) % 3 === 0)),
      bookmarks: new Set(i % 9 === 0 ? [1] : []),
    });
  }
  // Two announcements from the team, pinned.
  for (const [k, [ar, en]] of [['مرحبا بكم في منتدى تمسّك، اقرأ القواعد قبل أن تكتب.', 'Welcome to the Tamsel forum: read the rules before you write.'],
    ['لقاء مباشر مع المختص يوم الجمعة القادم.', 'A live session with the specialist next Friday.']].entries()) {
    posts.push({
      id: nextId++, user_id: 2, title: 'title', content: k === 0 ? ar : en, category_id: 5, status: 'approved',
      pinned: true, pinned_at: at(k + 2), anonymous: false, anonymous_name: null,
      attachement: null, attachement_type: null, attachement_mime: null, link: null, link_title: null,
      reviewed_by: null, created_at: at(400 + k), allow_comments: true, hashtags: ['تمسك'],
      likes: new Set([1, 4]), bookmarks: new Set(),
    });
  }
  // Pending posts, waiting for a moderator.
  for (let k = 0; k < 5; k += 1) {
    const [ar, en] = TEXTS[(k + 1) % TEXTS.length];
    posts.push({
      id: nextId++, user_id: [1304, 1305, 4, 1, 1304][k], title: 'title', content: k % 2 ? en : ar, category_id: 2,
      status: 'pending', pinned: false, pinned_at: null, anonymous: k === 2, anonymous_name: k === 2 ? 'عضو مجهول' : null,
      attachement: null, attachement_type: null, attachement_mime: null, link: null, link_title: null,
      reviewed_by: null, created_at: at(k + 0.5), allow_comments: true, hashtags: [],
      likes: new Set(), bookmarks: new Set(),
    });
  }

  // Comments and replies on the newest posts.
  const comments = [];
  let nextCommentId = 1;
  const COMMENTS = [
    ['ما شاء الله، استمر يا أخي!', 'Well done, keep going brother!'],
    ['جربت نفس الطريقة ونفعت معي.', 'I tried the same and it worked for me.'],
    ['ادعوا لي بالثبات.', 'Pray for my steadfastness.'],
  ];
  for (let p = 0; p < 30; p += 1) {
    const post = posts[p];
    const count = p === 0 ? 3 : p % 4;
    for (let c = 0; c < count; c += 1) {
      const [ar, en] = COMMENTS[(p + c) % COMMENTS.length];
      const id = nextCommentId++;
      comments.push({
        id, post_id: post.id, parent_id: null, user_id: writers[(p + c + 1) % writers.length],
        comment: c % 2 ? en : ar, attachement: null, attachement_type: null, attachement_mime: null,
        created_at: at(3 * p + 0.5 - c * 0.1), pinned_at: p === 0 && c === 0 ? at(0.2) : null,
        anonymous: false, anonymous_name: null, mention: null, likes: new Set(c ? [1] : []),
      });
      if (c === 1) {
        comments.push({
          id: nextCommentId++, post_id: post.id, parent_id: id, user_id: post.user_id,
          comment: 'جزاك الله خيرا', attachement: null, attachement_type: null, attachement_mime: null,
          created_at: at(3 * p + 0.3), pinned_at: null, anonymous: false, anonymous_name: null,
          mention: null, likes: new Set(),
        });
      }
    }
  }

  data.forum = {
    categories: CATEGORIES,
    hashtags: HASHTAGS,
    posts,
    comments,
    reports: [],
    nextPostId: 1000,
    nextCommentId: 1000,
    // When each member last posted (the posting limit).
    lastPostAt: {},
    rules: [
      ['Be kind: every member here is fighting a hard battle.', 'كن لطيفا: كل عضو هنا يخوض معركة صعبة.'],
      ['No explicit words, pictures or links.', 'يمنع أي كلام أو صور أو روابط فاحشة.'],
      ['Do not share contact details or private links.', 'لا تنشر وسائل تواصل أو روابط خاصة.'],
      ['Do not shame a member after a slip: encourage him.', 'لا تعيّر أحدا بانتكاسته، بل شجعه.'],
      ['Moderators may hide posts that break these rules.', 'يحق للمشرفين إخفاء المنشورات المخالفة.'],
    ],
  };
  return data;
}

module.exports = { addForumSeed, CATEGORIES, HASHTAGS };
