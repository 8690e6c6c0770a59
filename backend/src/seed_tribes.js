'use strict';
// Seed of the tribes: six tribes (open, full, closed, one that asks for many cups, the
// administrator's, one the member left lately), their leaders and members with titles, the
// badges a tribe may wear, the members' titles and the pin categories. Extra users take the
// ids 1500-1599. member@tamsel.test belongs to no tribe (he tries the directory and the join
// flow); khalid_amer@tamsel.test (leader of "فرسان الصباح") and yusuf_karim@tamsel.test sign in
// with the seed password; admin@tamsel.test leads "حراس العهد" and may view any tribe.

const DAY_MS = 24 * 60 * 60 * 1000;

// The titles a tribe gives, lowest first.
const TITLES = [
  { id: 1, name: 'عضو جديد' },
  { id: 2, name: 'عضو ثابت' },
  { id: 3, name: 'Mentor' },
  { id: 4, name: 'نائب القائد' },
  { id: 5, name: 'Leader' },
];

const PIN_TYPES = [
  { id: 1, name: 'قاعدة' },
  { id: 2, name: 'Tip' },
  { id: 3, name: 'إعلان' },
];

// Badge colours: each badge is a shield drawn in two colours (see rest/tribes.js).
const ICONS = [
  ['#1AC5CF', '#0B6F75'], ['#46D852', '#1F7A28'], ['#FFBB2F', '#A66A00'], ['#E85252', '#8A1F1F'],
  ['#7B61FF', '#3B2A99'], ['#2F80ED', '#133E7A'], ['#F2994A', '#8F4B0C'], ['#9BAAAB', '#4B5359'],
].map(([light, dark], i) => ({ id: i + 1, light, dark }));

const PEOPLE = [
  [1500, 'خالد', 'khalid_amer', 5400],
  [1501, 'Yusuf', 'yusuf_karim', 3100],
  [1502, 'عبدالله', 'abdullah_h', 2600],
  [1503, 'Omar', 'omar_farid', 1900],
  [1504, 'حمزة', 'hamza_saad', 1200],
  [1505, 'Bilal', 'bilal_nasser', 950],
  [1506, 'سامي', 'sami_adel', 700],
  [1507, 'Tariq', 'tariq_zaid', 450],
  [1508, 'مصطفى', 'mustafa_r', 3300],
  [1509, 'Idris', 'idris_malik', 8200],
];

function tribeUsers(baseUser, now, password) {
  return PEOPLE.map(([id, firstName, userName, cups]) => ({
    ...baseUser(now),
    id,
    first_name: firstName,
    last_name: '',
    name: firstName,
    user_name: userName,
    email: `${userName}@tamsel.test`,
    // Only the leaders who accept requests in the tests and by hand sign in.
    password: id === 1500 || id === 1501 ? password : undefined,
    gender: 'M',
    challenge_cups: cups,
  }));
}

// tribe: [id, name, description, location, icon id, invitation type, leader, capacity, required cups, members [user id, title id]]
const TRIBES = [
  ['11', 'فرسان الصباح', 'نبدأ يومنا بصلاة الفجر والمشي، ونتابع بعضنا كل مساء. مرحبا بكل من يريد البداية من جديد.',
    'الأردن', 1, '1', 1500, 12, 0, [[1500, 5], [1502, 4], [1504, 2], [1506, 1], [1507, 1]]],
  ['12', 'The Steadfast', 'A small, tight group: daily check-ins at 9 pm and a weekly call. We are full for now.',
    'United Kingdom', 2, '1', 1501, 4, 300, [[1501, 5], [1503, 3], [1505, 2], [1508, 2]]],
  ['13', 'درب النور', 'قبيلة مغلقة لأعضاء برنامج الثلاثين يوما.', 'مصر', 3, '2', 1508, 10, 0, [[1508, 5], [1503, 2]]],
  ['14', 'Mountain Climbers', 'For those past their first months: we climb together toward a year clean.',
    'Saudi Arabia', 4, '1', 1509, 15, 3000, [[1509, 5], [1500, 3]]],
  ['15', 'حراس العهد', 'قبيلة المشرفين: نراجع التقارير ونساند القبائل الجديدة.', 'المملكة العربية السعودية', 5, '1',
    2, 10, 600, [[2, 5], [1505, 3], [1506, 2]]],
  ['16', 'Quiet Strength', 'Calm support, no judgement. Share a win every day, however small.',
    'Canada', 6, '1', 1501, 10, 0, [[1501, 5], [1507, 2]]],
];

// Adds the tribes' data and their users to the seed `data`.
function addTo(data, { now, baseUser, password }) {
  data.users.push(...tribeUsers(baseUser, now, password));
  const tribes = TRIBES.map(([id, name, description, location, iconId, invitationType, chef, capacity, cups, members], i) => ({
    id,
    name,
    description,
    location,
    icon_id: iconId,
    invitation_type: invitationType,
    tribe_chef: chef,
    member_count: capacity,
    required_cups_count: cups,
    identifier: `T-${1000 + Number(id)}`,
    created_at: new Date(now - (200 - i * 20) * DAY_MS).toISOString(),
    updated_at: new Date(now - (10 - i) * DAY_MS).toISOString(),
    members: members.map(([userId, titleId], n) => ({
      id: Number(id) * 100 + n,
      user_id: userId,
      title_id: titleId,
      created_at: new Date(now - (150 - n * 10) * DAY_MS).toISOString(),
    })),
  }));
  Object.assign(data, {
    tribes,
    tribeIcons: ICONS,
    tribeTitles: TITLES,
    tribePinTypes: PIN_TYPES,
    // Join requests: { id, tribe_id, user_id, message, status: pending|accepted|rejected, created_at }.
    tribeRequests: [
      { id: 1, tribe_id: '11', user_id: 1503, message: 'أود الإنضمام إلى قبيلتك', status: 'pending', created_at: new Date(now - DAY_MS).toISOString() },
    ],
    nextTribeRequestId: 2,
    nextTribeId: 17,
    // The member left "Quiet Strength" lately: he may ask to join it again in a day, 2 hours and 30 minutes.
    tribeCooldowns: [{ user_id: 1, tribe_id: '16', until: now + DAY_MS + 150 * 60 * 1000 }],
    tribeReports: [],
    tribeNotifications: [],
  });
}

module.exports = { addTo, TITLES, ICONS };
