/*
 * Deletes a file on a best-effort basis: the caller gets no result, and the log names `what`, not
 * the path.
 */
#include "core/helpers/local_file.h"

#include "core/logging/app_log.h"

#include <QFile>

namespace tamsel {

void removeLocalFile(const QString &path, const char *what)
{
    if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path))
        qCWarning(lcStorage) << "Could not remove" << what;
}

} // namespace tamsel
