// Renders every SVG under a source folder to a PNG of the same relative path (".png") under
// a target folder, at the SVG's own size:
//   g++ -std=c++20 -fPIC scripts/svg_to_png.cpp -o /tmp/svg_to_png $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/svg_to_png assets/sources assets
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QDir from(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    const QDir to(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    int failures = 0;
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
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString rel = from.relativeFilePath(svg);
        const QString png = to.filePath(rel.left(rel.size() - 4) + QStringLiteral(".png"));
        QDir().mkpath(QFileInfo(png).path());
        if (!image.save(png))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
