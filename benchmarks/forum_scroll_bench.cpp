// How smoothly a forum feed of 10,000 posts scrolls: the feed holder's list filled with 400
// pages read from the back end's answer, shown by the application's post cards in a list at
// phone size, and moved 50 points a frame (a flick's 3,000 points a second at 60 frames a
// second) 18,000 points down and back up, each frame asked for as soon as the last one is
// shown. Prints the median, the 95th percentile and the longest of the times between frames and
// of each frame's own work, as chat_room_scroll_bench does. --plain moves a plain list of
// 10,000 rows of text the same way: what the software renderer and the display cost alone.
// Run under Xvfb like the application, on an otherwise quiet machine:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/forum_scroll_bench [--plain]
//
// Goal: median within 8 ms, no frame over 16.7 ms while moving.
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/rest_client.h"
#include "core/theme/app_fonts.h"
#include "features/forum/data/models/forum_responses.h"
#include "features/forum/presentation/forum_cubit.h"
#include "support/test_picture_network.h"

#include "forum_feed_view.h"
#include "scroll_frames.h"

#include <QCommandLineParser>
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
#include <QQuickItem>
#include <QQuickWindow>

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

// --plain: rows of text of three heights, as tall as posts, nothing of the application.
const char *kPlainList = R"(
import QtQuick

Window {
    width: 360
    height: 690
    visible: true
    color: "white"
    property var list: plain
    ListView {
        id: plain
        anchors.fill: parent
        spacing: 16
        model: 10000
        delegate: Rectangle {
            width: ListView.view.width
            height: 160 + (index % 3) * 60
            color: index % 2 ? "#f4f6f8" : "white"
            Text {
                anchors.fill: parent
                anchors.margins: 16
                wrapMode: Text.Wrap
                text: "Member " + (index % 7) + ": When the urge comes I leave the room and call my brother, then I walk for a while. " + index
            }
        }
    }
}
)";

constexpr qreal kStep = 50;
constexpr qreal kTravel = 18000;

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption plainOption(QStringLiteral("plain"),
                                         QStringLiteral("Move a plain list of 10,000 rows of text instead: what the renderer and the display cost alone."));
    parser.addOption(plainOption);
    parser.process(app);
    const bool plain = parser.isSet(plainOption);

    QQuickStyle::setStyle(QStringLiteral("Material"));
    installAppFonts();
    configureDependencies(PlatformEnvironment::Test);

    const std::shared_ptr<ForumCubit> cubit = getIt().get<ForumCubit>();
    if (!plain) {
        fill(*cubit->postsModel());
        std::printf("feed: %d posts\n", cubit->postsModel()->count());
    }

    test::TestPictureNetworkFactory pictures;
    QQmlApplicationEngine engine;
    engine.setNetworkAccessManagerFactory(&pictures);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("feed"), cubit->postsModel());
    engine.loadData(plain ? kPlainList : kForumFeedView);
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    auto *list = window ? qobject_cast<QQuickItem *>(window->property("list").value<QObject *>()) : nullptr;
    if (!list)
        return 1;

    // A second to settle (fonts, the first rows), then down and back up.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    bench::ScrollFrames scroll(window, list, kStep, 2, kTravel);
    scroll.run(120000);
    if (scroll.frameCount() == 0) {
        std::printf("no frames measured\n");
        return 1;
    }
    std::printf("%s scroll: %zu frames moving %.0f points each, %.0f points down and back\n", plain ? "plain list" : "forum feed",
                scroll.frameCount(), kStep, kTravel);
    scroll.print();
    return 0;
}
