#pragma once

#include <QString>

#include <stdexcept>

namespace tamsel {

// An address could not be opened (or was refused).
class UrlLaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opening what lies outside the application: web pages, local files, the store listing.
class OutsideLinks {
public:
    // Opens a web address (http or https) in an outside application; any other kind of
    // address is refused. Throws UrlLaunchError "Could not launch <url>" when refused or
    // when no application opened it.
    static void openUrl(const QString &url);
    // Opens a local file with the platform's file opener; throws UrlLaunchError when the
    // file does not exist or could not be opened.
    static void openFile(const QString &path);
    // Opens the application's store listing when the store-review facility is available;
    // false when it is not or the page could not be opened.
    static bool openAppOnStore();
};

// Opens a configured outside page (support chat, donation pages, store listing) with
// OutsideLinks::openUrl, which takes web addresses only. A refusal or a failure shows an
// error toast and gives false.
bool openOutsideLink(const QString &url);

} // namespace tamsel
