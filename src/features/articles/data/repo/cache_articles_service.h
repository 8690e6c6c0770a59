#pragma once

namespace tamsel {

// The articles' cache service, made once at start; the offline copy of the articles goes
// through the JSON file cache, so it has no calls of its own.
class CacheArticlesService {
public:
    CacheArticlesService() = default;
};

} // namespace tamsel
