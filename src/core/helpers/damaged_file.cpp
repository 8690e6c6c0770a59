/*
 * Moves a damaged file or folder to a free name beside it. setAside gets the name from asidePath,
 * renames the main item first and only then its SQLite companions.
 */
#include "core/helpers/damaged_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tamsel::damaged_file {

QString asidePath(const QString &path, const QDateTime &now)
{
    const QString stem = path + QStringLiteral(".damaged-") + now.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = stem;
    // exists() follows links and is false for a broken one, so links are checked separately. With
    // the stem and "-2" taken, the result ends in "-3".
    for (int counter = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++counter)
        candidate = stem + QLatin1Char('-') + QString::number(counter);
    return candidate;
}

QString setAside(const QString &path, bool withCompanions)
{
    const QString aside = asidePath(path);
    const bool moved = QFileInfo(path).isDir() ? QDir().rename(path, aside) : QFile::rename(path, aside);
    // The companions are not touched when the main move fails, so they still match the file left
    // in place.
    if (!moved)
        return {};
    if (withCompanions) {
        for (const char *suffix : {"-journal", "-wal", "-shm"}) {
            const QString companion = path + QLatin1String(suffix);
            if (QFileInfo::exists(companion) && !QFile::rename(companion, aside + QLatin1String(suffix)))
                QFile::remove(companion); // never left to be read with the new file
        }
    }
    return aside;
}

} // namespace tamsel::damaged_file
