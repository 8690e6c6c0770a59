#pragma once

#include <QString>

namespace tamsel {

// Opening what lies outside the application: web pages, local files, the store listing.
// Nothing here throws: a link that cannot be opened is a result the caller tells the person.
class OutsideLinks {
public:
    // Opens a web address (http or https) in an outside application; any other kind of
    // address is refused. False when refused or when no application opened it.
    [[nodiscard]] static bool openUrl(const QString &url);
    // Opens a local file with the platform's file opener; false when the file does not exist
    // or could not be opened.
    [[nodiscard]] static bool openFile(const QString &path);
    // Opens the application's store listing when the store-review facility is available;
    // false when it is not or the page could not be opened.
    static bool openAppOnStore();
};

// Opens an address with OutsideLinks::openUrl, which takes web addresses only. A refusal or a
// failure shows the error toast "Could not launch <url>" and gives false.
bool openOutsideLink(const QString &url);

// Opens a local file with OutsideLinks::openFile. A failure shows the error toast
// "Could not open <path>" and gives false.
bool openOutsideFile(const QString &path);

} // namespace tamsel
