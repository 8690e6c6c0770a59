'use strict';
// The content library's seed: article categories with their articles, and book categories
// with their books (multi-page PDF files that src/rest/books.js draws on request). Texts come
// in English and Arabic; the REST modules pick one by the request's language. The marks a
// member sets (likes, reads) live in `library`, filled again on every reset.

const pair = (en, ar) => ({ en, ar });

const ARTICLE_CATEGORIES = [
  { id: 11, colour: '#34797D', title: pair('Understanding addiction', 'فهم الإدمان') },
  { id: 12, colour: '#5B5EA6', title: pair('Daily habits', 'عادات يومية') },
  { id: 13, colour: '#9B2335', title: pair('Relationships', 'العلاقات') },
  { id: 14, colour: '#DD4124', title: pair('Stories of hope', 'قصص أمل') },
];

const ARTICLE_TOPICS = [
  pair('How urges work', 'كيف تعمل الرغبة'),
  pair('The reward system', 'نظام المكافأة في الدماغ'),
  pair('Why willpower is not enough', 'لماذا لا تكفي قوة الإرادة'),
  pair('Building a morning routine', 'بناء روتين صباحي'),
  pair('Sleep and self-control', 'النوم وضبط النفس'),
  pair('Exercise as medicine', 'الرياضة كدواء'),
  pair('Talking to your partner', 'الحديث مع شريك حياتك'),
  pair('Rebuilding trust', 'إعادة بناء الثقة'),
  pair('Finding a mentor', 'البحث عن مرشد'),
  pair('One year clean', 'عام كامل من التعافي'),
  pair('Starting again after a slip', 'البدء من جديد بعد الزلة'),
];

// Category 12 holds 25 articles (two pages of 20), the others 3 to 6.
const ARTICLE_COUNTS = { 11: 5, 12: 25, 13: 4, 14: 3 };

function articleSeed() {
  const articles = [];
  let id = 1901;
  for (const category of ARTICLE_CATEGORIES) {
    for (let i = 0; i < ARTICLE_COUNTS[category.id]; i += 1) {
      const topic = ARTICLE_TOPICS[(id + i) % ARTICLE_TOPICS.length];
      const n = i + 1;
      articles.push({
        id,
        categoryId: category.id,
        colour: category.colour,
        title: pair(`${topic.en} (${n})`, `${topic.ar} (${n})`),
        description: pair(
          `Part ${n} of "${category.title.en}": practical steps you can take today.`,
          `الجزء ${n} من "${category.title.ar}": خطوات عملية يمكنك البدء بها اليوم.`),
        views: 40 + (id % 97),
        likes: 3 + (id % 11),
        publishedAt: `2026-${String(1 + (id % 11)).padStart(2, '0')}-${String(1 + (id % 27)).padStart(2, '0')}`,
      });
      id += 1;
    }
  }
  return articles;
}

const BOOK_CATEGORIES = [
  { id: 21, colour: '#2E5E4E', title: pair('Recovery guides', 'أدلة التعافي') },
  { id: 22, colour: '#6B4226', title: pair('Psychology', 'علم النفس') },
  { id: 23, colour: '#3C4F76', title: pair('Family and marriage', 'الأسرة والزواج') },
];

const BOOK_TITLES = [
  pair('The first ninety days', 'التسعون يوما الأولى'),
  pair('Your brain on freedom', 'دماغك في الحرية'),
  pair('Habits that heal', 'عادات تشفي'),
  pair('Understanding triggers', 'فهم المحفزات'),
  pair('The quiet mind', 'العقل الهادئ'),
  pair('Honest marriage', 'زواج صادق'),
  pair('Raising aware children', 'تربية أبناء واعين'),
];

// Category 21 holds 14 books (two pages of 10); book 1901 has 300 pages.
const BOOK_COUNTS = { 21: 14, 22: 4, 23: 3 };

function bookSeed() {
  const books = [];
  let id = 1901;
  for (const category of BOOK_CATEGORIES) {
    for (let i = 0; i < BOOK_COUNTS[category.id]; i += 1) {
      const title = BOOK_TITLES[(id + i) % BOOK_TITLES.length];
      books.push({
        id,
        categoryId: category.id,
        colour: category.colour,
        title: pair(`${title.en} ${i + 1}`, `${title.ar} ${i + 1}`),
        pages: id === 1901 ? 300 : 8 + ((id * 7) % 40),
        rating: [4.5, 3, 5, 4.2][id % 4],
        raters: 5 + (id % 40),
      });
      id += 1;
    }
  }
  return books;
}

// The library's part of the seed's data.
function librarySeed() {
  return { library: {
    articleCategories: ARTICLE_CATEGORIES,
    articles: articleSeed(),
    bookCategories: BOOK_CATEGORIES,
    books: bookSeed(),
    likedArticles: new Set(), // `${userId}:${articleId}`
    readArticles: new Set(),
    readBooks: new Set(), // `${userId}:${bookId}`
  } };
}

module.exports = { librarySeed, ARTICLE_CATEGORIES, BOOK_CATEGORIES };
