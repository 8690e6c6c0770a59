// Network pictures: asked of the network once whatever their shape, decoded no larger than
// their box, and refused early when the answer outgrows the file cache's limit.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/canned_network_reply.h"
#include "core/platform/file_cache/file_cache.h"
#include "support/flood_http_server.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tamsel;

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Answers every address with one picture and counts the requests per address.
class CountingNetwork final : public QNetworkAccessManager {
public:
    CountingNetwork(QHash<QUrl, int> &counts, QByteArray picture, QObject *parent)
        : QNetworkAccessManager(parent), m_counts(counts), m_picture(std::move(picture))
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *) override
    {
        ++m_counts[request.url()];
        CannedAnswer answer;
        answer.body = m_picture;
        answer.contentType = QByteArrayLiteral("image/jpeg");
        return new CannedNetworkReply(op, request, answer, this);
    }

private:
    QHash<QUrl, int> &m_counts;
    QByteArray m_picture;
};

class CountingFactory final : public QQmlNetworkAccessManagerFactory {
public:
    explicit CountingFactory(QByteArray picture = {}) : m_picture(std::move(picture))
    {
        if (m_picture.isEmpty()) {
            QImage image(16, 8, QImage::Format_RGB32);
            image.fill(Qt::gray);
            m_picture = encoded(image, "PNG");
        }
    }
    QHash<QUrl, int> counts;
    QNetworkAccessManager *create(QObject *parent) override { return new CountingNetwork(counts, m_picture, parent); }

private:
    QByteArray m_picture;
};

// A window of `pictures` network pictures in 100 x 100 boxes, `properties` on each.
std::unique_ptr<QObject> showPictures(QQmlEngine &engine, const QStringList &addresses, const QString &properties = {})
{
    QString items;
    for (qsizetype i = 0; i < addresses.size(); ++i)
        items += QStringLiteral("  CachedImage { objectName: 'picture%1'; x: %2; width: 100; height: 100; imageUrl: '%3'; %4 }\n")
                     .arg(i)
                     .arg(i * 10)
                     .arg(addresses[i], properties);
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick\nimport Tamsel\nWindow { width: 300; height: 200; visible: true\n%1}")
                          .arg(items)
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/network_picture_sizes.qml")));
    std::unique_ptr<QObject> window(component.create());
    EXPECT_TRUE(window) << component.errorString().toStdString();
    return window;
}

} // namespace

// Regression: network pictures were decoded at their full size whatever their box: a feed
// of 5,000 x 5,000 attachments took the process to 832 MB on its first screen.
TEST(NetworkPictureLoads, APictureIsDecodedNoLargerThanItsBox)
{
    configureDependencies(PlatformEnvironment::Test);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QImage huge(5000, 5000, QImage::Format_RGB32);
    huge.fill(QColor(0x40, 0x80, 0xC0));
    const QByteArray jpeg = encoded(huge, "JPG");
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_EQ(QImage::fromData(jpeg).size(), QSize(5000, 5000));
    CountingFactory network(jpeg);
    huge = QImage();
    for (const char *shape : {"", "borderRadius: 12", "circle: true", "fit: Image.PreserveAspectFit"}) {
        SCOPED_TRACE(shape);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.setNetworkAccessManagerFactory(&network);
        QStringList addresses;
        for (int i = 0; i < 8; ++i)
            addresses << QStringLiteral("https://pictures.test/%1/%2.jpg").arg(QLatin1String(shape).size()).arg(i);
        ASSERT_TRUE(test::memory::resetPeak());
        const qint64 before = test::memory::residentBytes();
        const auto window = showPictures(engine, addresses, QString::fromLatin1(shape));
        ASSERT_TRUE(window);
        const qreal ratio = qobject_cast<QQuickWindow *>(window.get())->effectiveDevicePixelRatio();
        for (qsizetype i = 0; i < addresses.size(); ++i) {
            auto *image = window->findChild<QQuickItem *>(QStringLiteral("picture%1").arg(i))
                              ->findChild<QQuickItem *>(QStringLiteral("cachedImagePicture"));
            ASSERT_TRUE(image);
            ASSERT_TRUE(QTest::qWaitFor([&] { return image->property("status").toInt() == 1; }, 10000)) << "Image.Ready";
            EXPECT_LE(image->implicitWidth(), 100 * ratio);
            EXPECT_LE(image->implicitHeight(), 100 * ratio);
            EXPECT_GT(image->implicitWidth(), 0);
        }
        // Eight pictures of 100 MB each at full size.
        const qint64 growth = test::memory::peakResidentBytes() - before;
        EXPECT_LT(growth, qint64(96) << 20) << "the peak grew by " << (growth >> 20) << " MiB";
    }
}

// Regression: a picture's answer had no limit: 300 MB answers for book covers took the process
// to 2.75 GB. It goes through the file cache's limit and is refused on the first chunk over it.
TEST(NetworkPictureLoads, APictureAnswerOverTheLimitIsRefusedEarly)
{
    configureDependencies(PlatformEnvironment::Test);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const qint64 cap = AppConfig::instance().fileCacheMaxBytes;
    test::FloodHttpServer flood(qint64(512) << 20, 200, "image/jpeg");
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    ASSERT_TRUE(test::memory::resetPeak());
    const qint64 before = test::memory::residentBytes();
    const auto window = showPictures(engine, {flood.url(QStringLiteral("/cover.jpg"))});
    ASSERT_TRUE(window);
    auto *image = window->findChild<QQuickItem *>(QStringLiteral("cachedImagePicture"));
    ASSERT_TRUE(image);
    EXPECT_TRUE(QTest::qWaitFor([&] { return image->property("status").toInt() == 3; }, 30000)) << "Image.Error";
    EXPECT_LT(flood.bytesSent(), cap + (qint64(24) << 20)) << "stopped after " << (flood.bytesSent() >> 20) << " MiB";
    const qint64 growth = test::memory::peakResidentBytes() - before;
    EXPECT_LT(growth, qint64(64) << 20) << "the peak grew by " << (growth >> 20) << " MiB";
}

// Regression: a rounded or round network picture was fetched twice, once by the image item
// (kept for the picture's size) and once by the canvas that draws it clipped to the rounding.
TEST(NetworkPictureLoads, ARoundedPictureWasFetchedTwice)
{
    configureDependencies(PlatformEnvironment::Test);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const struct {
        const char *shape;
        const char *properties;
    } cases[] = {
        {"square", ""},
        {"rounded", "borderRadius: 12"},
        {"round", "circle: true"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shape);
        CountingFactory network;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.setNetworkAccessManagerFactory(&network);
        const QUrl url(QStringLiteral("https://pictures.test/%1.png").arg(++n));
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport Tamsel\n"
                                         "Window { width: 200; height: 200; visible: true\n"
                                         "  CachedImage { objectName: 'picture'; width: 80; height: 80; imageUrl: '%1'; %2 } }")
                              .arg(url.toString(), QString::fromLatin1(c.properties))
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/network_picture_loads.qml")));
        std::unique_ptr<QObject> window(component.create());
        ASSERT_TRUE(window) << component.errorString().toStdString();
        auto *picture = window->findChild<QQuickItem *>(QStringLiteral("picture"));
        ASSERT_TRUE(picture);
        EXPECT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == 1; }, 5000)) << "Image.Ready";
        QTest::qWait(200); // a second load would have started by now
        EXPECT_EQ(network.counts.value(url), 1);
        window.reset();
    }
}
