#pragma once

#include <QString>
#include <QStringList>

namespace tamsel::post_rules {

// The hashtags written in a post's text, each once (letter case ignored), in order of first
// appearance, without "#".
QStringList inlineHashtags(const QString &text);

// The hashtag field's entries: its text without surrounding white space, split at each single
// space (two spaces give an empty entry between them, a field of spaces one empty entry); an
// empty list for an empty field.
QStringList hashtagFieldEntries(const QString &text);

// The name a downloaded attachment is saved under: the last segment of the address's path,
// kept to letters, digits, "-" and "_" (anything else becomes "_"), and the MIME subtype as
// its extension. Never empty, never a path: it cannot leave the folder it is saved in.
QString mediaFileName(const QString &url, const QString &mimeType);

// The six reasons a post or a comment is reported for, in the order the sheet lays them out,
// in the current language.
QStringList reportReasons();

} // namespace tamsel::post_rules
