// Renders every SVG under a source folder to a PNG of the same relative path (".png") under
// a target folder, at the SVG's own size ("x.jpg.svg" to a JPEG file "x.jpg" on white); a third folder's fonts (*.ttf, searched below it) are
// available to the pictures' texts by their family names:
//   g++ -std=c++20 -fPIC scripts/svg_to_png.cpp -o /tmp/svg_to_png $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/svg_to_png assets/sources assets [assets/fonts]
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    int failures = 0;
    if (argc == 4) {
        QDirIterator fonts(QString::fromLocal8Bit(argv[3]), {QStringLiteral("*.ttf")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (fonts.hasNext()) {
            if (QFontDatabase::addApplicationFont(fonts.next()) < 0)
                ++failures;
        }
    }
    const QDir from(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    const QDir to(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    QDirIterator it(from.path(), {QStringLiteral("*.svg")}, QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString svg = it.next();
        if (!it.fileInfo().isFile())
            continue;
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            ++failures;
            continue;
        }
        const QString rel = from.relativeFilePath(svg);
        const QString stem = rel.left(rel.size() - 4);
        const bool jpeg = stem.endsWith(QLatin1String(".jpg"));
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(jpeg ? Qt::white : Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString out = to.filePath(jpeg ? stem : stem + QStringLiteral(".png"));
        QDir().mkpath(QFileInfo(out).path());
        if (!image.save(out, nullptr, jpeg ? 85 : -1))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
