// A network picture is asked of the network once, whatever its shape: square, rounded or
// round (drawn through a canvas).
#include "core/di/injection.h"
#include "core/network/canned_network_reply.h"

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

// Answers every address with a small PNG and counts the requests per address.
class CountingNetwork final : public QNetworkAccessManager {
public:
    CountingNetwork(QHash<QUrl, int> &counts, QObject *parent) : QNetworkAccessManager(parent), m_counts(counts) {}

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *) override
    {
        ++m_counts[request.url()];
        CannedAnswer answer;
        QImage image(16, 8, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QBuffer buffer(&answer.body);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        answer.contentType = QByteArrayLiteral("image/png");
        return new CannedNetworkReply(op, request, answer, this);
    }

private:
    QHash<QUrl, int> &m_counts;
};

class CountingFactory final : public QQmlNetworkAccessManagerFactory {
public:
    QHash<QUrl, int> counts;
    QNetworkAccessManager *create(QObject *parent) override { return new CountingNetwork(counts, parent); }
};

} // namespace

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
