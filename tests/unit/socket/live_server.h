#pragma once

#include "support/chat_server_process.h"

#include <QDir>
#include <QString>

namespace tamsel::test {

inline QString backendDir()
{
    return QDir::cleanPath(QStringLiteral(TAMSEL_TEST_DATA_DIR "/../../backend"));
}

} // namespace tamsel::test
