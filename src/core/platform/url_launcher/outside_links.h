#pragma once

#include <QString>

#include <memory>

namespace tamsel {

class StoreReview;
class UrlLauncher;

// Opening what lies outside the application: web pages, local files, the store listing.
// Nothing here throws: a link that cannot be opened is a result the caller tells the person.
// The registry holds one; whatever opens a link takes it through its constructor (or its view
// wiring).
class OutsideLinks {
public:
    // Without a store review (`review` null), openAppOnStore() opens nothing.
    OutsideLinks(std::shared_ptr<UrlLauncher> launcher, std::shared_ptr<StoreReview> review);

    // Opens a web address (http or https) in an outside application; any other kind of
    // address is refused. False when refused or when no application opened it.
    [[nodiscard]] bool openUrl(const QString &url) const;
    // Opens a local file with the platform's file opener; false when the file does not exist
    // or could not be opened.
    [[nodiscard]] bool openFile(const QString &path) const;
    // Opens the application's store listing when the store-review facility is available;
    // false when it is not or the page could not be opened (the store review tells why).
    bool openAppOnStore() const;

    // Opens an address with openUrl, which takes web addresses only. A refusal or a failure
    // is logged ("Could not launch <url>") and gives false; nothing is shown.
    bool openOutsideLink(const QString &url) const;
    // Opens a local file with openFile. A failure is logged and gives false.
    bool openOutsideFile(const QString &path) const;

private:
    std::shared_ptr<UrlLauncher> m_launcher;
    std::shared_ptr<StoreReview> m_review;
};

} // namespace tamsel
