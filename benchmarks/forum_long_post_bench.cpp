// A forum post of a megabyte (a category without a length limit takes one): how long the
// window takes to show it and how much memory the process reaches meanwhile, in the feed
// (a page of 25 posts whose first is the long one, drawn by the application's post cards)
// and on the post's own page (its card and thread, scrolled for six seconds at a flick's
// speed of 3,000 points a second). One case per run, so that the peak is that case's own:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/forum_long_post_bench feed
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/forum_long_post_bench post
//
// The program prints the time from loading the view to its first frame, the longest frame
// after it, and the peak resident memory before and after.
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/rest_client.h"
#include "core/theme/app_fonts.h"
#include "features/forum/data/models/forum_responses.h"
#include "features/forum/presentation/forum_cubit.h"
#include "features/forum/presentation/single_post/single_post_cubit.h"
#include "forum_feed_view.h"
#include "support/run_task.h"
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

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace tamsel;

namespace {

constexpr qsizetype kLongPost = 1'000'000;

struct AnswerReader : RestClient {
    using RestClient::read;
};

// A megabyte of a member's writing: paragraphs of Arabic and English sentences with an
// address and a hashtag now and then.
QString longText()
{
    const QStringList sentences = {
        QStringLiteral("اليوم الثلاثون بلا انتكاس، والحمد لله على كل حال. "),
        QStringLiteral("Every morning I write down why I started, and it keeps me going. "),
        QStringLiteral("قرأت المقال في https://example.org/recovery/steps ونفعني كثيرا. "),
        QStringLiteral("Cold showers, long walks and the #recovery tribe helped the most. "),
        QStringLiteral("لا تستسلم أبدا، فكل يوم نظيف انتصار جديد #تعافي "),
    };
    QString text;
    text.reserve(kLongPost + 200);
    int i = 0;
    while (text.size() < kLongPost) {
        text += sentences.at(i % sentences.size());
        if (++i % 7 == 0)
            text += QLatin1Char('\n');
    }
    text.truncate(kLongPost);
    return text;
}

QList<PostModel> feedPage()
{
    const QString path = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../tests/data/forum/posts_page_25.json"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QJsonObject page = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject data = page.value("data").toObject();
    QJsonArray items = data.value("items").toArray();
    QJsonObject first = items.at(0).toObject();
    first.insert("content", longText());
    items.replace(0, first);
    data.insert("items", items);
    page.insert("data", data);
    HttpResponse response;
    response.statusCode = 200;
    response.rawBody = QJsonDocument(page).toJson(QJsonDocument::Compact);
    return AnswerReader::read<PostsResponse>(response).data->itemsOrEmpty();
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

const char *kPostView = R"(
import QtQuick
import Tamsel

Window {
    width: 360
    height: 690
    visible: true
    color: Theme.scaffoldBackground
    property Flickable list: body.thread
    SinglePostBody {
        id: body
        property Flickable thread: findThread()
        function findThread() {
            for (let i = 0; i < children.length; ++i)
                if (children[i].objectName === "thread")
                    return children[i]
            return null
        }
        anchors.fill: parent
        cubit: singlePost
    }
}
)";

} // namespace

int main(int argc, char **argv)
{
    const bool postPage = argc > 1 && std::strcmp(argv[1], "post") == 0;
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    installAppFonts();
    configureDependencies(PlatformEnvironment::Test);

    const QList<PostModel> posts = feedPage();
    const std::shared_ptr<ForumCubit> forum = getIt().get<ForumCubit>();
    forum->postsModel()->appendPage(posts, false);
    // The test registry's network is offline: the page takes the feed's copy of the post from
    // the forum's store.
    const std::shared_ptr<SinglePostCubit> single = getIt().get<SinglePostCubit>();
    test::runTask(single->initSinglePost(posts.first().id.value_or(0)));

    test::TestPictureNetworkFactory pictures;
    QQmlApplicationEngine engine;
    engine.setNetworkAccessManagerFactory(&pictures);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("feed"), forum->postsModel());
    engine.rootContext()->setContextProperty(QStringLiteral("singlePost"), single.get());
    const long before = peakKilobytes();

    QElapsedTimer clock;
    clock.start();
    double firstFrame = -1;
    double longest = 0;
    qint64 frameStart = -1;
    engine.loadData(postPage ? kPostView : kForumFeedView);
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::afterAnimating, window, [&] { frameStart = clock.nsecsElapsed(); }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (firstFrame < 0) {
            firstFrame = double(now) / 1e6;
            // Then six seconds of scrolling down.
            QTimer::singleShot(0, window, [&] {
                auto *list = window->property("list").value<QObject *>();
                auto *scroll = new QTimer(window);
                QElapsedTimer scrolled;
                scrolled.start();
                QObject::connect(scroll, &QTimer::timeout, window, [list, scrolled] {
                    list->setProperty("contentY", 3.0 * double(scrolled.elapsed()));
                });
                scroll->start(16);
                QTimer::singleShot(6000, window, [&] { app.quit(); });
            });
        } else if (frameStart >= 0) {
            longest = std::max(longest, double(now - frameStart) / 1e6);
        }
        frameStart = -1;
    }, Qt::DirectConnection);
    app.exec();

    std::printf("%s with a %lld-character post\nfirst frame after %.0f ms, longest frame after it %.1f ms\n"
                "peak resident memory: %.0f MB before the view, %.0f MB after\n",
                postPage ? "post page" : "feed", static_cast<long long>(kLongPost), firstFrame, longest,
                double(before) / 1024, double(peakKilobytes()) / 1024);
    return 0;
}
