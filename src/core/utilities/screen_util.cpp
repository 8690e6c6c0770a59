/*
 * Derives scale factors from one stored screen size, shared by C++ and QML through a single
 * instance that is never deleted.
 */
#include "core/utilities/screen_util.h"

#include <QJSEngine>

#include <algorithm>

namespace tamsel {

ScreenUtil *ScreenUtil::instance()
{
    static ScreenUtil *util = new ScreenUtil();
    return util;
}

ScreenUtil *ScreenUtil::create(QQmlEngine *, QJSEngine *)
{
    // Keeps the QML engine from deleting the instance that C++ code goes on using.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void ScreenUtil::setScreenSize(const QSizeF &size)
{
    // An empty size is ignored, so the width scale cannot drop to zero.
    if (size == m_size || size.isEmpty())
        return;
    m_size = size;
    emit screenSizeChanged();
}

double ScreenUtil::scaleWidth() const
{
    return m_size.width() / designWidth;
}

double ScreenUtil::scaleHeight() const
{
    // Split-screen mode: a short window is treated as at least 700 pixels high.
    return std::max(m_size.height(), 700.0) / designHeight;
}

double ScreenUtil::scaleText() const
{
    // At 720 x 600 the width scale is 2 and the height scale 700 / 690, so texts take about 1.01.
    return std::min(scaleWidth(), scaleHeight());
}

} // namespace tamsel
