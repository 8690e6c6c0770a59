/*
 * Range-checked lookups for shape, level and certificate numbers. Each kind of bad input has its
 * own answer: a shape falls back to 0, a level moves to the nearer end, a certificate lookup gives
 * nothing and a picture gives an empty string. The two certificate lookups are inverses over
 * Utils::certificateLevels, where a level's position is its certificate number.
 */
#include "core/counter/counter_levels.h"

#include "core/utilities/utils.h"

#include <algorithm>

namespace tamsel::CounterCatalog {

int validShape(int shape)
{
    return shape >= 0 && shape < kShapeCount ? shape : 0;
}

std::optional<int> certificateNumberOfLevel(int level)
{
    const auto &levels = Utils::certificateLevels;
    const auto it = std::find(levels.begin(), levels.end(), level);
    if (it == levels.end())
        return std::nullopt;
    return int(it - levels.begin());
}

std::optional<int> levelOfCertificate(int number)
{
    // Tested while still signed: a negative number cast to size_t would become a huge index.
    if (number < 0 || number >= int(Utils::certificateLevels.size()))
        return std::nullopt;
    return Utils::certificateLevels[std::size_t(number)];
}

int validLevel(int level)
{
    // 25 becomes 18 and -3 becomes 0, whereas validShape turns 12 into 0.
    return std::clamp(level, 0, kLevelCount - 1);
}

const char *achievementPicture(int level)
{
    // The position is the level. A surplus entry does not compile, but a missing one would leave a
    // null pointer at the end.
    static constexpr const char *kPictures[kLevelCount] = {
        "assets/shields/shield0.png",   "assets/shields/shield3.png",   "assets/shields/shield7.png",
        "assets/shields/shield14.png",  "assets/shields/shield21.png",  "assets/shields/cup30.png",
        "assets/shields/shield50.png",  "assets/shields/cup60.png",     "assets/shields/shield75.png",
        "assets/shields/cup90.png",     "assets/shields/shield100.png", "assets/shields/shield150.png",
        "assets/shields/cup180.png",    "assets/shields/shield200.png", "assets/shields/cup270.png",
        "assets/shields/shield300.png", "assets/shields/cup365.png",    "assets/shields/shield400.png",
        "assets/shields/shield500.png",
    };
    return level >= 0 && level < kLevelCount ? kPictures[level] : "";
}

} // namespace tamsel::CounterCatalog
