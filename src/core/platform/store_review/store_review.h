#pragma once

#include <QString>

#include <memory>

namespace tamsel {

class OutsideLinks;
class UrlLauncher;

// The platform's store-review facility: whether it can be used here, and the application's
// page in the store.
class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual bool isAvailable() = 0;
    // Opens the application's store page; false when it could not be opened.
    virtual bool openStoreListing() = 0;
};

// This desktop: the store listing is a web page (configuration), opened in the browser through
// `launcher` as any other outside page is. It is available when
// the configured address is a web address.
class DesktopStoreReview final : public StoreReview {
public:
    DesktopStoreReview(QString listingUrl, std::shared_ptr<UrlLauncher> launcher);
    ~DesktopStoreReview() override;
    bool isAvailable() override;
    bool openStoreListing() override;

private:
    QString m_listingUrl;
    // Its own opener of links, without a store review: the one in the registry opens the
    // store through this review.
    std::unique_ptr<OutsideLinks> m_links;
};

} // namespace tamsel
