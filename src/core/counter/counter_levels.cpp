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
    if (number < 0 || number >= int(Utils::certificateLevels.size()))
        return std::nullopt;
    return Utils::certificateLevels[std::size_t(number)];
}

int validLevel(int level)
{
    return std::clamp(level, 0, kLevelCount - 1);
}

} // namespace tamsel::CounterCatalog
