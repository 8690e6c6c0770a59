#pragma once

#include <QString>

namespace tamsel {

// The platform's store-review facility: whether it can be used here, and the application's
// page in the store.
class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual bool isAvailable() = 0;
    // Opens the application's store page; false when it could not be opened.
    virtual bool openStoreListing() = 0;
};

// This desktop: the store listing is a web page (configuration), opened in the browser. It
// is available when the configured address is a web address.
class DesktopStoreReview final : public StoreReview {
public:
    explicit DesktopStoreReview(QString listingUrl) : m_listingUrl(std::move(listingUrl)) {}
    bool isAvailable() override;
    bool openStoreListing() override;

private:
    QString m_listingUrl;
};

} // namespace tamsel
