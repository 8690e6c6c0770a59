/*
 * Sets owner-only permissions on folders and files, reporting the outcome as a bool and logging a
 * refused change.
 */
#include "core/helpers/owner_only.h"

#include "core/logging/app_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tamsel::owner_only {

namespace {

constexpr QFileDevice::Permissions kFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A folder needs the execute bit as well, or its owner could not reach the files inside.
constexpr QFileDevice::Permissions kFolder = kFile | QFileDevice::ExeOwner;

} // namespace

bool makeFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    if (QFile::setPermissions(folder, kFolder))
        return true;
    qCWarning(lcStorage) << "the data folder cannot be narrowed to its owner";
    return false;
}

bool narrowFile(const QString &path)
{
    const QFileInfo file(path);
    // A directory is left alone, since kFile would take its execute bit away.
    if (!file.exists() || file.isDir())
        return true;
    if (QFile::setPermissions(path, kFile))
        return true;
    qCWarning(lcStorage) << "a data file cannot be narrowed to its owner";
    return false;
}

} // namespace tamsel::owner_only
