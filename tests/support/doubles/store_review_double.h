#pragma once

// Test doubles of "core/platform/store_review/store_review.h".
#include "core/platform/store_review/store_review.h"

namespace tamsel {

// Test double: answers `available` and counts the store pages opened.
class FakeStoreReview final : public StoreReview {
public:
    bool available = true;
    int listingsOpened = 0;

    bool isAvailable() override { return available; }
    bool openStoreListing() override
    {
        ++listingsOpened;
        return true;
    }
};

} // namespace tamsel
