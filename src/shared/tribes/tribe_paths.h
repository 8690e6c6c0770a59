#pragma once

#include <QString>
#include <QUrl>

#include <stdexcept>

namespace tamsel::tribe_paths {

// What an id or a user name becomes in a path: one segment, percent-encoded, so that "../x"
// or "a/b" can never name another resource. An empty value has no resource to name: the call
// fails before anything is sent.
inline QString segment(const QString &value)
{
    if (value.isEmpty())
        throw std::invalid_argument("an empty id names no resource");
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace tamsel::tribe_paths
