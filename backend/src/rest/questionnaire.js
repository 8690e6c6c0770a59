'use strict';
// The intake questionnaire on the main API: POST /answer-questions stores the thirteen
// answers with the user; they come back in the profile's `users_questions`.
const express = require('express');
const { t } = require('./messages');
const { ok, invalid, requireAuth } = require('./http');
const { namedKeys } = require('./named_keys');

const TEXT_QUESTIONS = [
  'question_two', 'question_three', 'question_four', 'question_five', 'question_six',
  'question_seven', 'question_eight', 'question_nine', 'question_ten', 'question_eleven',
  'question_twelve', 'question_thirteen',
];
const MAX_ANSWER = 1000;

const QUESTIONNAIRE_KEYS = {
  'POST /answer-questions': { body: ['data'] },
};

function questionnaireRoutes(store) {
  const router = express.Router();
  namedKeys(router, QUESTIONNAIRE_KEYS);

  router.post('/answer-questions', requireAuth(store), (req, res) => {
    const data = (req.body || {}).data;
    const answers = data && typeof data === 'object' && !Array.isArray(data) ? data : {};
    const errors = {};
    const age = answers.question_one;
    if (!Number.isInteger(age) || age < 15 || age > 60) errors.question_one = t(req, 'answersInvalid');
    for (const key of TEXT_QUESTIONS) {
      const value = answers[key];
      if (typeof value !== 'string' || value.trim() === '' || value.length > MAX_ANSWER) {
        errors[key] = t(req, 'answersInvalid');
      }
    }
    if (Object.keys(errors).length) return invalid(req, res, errors);
    req.user.users_questions = {
      question_one: age,
      ...Object.fromEntries(TEXT_QUESTIONS.map((k) => [k, answers[k].trim()])),
    };
    return ok(res, t(req, 'answersSaved'));
  });

  return router;
}

module.exports = { questionnaireRoutes };
