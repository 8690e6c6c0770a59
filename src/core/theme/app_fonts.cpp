#include "core/theme/app_fonts.h"

#include "core/logging/app_log.h"
#include "core/theme/text_style.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>

namespace tamsel {

bool installAppFonts()
{
    static const bool installed = [] {
        bool ok = true;
        for (const char *face : {"Almarai-Light.ttf", "Almarai-Regular.ttf", "Almarai-Bold.ttf",
                                 "Almarai-ExtraBold.ttf"}) {
            const QString path = QStringLiteral(":/assets/fonts/almarai/") + QLatin1String(face);
            if (QFontDatabase::addApplicationFont(path) < 0) {
                qCWarning(lcStartup) << "font face not loaded:" << path;
                ok = false;
            }
        }
        // Fonts made for Almarai look in the colour emoji face next, before the system's
        // fallbacks (DejaVu Sans, Noto Sans Symbols), which hold monochrome forms of many emoji.
        // Only with Almarai there: the emoji face also has digits and a space of its own.
        if (QFontDatabase::hasFamily(QString::fromLatin1(kAppFontFamily)))
            QFont::insertSubstitution(QString::fromLatin1(kAppFontFamily), QString::fromLatin1(kEmojiFontFamily));
        QFont font = QGuiApplication::font();
        font.setFamilies({QString::fromLatin1(kAppFontFamily)});
        QGuiApplication::setFont(font);
        // Texts are drawn as glyphs rasterised at their size, not through distance fields:
        // the application never animates or enlarges text, and the distance-field atlases of the
        // Arabic and Latin faces at their weights cost some 5 MB at rest and time in every
        // frame under a software renderer.
        QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
        return ok;
    }();
    return installed;
}

QString drawnText(QStringView text)
{
    QString out = text.toString();
    out.remove(QChar(kEmojiPresentationSelector));
    return out;
}

} // namespace tamsel
