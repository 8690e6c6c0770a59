// How smoothly a forum feed of 10,000 posts scrolls: the feed holder's list filled with 400
// pages read from the back end's answer, shown by the application's post cards in a list at
// phone size, and scrolled at a flick's speed (3,000 points a second) for a few seconds. A
// frame's time is from the window's animation step (before the list builds the rows that come
// into view) to the frame's swap; the program prints the median, the 95th percentile and the
// longest frame. Run under Xvfb like the application:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/benchmarks/forum_scroll_bench
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/rest_client.h"
#include "core/theme/app_fonts.h"
#include "features/forum/data/models/forum_responses.h"
#include "features/forum/presentation/forum_cubit.h"
#include "support/test_picture_network.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace tamsel;

namespace {

constexpr int kPages = 400;
constexpr int kPageSize = 25;

struct AnswerReader : RestClient {
    using RestClient::read;
};

QJsonObject fixture()
{
    const QString path = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../tests/data/forum/posts_page_25.json"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QJsonDocument::fromJson(file.readAll()).object();
}

void fill(PostListModel &list)
{
    const QJsonObject answer = fixture();
    for (int p = 0; p < kPages; ++p) {
        QJsonObject page = answer;
        QJsonObject data = page.value("data").toObject();
        QJsonArray items = data.value("items").toArray();
        for (int i = 0; i < items.size(); ++i) {
            QJsonObject item = items.at(i).toObject();
            item.insert("id", p * kPageSize + i + 1);
            items.replace(i, item);
        }
        data.insert("items", items);
        page.insert("data", data);
        HttpResponse response;
        response.statusCode = 200;
        response.rawBody = QJsonDocument(page).toJson(QJsonDocument::Compact);
        const PostsResponse read = AnswerReader::read<PostsResponse>(response);
        list.appendPage(read.data->itemsOrEmpty(), p + 1 < kPages);
    }
}

const char *kView = R"(
import QtQuick
import Tamsel

Window {
    width: 360
    height: 690
    visible: true
    color: Theme.scaffoldBackground
    property var list: paged.list
    // The feed's own list view, as the forum page shows it.
    PagedListView {
        id: paged
        anchors.fill: parent
        namePrefix: "feed"
        count: feed.count
        model: feed
        sideMargin: 16
        spacing: 16
        delegate: PostCard {
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            post: model
        }
    }
    NumberAnimation {
        id: scrolling
        target: paged.list
        property: "contentY"
        from: 0
        to: 3000 * 6
        duration: 6000
    }
    function start() { scrolling.start() }
}
)";

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    installAppFonts();
    configureDependencies(PlatformEnvironment::Test);
    SecureStorageHelper::init();
    SharedPrefHelper::init();

    const std::shared_ptr<ForumCubit> cubit = getIt().get<ForumCubit>();
    fill(*cubit->postsModel());
    std::printf("feed: %d posts\n", cubit->postsModel()->count());

    test::TestPictureNetworkFactory pictures;
    QQmlApplicationEngine engine;
    engine.setNetworkAccessManagerFactory(&pictures);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("feed"), cubit->postsModel());
    engine.loadData(kView);
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;

    QList<double> frames;
    QElapsedTimer clock;
    clock.start();
    qint64 frameStart = -1;
    bool measuring = false;
    QObject::connect(window, &QQuickWindow::afterAnimating, window, [&] { frameStart = clock.nsecsElapsed(); }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (measuring && frameStart >= 0)
            frames << double(clock.nsecsElapsed() - frameStart) / 1e6;
        frameStart = -1;
    }, Qt::DirectConnection);

    // A second to settle (fonts, the first rows), then six seconds of scrolling.
    QTimer::singleShot(1000, window, [&] {
        measuring = true;
        QMetaObject::invokeMethod(window, "start");
    });
    QTimer::singleShot(7200, window, [&] {
        measuring = false;
        app.quit();
    });
    app.exec();

    if (frames.isEmpty()) {
        std::printf("no frames measured\n");
        return 1;
    }
    std::sort(frames.begin(), frames.end());
    const double median = frames.at(frames.size() / 2);
    const double p95 = frames.at(std::min<qsizetype>(frames.size() - 1, qsizetype(frames.size() * 0.95)));
    const double longest = frames.last();
    const auto over = std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 16.7; });
    const qreal reached = window->property("list").value<QObject *>()->property("contentY").toReal();
    std::printf("frames: %lld, scrolled %.0f points\nmedian %.2f ms, 95th percentile %.2f ms, longest %.2f ms, over 16.7 ms: %lld\n",
                static_cast<long long>(frames.size()), reached, median, p95, longest, static_cast<long long>(over));
    return 0;
}
