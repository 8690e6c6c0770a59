#pragma once

#include <QString>
#include <QStringList>

namespace tamsel::hashtags {

// The hashtags of a text, without "#", each once (exact comparison), in order: a tag starts
// the text or follows white space, is "#" and ASCII word characters or Arabic letters, and
// ends at white space, the end or one of . ! ? , ; :
QStringList extract(const QString &text);

} // namespace tamsel::hashtags
