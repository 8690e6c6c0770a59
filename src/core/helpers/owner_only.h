#pragma once

#include <QString>

namespace tamsel::owner_only {

// The member's data (the preferences, the database, what the application keeps of the
// session) is no other local user's to list or read: its folder is the owner's alone
// (rwx------) and so is each of its files (rw-------).

// Makes `folder`, with any missing parents as QDir::mkpath does, and narrows the folder itself
// to its owner, whatever it was before. False when it cannot be made or narrowed.
bool makeFolder(const QString &folder);

// Narrows the file at `path` to its owner's reading and writing; a missing file is nothing to
// do. False when a file there could not be narrowed.
bool narrowFile(const QString &path);

} // namespace tamsel::owner_only
