#pragma once

#include <QString>

namespace tamsel {

// Opens a video's web address outside the application (the videos are played by the
// browser or the video site's own application). Nothing for an address that is not http or
// https; when nothing could open it (no browser on the desktop), the user is told so in a
// toast. Returns whether it opened.
bool openVideoOutside(const QString &link);

} // namespace tamsel
