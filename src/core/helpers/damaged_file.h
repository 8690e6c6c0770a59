#pragma once

#include <QDateTime>
#include <QString>

namespace tamsel::damaged_file {

// A name beside `path` that nothing holds yet, for a damaged copy kept for a later look:
// the file's own name, ".damaged-", the time in UTC (yyyyMMdd-HHmmss) and, when another
// copy of the same second is there, "-2", "-3", ... So a second damage never replaces the
// copy of the first.
QString asidePath(const QString &path, const QDateTime &now = QDateTime::currentDateTimeUtc());

// Moves the file or folder at `path` to asidePath(path), with the SQLite companions of a
// database file ("-journal", "-wal", "-shm") when `withCompanions` is set, each to the new
// name plus its suffix so that the copy still opens with them. The new path, or an empty
// text when nothing could be moved.
QString setAside(const QString &path, bool withCompanions = false);

} // namespace tamsel::damaged_file
