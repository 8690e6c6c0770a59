#pragma once

namespace tamsel {

// Asks the advertisement holder for the advertisement to show to the user now (it shows its
// pop-up itself). The advertisements feature provides it through the registry; while none
// is registered, nothing is asked.
class AdvertisementPrompt {
public:
    virtual ~AdvertisementPrompt() = default;
    virtual void getAdvertisement() = 0;
};

} // namespace tamsel
