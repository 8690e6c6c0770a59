'use strict';
// The media section: recorded audio sessions in categories (GET /sessions, likes and
// "finished" marks) and video playlists (GET /videos, paged; one playlist with
// ?category=<id>; likes and "watched" marks), and the favourites of both kinds. The audio
// files are short WAV tones made here; a session's address is a cloud-drive share link
// ("<drive>/file/d/<id>/view"), and the stand-in drive under /static/drive answers its
// direct-download address ("<drive>/uc?export=download&id=<id>") with the tone. The covers
// are the pictures of the pictures library.
const express = require('express');
const { localeOf } = require('./messages');
const { ok, fail, paginate, requireAuth, origin } = require('./http');
const { PICTURE_FILES } = require('./pictures');
const { namedKeys } = require('./named_keys');
const { sendPicture } = require('./content_pictures');
const { VIDEO_PLAYLISTS } = require('../seed_media');
const { GUIDE_VIDEOS } = require('./recovery_guide');

const SAMPLE_RATE = 8000;
const TONE_SECONDS = 12;
// Base frequencies of the four tones (a calm major chord on each).
const TONES = [220, 196, 174.61, 246.94];
// Playlists per page of GET /videos when the caller names no page size.

const wavCache = new Map();
// The stand-in drive's file ids of the four tones: the prefix and the tone's number.
const DRIVE_FILE_PREFIX = 'tmsl-session-tone-';

// A mono 16-bit WAV: a soft chord with a fade in and out.
function toneWav(tone) {
  if (wavCache.has(tone)) return wavCache.get(tone);
  const base = TONES[tone];
  const samples = SAMPLE_RATE * TONE_SECONDS;
  const data = Buffer.alloc(samples * 2);
  for (let i = 0; i < samples; i += 1) {
    const t = i / SAMPLE_RATE;
    const fade = Math.min(1, t / 0.5, (TONE_SECONDS - t) / 1.5);
    const v = Math.sin(2 * Math.PI * base * t) * 0.5 + Math.sin(2 * Math.PI * base * 1.25 * t) * 0.3
      + Math.sin(2 * Math.PI * base * 1.5 * t) * 0.2;
    data.writeInt16LE(Math.round(v * fade * 0.6 * 32767), i * 2);
  }
  const header = Buffer.alloc(44);
  header.write('RIFF', 0, 'ascii');
  header.writeUInt32LE(36 + data.length, 4);
  header.write('WAVE', 8, 'ascii');
  header.write('fmt ', 12, 'ascii');
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20); // PCM
  header.writeUInt16LE(1, 22); // mono
  header.writeUInt32LE(SAMPLE_RATE, 24);
  header.writeUInt32LE(SAMPLE_RATE * 2, 28);
  header.writeUInt16LE(2, 32);
  header.writeUInt16LE(16, 34);
  header.write('data', 36, 'ascii');
  header.writeUInt32LE(data.length, 40);
  const wav = Buffer.concat([header, data]);
  wavCache.set(tone, wav);
  return wav;
}

function pick(req, pair) {
  return localeOf(req) === 'en' ? pair[0] : pair[1];
}

function stateOf(store, user) {
  const all = store.media.state;
  if (!all[user.email]) all[user.email] = { likedSessions: [], watchedSessions: [], likedVideos: [], watchedVideos: [] };
  return all[user.email];
}

function toggle(list, id) {
  const at = list.indexOf(id);
  if (at >= 0) list.splice(at, 1);
  else list.push(id);
  return at < 0;
}

function cover(req, id) {
  return `${origin(req)}/static/pictures/${PICTURE_FILES[id % PICTURE_FILES.length]}`;
}

function sessionJson(req, store, category, session) {
  const state = stateOf(store, req.user);
  return {
    id: session.id,
    category_id: category.id,
    title: pick(req, session.title),
    description: pick(req, session.description),
    image: cover(req, session.id),
    url: `${origin(req)}/static/drive/file/d/${DRIVE_FILE_PREFIX}${session.tone + 1}/view?usp=sharing`,
    is_watched: state.watchedSessions.includes(session.id),
    is_liked: state.likedSessions.includes(session.id),
  };
}

function videoJson(req, store, playlist, video) {
  const state = stateOf(store, req.user);
  return {
    id: video.id,
    link: `https://www.youtube.com/watch?v=${video.youtube}`,
    youtube_id: video.youtube,
    title: pick(req, video.title),
    category_id: String(playlist.id),
    views: 100 + (video.id % 97) * 13,
    likes_count: 10 + (video.id % 31),
    is_liked: state.likedVideos.includes(video.id),
    is_watched: state.watchedVideos.includes(video.id),
  };
}

function playlistJson(req, store, playlist) {
  return {
    id: playlist.id,
    image: cover(req, playlist.id),
    image_extension: 'jpg',
    title: pick(req, playlist.title),
    description: pick(req, playlist.description),
    items_count: String(playlist.videos.length),
    videos: playlist.videos.map((v) => videoJson(req, store, playlist, v)),
  };
}

function findSession(store, id) {
  for (const category of store.media.sessionCategories) {
    const session = category.sessions.find((s) => String(s.id) === String(id));
    if (session) return { category, session };
  }
  return null;
}

function findVideo(store, id) {
  for (const playlist of store.media.playlists) {
    const video = playlist.videos.find((v) => String(v.id) === String(id));
    if (video) return { playlist, video };
  }
  return null;
}

// The application asks for every playlist at once and for one playlist's videos at once: the
// paging keys of these lists are never sent, so they are not taken either.
const MEDIA_KEYS = {
  'GET /sessions': {},
  'GET /like-session/:id': {},
  'GET /finished-session/:id': {},
  'GET /unfinished-session/:id': {},
  'GET /videos': { query: ['category'] },
  'GET /watch-video/:id': {},
  'GET /unwatch-video/:id': {},
  'POST /videos/:id//like': {},
  'GET /user/favorites/video': { query: ['page', 'per_page'] },
  'GET /user/favorites/article': { query: ['page', 'per_page'] },
  'GET /user/favorites/sessions': { query: ['page', 'per_page'] },
};

// The playlists, and one playlist's videos, come whole in one answer: the application asks
// for them without paging.
function whole(list) {
  return { items: list, paginate: { hasMore: false, current: 1, total: 1, total_items: list.length } };
}

function mediaRoutes(store) {
  const router = express.Router();
  namedKeys(router, MEDIA_KEYS);
  const signedIn = requireAuth(store);
  // A fault asked for by the test tools: the next media answer is a refusal.
  const faultable = (req, res, next) => {
    if (!(store.media.failNext > 0)) return next();
    store.media.failNext -= 1;
    return fail(res, 500, pick(req, ['The media server is busy, try again', 'خادم الميديا مشغول، حاول مرة أخرى']));
  };
  const auth = [signedIn, faultable];
  const notFound = (req, res) => fail(res, 404, pick(req, ['Not found', 'غير موجود']));
  const done = (req, res) => ok(res, pick(req, ['Done', 'تم']));

  router.get('/sessions', auth, (req, res) => {
    const data = store.media.sessionCategories.map((c) => ({
      id: c.id,
      title: pick(req, c.title),
      description: pick(req, c.description),
      image: cover(req, c.id),
      sessions: c.sessions.map((s) => sessionJson(req, store, c, s)),
    }));
    return ok(res, pick(req, ['Sessions', 'الجلسات']), data);
  });
  router.get('/like-session/:id', auth, (req, res) => {
    if (!findSession(store, req.params.id)) return notFound(req, res);
    toggle(stateOf(store, req.user).likedSessions, Number(req.params.id));
    return done(req, res);
  });
  for (const [path, watched] of [['/finished-session/:id', true], ['/unfinished-session/:id', false]]) {
    router.get(path, auth, (req, res) => {
      if (!findSession(store, req.params.id)) return notFound(req, res);
      const list = stateOf(store, req.user).watchedSessions;
      const id = Number(req.params.id);
      if (watched && !list.includes(id)) list.push(id);
      if (!watched && list.includes(id)) list.splice(list.indexOf(id), 1);
      return done(req, res);
    });
  }

  router.get('/videos', auth, (req, res) => {
    if (req.query.category !== undefined) {
      const playlist = store.media.playlists.find((p) => String(p.id) === String(req.query.category));
      if (!playlist) return fail(res, 404, pick(req, ['The playlist was not found', 'قائمة التشغيل غير موجودة']));
      const page = whole(playlist.videos);
      return ok(res, pick(req, playlist.title), {
        paginate: page.paginate,
        category: { id: playlist.id, image: cover(req, playlist.id), image_extension: 'jpg', title: pick(req, playlist.title) },
        items: page.items.map((v) => videoJson(req, store, playlist, v)),
      });
    }
    const page = whole(store.media.playlists);
    return ok(res, pick(req, ['Videos', 'الفيديوهات']), {
      paginate: page.paginate,
      items: page.items.map((p) => playlistJson(req, store, p)),
    });
  });
  for (const [path, watched] of [['/watch-video/:id', true], ['/unwatch-video/:id', false]]) {
    router.get(path, auth, (req, res) => {
      if (!findVideo(store, req.params.id)) return notFound(req, res);
      const list = stateOf(store, req.user).watchedVideos;
      const id = Number(req.params.id);
      if (watched && !list.includes(id)) list.push(id);
      if (!watched && list.includes(id)) list.splice(list.indexOf(id), 1);
      return done(req, res);
    });
  }
  // The same call likes and unlikes (two slashes before "like", as the application sends
  // it). Videos of the recovery guide are liked by its own route.
  router.post('/videos/:id//like', signedIn, (req, res, next) => {
    if (!findVideo(store, req.params.id)) return next();
    const liked = toggle(stateOf(store, req.user).likedVideos, Number(req.params.id));
    return ok(res, pick(req, liked ? ['Added to your favourites', 'تمت الإضافة إلى المفضلة']
      : ['Removed from your favourites', 'تمت الإزالة من المفضلة']), { is_liked: liked });
  });

  router.get('/user/favorites/video', auth, (req, res) => {
    const state = stateOf(store, req.user);
    const liked = [];
    for (const playlist of store.media.playlists)
      for (const video of playlist.videos)
        if (state.likedVideos.includes(video.id)) liked.push(videoJson(req, store, playlist, video));
    return ok(res, pick(req, ['Favourites', 'المفضلة']), paginate(liked, req.query.page, req.query.per_page));
  });
  // The liked articles of the library (its articles and likes live in store.library, kept
  // by the articles' routes; none while that part is absent).
  router.get('/user/favorites/article', auth, (req, res) => {
    const lib = store.library;
    const liked = !lib || !Array.isArray(lib.articles) || !lib.likedArticles ? []
      : lib.articles.filter((a) => lib.likedArticles.has(`${req.user.id}:${a.id}`)).map((a) => ({
        id: a.id,
        pinned: false,
        image: `${origin(req)}/static/articles/${a.id}.svg`,
        title: a.title ? (localeOf(req) === 'en' ? a.title.en : a.title.ar) : null,
        description: a.description ? (localeOf(req) === 'en' ? a.description.en : a.description.ar) : null,
        views: a.views === undefined ? null : a.views,
        likes_count: (a.likes || 0) + 1,
        is_liked: true,
      }));
    return ok(res, pick(req, ['Favourites', 'المفضلة']), paginate(liked, req.query.page, req.query.per_page));
  });
  router.get('/user/favorites/sessions', auth, (req, res) => {
    const state = stateOf(store, req.user);
    const liked = [];
    for (const category of store.media.sessionCategories)
      for (const session of category.sessions)
        if (state.likedSessions.includes(session.id)) liked.push(sessionJson(req, store, category, session));
    return ok(res, pick(req, ['Favourites', 'المفضلة']), paginate(liked, req.query.page, req.query.per_page));
  });
  return router;
}

const MEDIA_ASSET_KEYS = {
  'GET /drive/uc': { query: ['export', 'id'] },
  'GET /video-thumbnails/vi/:id/0.jpg': {},
};

// The thumbnails of the seeded videos, as the video service's thumbnail host serves them
// ("<host>/vi/<video id>/0.jpg"; the application's thumbnail host is <origin>/static/
// video-thumbnails): each playlist has its drawing, in three palettes; the recovery guide's
// videos take the four drawings in turn.
const PLAYLIST_DRAWINGS = { 11: 'mind', 12: 'habits', 13: 'relations', 14: 'hope' };
const GUIDE_DRAWINGS = ['mind', 'habits', 'hope', 'relations'];

function thumbnailNames() {
  const names = new Map();
  for (const playlist of VIDEO_PLAYLISTS) {
    playlist.videos.forEach(([, youtube], i) => names.set(youtube, `${PLAYLIST_DRAWINGS[playlist.id] || 'mind'}-${i % 3}`));
  }
  GUIDE_VIDEOS.forEach((video, i) => names.set(video.youtube, `${GUIDE_DRAWINGS[i % 4]}-${i % 3}`));
  return names;
}

function mediaAssets() {
  const router = express.Router();
  namedKeys(router, MEDIA_ASSET_KEYS);
  // The stand-in cloud drive: the direct-download address of a tone's file id (only the four
  // tones: an id from the address never builds a path).
  router.get('/drive/uc', (req, res) => {
    const id = typeof req.query.id === 'string' ? req.query.id : '';
    const match = new RegExp(`^${DRIVE_FILE_PREFIX}([1-4])$`).exec(id);
    if (req.query.export !== 'download' || !match) return res.status(404).end();
    return res.type('audio/wav').set('Cache-Control', 'public, max-age=86400').send(toneWav(Number(match[1]) - 1));
  });
  const thumbnails = thumbnailNames();
  router.get('/video-thumbnails/vi/:id/0.jpg', (req, res) => {
    const name = thumbnails.get(req.params.id);
    return name ? sendPicture(res, 'video-thumbnails', name) : res.status(404).end();
  });
  return router;
}

// Test tool: POST /__test/media-fault makes the next media answer (or the next `count`, up to
// 10) a refusal (HTTP 500).
const MEDIA_TEST_KEYS = {
  'POST /media-fault': { query: ['count'], body: ['count'] },
  'GET /media-fault': {},
};

function mediaTestRoutes(store) {
  const router = express.Router();
  namedKeys(router, MEDIA_TEST_KEYS);
  router.post('/media-fault', (req, res) => {
    const count = Math.min(10, Math.max(1, Number.parseInt((req.body && req.body.count) || req.query.count, 10) || 1));
    store.media.failNext = count;
    return ok(res, `The next ${count} media answer(s) fail`);
  });
  router.get('/media-fault', (req, res) => ok(res, 'Media answers still to fail', { count: store.media.failNext || 0 }));
  return router;
}

module.exports = { mediaRoutes, mediaAssets, mediaTestRoutes, toneWav };
