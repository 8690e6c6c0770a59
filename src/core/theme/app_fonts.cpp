#include "core/theme/app_fonts.h"

#include "core/logging/app_log.h"
#include "core/theme/text_style.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QResource>

namespace tamsel {

namespace {

// Adds a face of the library's resources. A face stored uncompressed is handed over where it
// lies, in the library's read-only data: the font database and every font engine built on the
// face read it there, where a path would have them each read a copy of the file into memory
// (some 1 MB before the first page, and again per weight drawn).
int addAppFontFace(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
    }
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

bool installAppFonts()
{
    static const bool installed = [] {
        bool ok = true;
        // Almarai's four faces, and Cairo's one face, which the promises' like counts use.
        for (const char *face : {"almarai/Almarai-Light.ttf", "almarai/Almarai-Regular.ttf",
                                 "almarai/Almarai-Bold.ttf", "almarai/Almarai-ExtraBold.ttf",
                                 "cairo/Cairo-SemiBold.ttf"}) {
            const QString path = QStringLiteral(":/assets/fonts/") + QLatin1String(face);
            if (addAppFontFace(path) < 0) {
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
