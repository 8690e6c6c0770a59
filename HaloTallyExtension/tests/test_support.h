#pragma once

#include "simple_entry.h"
#include "widget_family.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPointF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace halo_tally::test {

// A widget store file in a temporary folder, written the way the application writes it.
class StoreFolder {
public:
    StoreFolder() { EXPECT_TRUE(m_dir.isValid()); }
    QString storeFile() const { return m_dir.filePath(QStringLiteral("widget_store.json")); }
    QString reloadFile() const { return m_dir.filePath(QStringLiteral("widget_reload.json")); }
    void writeStore(const QByteArray &json) const { write(storeFile(), json); }
    void writeReloadNote(const QByteArray &json) const { write(reloadFile(), json); }

private:
    static void write(const QString &path, const QByteArray &bytes)
    {
        // Replaced as a whole, like the application's atomic rewrite.
        const QString temp = path + QStringLiteral(".new");
        QFile file(temp);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(temp, path));
    }
    QTemporaryDir m_dir;
};

inline SimpleEntry entryWith(qint64 counter, bool dark = false, QString tip = QStringLiteral(" "))
{
    SimpleEntry e;
    e.counter = counter;
    e.darkMode = dark;
    e.dailyInfo = std::move(tip);
    return e;
}

constexpr qreal testScale = 2;

// The colour of the image at a point given in widget points.
inline QColor pixelAt(const QImage &image, const QPointF &point)
{
    const QPoint p(int(point.x() * testScale), int(point.y() * testScale));
    return image.pixelColor(p);
}

inline bool near(const QColor &a, const QColor &b, int tolerance = 20)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

inline std::string describe(const QColor &c)
{
    return c.name(QColor::HexRgb).toStdString();
}

} // namespace halo_tally::test
