#pragma once

#include "support/chat_server_process.h"

#include <QDir>
#include <QString>

namespace tamsel::test {

inline QString backendDir()
{
    return QDir::cleanPath(QStringLiteral(TAMSEL_TEST_DATA_DIR "/../../backend"));
}

// Why the local chat server cannot run here (no node, or the back end's packages are not
// installed), or an empty text when it can. Tests that need it skip with this reason.
inline QString chatServerUnavailable()
{
    return ChatServerProcess::missingRequirement(backendDir());
}

} // namespace tamsel::test
