#pragma once

#include <QString>
#include <QUrl>

namespace tamsel {

// A valid http or https address with a host: the only kind the application fetches. Any
// other scheme ("file:", "qrc:", "data:", ...) would read something local instead.
inline bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty()
        && (scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0
            || scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0);
}

} // namespace tamsel
