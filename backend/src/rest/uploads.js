'use strict';
// Uploaded files (profile pictures, verification recordings), kept in memory under names the
// server makes up; the client's file name only lends its extension.
const crypto = require('crypto');
const path = require('path');
const multer = require('multer');
const { fail } = require('./http');
const { t } = require('./messages');
const { refuseUnnamedFields } = require('./named_keys');

const KINDS = {
  image: { maxBytes: 5 * 1024 * 1024, mime: /^image\/(png|jpe?g|gif|webp|heic|heif)$/, ext: /^\.(png|jpe?g|gif|webp|heic|heif)$/ },
  audio: { maxBytes: 20 * 1024 * 1024, mime: /^audio\/|^video\/mp4$|^application\/octet-stream$/, ext: /^\.(m4a|aac|mp4|mp3|wav|ogg)$/ },
};

// Multipart parser for one optional file field of the given kind. A file of another kind is
// dropped and marked on req.rejectedFile.
function singleFile(field, kind) {
  const rule = KINDS[kind];
  const parser = multer({
    storage: multer.memoryStorage(),
    limits: { fileSize: rule.maxBytes, files: 1, fields: 20 },
    fileFilter: (req, file, cb) => {
      const ext = path.extname(file.originalname || '').toLowerCase();
      const accepted = rule.ext.test(ext) && rule.mime.test(file.mimetype || '');
      if (!accepted) req.rejectedFile = true;
      cb(null, accepted);
    },
  }).single(field);
  return (req, res, next) => parser(req, res, (err) => {
    if (!err) return refuseUnnamedFields(req, res, next);
    if (err instanceof multer.MulterError) {
      const message = err.code === 'LIMIT_FILE_SIZE' ? t(req, 'fileTooLarge') : t(req, 'invalidData');
      return fail(res, 422, message, { [field]: message });
    }
    return next(err);
  });
}

function keepUpload(store, file) {
  const ext = path.extname(file.originalname || '').toLowerCase();
  const name = `${crypto.randomBytes(12).toString('hex')}${ext}`;
  store.uploads.set(name, { mimetype: file.mimetype, buffer: file.buffer });
  return name;
}

function serveUploads(store) {
  return (req, res) => {
    const item = store.uploads.get(req.params.name);
    if (!item) return res.status(404).end();
    res.type(item.mimetype).send(item.buffer);
    return undefined;
  };
}

module.exports = { singleFile, keepUpload, serveUploads };
