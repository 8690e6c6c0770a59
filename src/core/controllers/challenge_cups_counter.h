#pragma once

namespace tamsel {

// The cup counter that the home layout shows: a won challenge's cups are added to it at once.
// The layout provides it through the registry, so code below the features can add cups.
class ChallengeCupsCounter {
public:
    virtual ~ChallengeCupsCounter() = default;
    virtual void addCups(int cups) = 0;
};

} // namespace tamsel
