'use strict';
// One page of a library list (articles, books); per_page may go up to 100 (the application
// asks for 100 article categories a page).
const { clampInt } = require('./http');

function libraryPage(list, pageValue, perPageValue, fallbackSize) {
  const size = clampInt(perPageValue, 1, 100, fallbackSize);
  const totalItems = list.length;
  const totalPages = Math.max(1, Math.ceil(totalItems / size));
  const current = clampInt(pageValue, 1, Number.MAX_SAFE_INTEGER, 1);
  return {
    items: list.slice((current - 1) * size, current * size),
    paginate: { hasMore: current < totalPages, current, total: totalPages, total_items: totalItems },
  };
}

module.exports = { libraryPage };
