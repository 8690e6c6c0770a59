#pragma once

#include <QString>

namespace tamsel {

// Removes a file of ours that is no longer wanted (a recording that was sent or dropped).
// An empty path or a file that is already gone is nothing to do; a file that stays is only
// logged, as "Could not remove " followed by `what` ("a voice note").
void removeLocalFile(const QString &path, const char *what);

} // namespace tamsel
