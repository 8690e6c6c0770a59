#pragma once

#include <QString>

namespace tamsel {

// Opens a configured outside page (support chat, donation pages, store listing) with
// Utils::openUrl, which takes web addresses only. A refusal or a failure shows an error toast
// and gives false.
bool openOutsideLink(const QString &url);

} // namespace tamsel
