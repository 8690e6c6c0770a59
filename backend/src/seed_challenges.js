'use strict';
// Seed data of the daily challenges and the promises: a running season whose round ends in
// three days, today's challenge (easy and difficult tasks, with and without links and cups),
// the members' own extra tasks, 65 champions over seven pages, the posting rules, hashtags and
// about 60 promises (approved, pinned, pending from men and women) over several pages.
// Champions and promise authors that are not seed accounts carry ids 1700-1799.

const DAY_MS = 24 * 60 * 60 * 1000;
const HOUR_MS = 60 * 60 * 1000;

// The round's end as the server writes it: a wall-clock reading with a trailing Z.
function wallClock(ms) {
  const d = new Date(ms);
  d.setUTCMinutes(0, 0, 0);
  return d.toISOString().replace(/\.\d{3}Z$/, '.000000Z');
}

const FIRST = ['Khaled', 'Yousef', 'Omar', 'Hamza', 'Bilal', 'Tariq', 'Ziad', 'Anas', 'Faris', 'Majed', 'Rami', 'Sami', 'Hadi'];
const FIRST_AR = ['خالد', 'يوسف', 'عمر', 'حمزة', 'بلال', 'طارق', 'زياد', 'أنس', 'فارس', 'ماجد', 'رامي', 'سامي', 'هادي'];
const LAST = ['Haddad', 'Nasser', 'Saleh', 'Awad', 'Mansour'];
const LAST_AR = ['الحداد', 'ناصر', 'صالح', 'عوض', 'منصور'];

function champions() {
  const list = [];
  for (let i = 0; i < 65; i += 1) {
    const arabic = i % 2 === 0;
    const first = arabic ? FIRST_AR[i % FIRST_AR.length] : FIRST[i % FIRST.length];
    const last = arabic ? LAST_AR[i % LAST_AR.length] : LAST[i % LAST.length];
    list.push({
      id: 1700 + i,
      // One champion in ten keeps his name hidden.
      name: i % 10 === 9 ? null : `${first} ${last}`,
      picture: null,
      avatar: (i % 6) + 1,
      challenge_cups: 420 - i * 6,
    });
  }
  return list;
}

function tasks() {
  return [
    { id: 101, type: 1, text: 'صلِّ الفجر في وقته / Pray Fajr on time', link: null, cups: 2 },
    { id: 102, type: 1, text: 'Walk for twenty minutes after Asr', link: null },
    { id: 103, type: 1, text: 'اقرأ مقالة "كيف تتعامل مع المحفزات"', link: 'https://tamsel.test/articles/triggers', cups: 3 },
    { id: 104, type: 2, text: 'Keep your phone out of the bedroom all night', link: null, cups: 10 },
    { id: 105, type: 2, text: 'اكتب رسالة لنفسك بعد سنة من التعافي', link: 'https://tamsel.test/guides/letter', cups: 8 },
    { id: 106, type: 1, text: 'Call a friend or relative you have not spoken to this week', link: 'javascript:alert(1)', cups: 1 },
  ];
}

const RULES = [
  'تُحسب الكؤوس لكل مهمة تكملها خلال الموسم الجاري.',
  'Difficult tasks earn more cups; complete them honestly.',
  'المهام الإضافية تخصك وحدك ولا تظهر لغيرك.',
  'The champions list is revealed when the round ends.',
  'الغياب عن التحديات عدة أيام يخصم من كؤوسك.',
];

const PROMISE_RULES = [
  'أن تكون البشرية من تجربتك الشخصية في التعافي.',
  'Write in a respectful way, without naming people or places.',
  'لا تذكر تفاصيل الانتكاسات بشكل يثير المحفزات.',
  'Keep it short: a few lines that give hope to others.',
];

const HASHTAGS = [
  { id: 1, hashtag: 'أسبوع_نظيف' },
  { id: 2, hashtag: 'FirstMonth' },
  { id: 3, hashtag: 'قصة_نجاح' },
  { id: 4, hashtag: 'Gratitude' },
];

const PROMISE_TEXTS = [
  'أعد نفسي أن أكمل هذا الشهر نظيفاً، وأن أبدأ كل يوم بصلاة الفجر.',
  'I promise myself to keep my phone outside the bedroom every night this month.',
  'اليوم أتممت ثلاثين يوماً. الحمد لله، أشعر بأنني أستعيد نفسي.',
  'Ninety days ago I could not imagine a week clean. Today I believe.',
  'سأمارس الرياضة ثلاث مرات في الأسبوع بدل السهر على الهاتف.',
  'I promise to call my brother whenever the urge comes back.',
  'عاهدت نفسي ألا أفتح المواقع الضارة مهما كان الضغط.',
  'Two months clean. Sleeping better, working better, praying better.',
  'بدأت أقرأ كتاباً كل أسبوع، والفراغ لم يعد يخيفني.',
  'I will not give up, even after a slip. Every day is a new start.',
];

function promises(now, memberId, femaleId, adminId) {
  const authors = [
    { id: memberId, gender: 'M' },
    { id: 1780, name: 'عبدالله الراشد', gender: 'M' },
    { id: 1781, name: 'Hassan Youssef', gender: 'M' },
    { id: femaleId, gender: 'F' },
    { id: 1782, name: 'مريم السيد', gender: 'F' },
    { id: adminId, gender: 'M' },
  ];
  const list = [];
  for (let i = 0; i < 48; i += 1) {
    const author = authors[i % authors.length];
    list.push({
      id: 3000 + i,
      author_id: author.id,
      author_name: author.name || null,
      author_gender: author.gender,
      content: PROMISE_TEXTS[i % PROMISE_TEXTS.length],
      anonymous: i % 5 === 2,
      hashtags: i % 3 === 0 ? [HASHTAGS[i % HASHTAGS.length].id] : [],
      liked_by: Array.from({ length: (i * 7) % 23 }, (_, k) => 1700 + k),
      bookmarked_by: i % 7 === 0 ? [memberId] : [],
      pinned: i === 5 || i === 11,
      status: 'approved',
      created_at: new Date(now - i * 5 * HOUR_MS).toISOString(),
    });
  }
  // Held for review: men's and women's, over more than one page each.
  for (let i = 0; i < 26; i += 1) {
    const female = i % 2 === 1;
    list.push({
      id: 3100 + i,
      author_id: female ? 1782 : 1780 + (i % 4 === 0 ? 1 : 0),
      author_name: female ? 'مريم السيد' : (i % 4 === 0 ? 'Hassan Youssef' : 'عبدالله الراشد'),
      author_gender: female ? 'F' : 'M',
      content: PROMISE_TEXTS[(i + 3) % PROMISE_TEXTS.length],
      anonymous: i % 3 === 0,
      hashtags: i % 2 === 0 ? [HASHTAGS[(i / 2) % HASHTAGS.length].id] : [],
      liked_by: [],
      bookmarked_by: [],
      pinned: false,
      status: 'pending',
      created_at: new Date(now - i * HOUR_MS).toISOString(),
    });
  }
  return list;
}

// Adds the challenges' and promises' seed to a built seed.
function seedChallenges(seed, now) {
  const [member, admin, , female] = seed.users;
  seed.challengeRoundEndAt = wallClock(now + 3 * DAY_MS);
  seed.challenge = { id: 41, day: 17, tasks: tasks() };
  // Tasks each member completed today, by user id.
  seed.challengeDone = { [member.id]: [101] };
  seed.additionalTasks = [
    { id: 901, user_id: member.id, text: 'Read two pages of the Quran after Isha', completed: false },
    { id: 902, user_id: member.id, text: 'لا هاتف بعد الساعة الحادية عشرة', completed: true },
  ];
  seed.nextAdditionalTaskId = 1000;
  seed.challengeChampions = champions();
  seed.challengeRules = RULES;
  seed.promises = promises(now, member.id, female.id, admin.id);
  seed.nextPromiseId = 4000;
  seed.hashtags = HASHTAGS;
  seed.promiseRules = PROMISE_RULES;
  // When each member last posted; the cool-down between two promises.
  seed.promiseLastPublish = { [female.id]: new Date(now - 2 * HOUR_MS).toISOString() };
  seed.promiseCooldownMs = 24 * HOUR_MS;
  return seed;
}

module.exports = { seedChallenges, wallClock };
