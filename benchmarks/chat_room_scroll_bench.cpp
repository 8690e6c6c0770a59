// How smoothly a tribe room of 5,000 messages scrolls: the room's list view (TribeEventsList)
// in a 360 x 690 window, its holder loaded with 5,000 messages (text, replies, reactions,
// join notices) through a gateway double; the view is moved 40 px a frame from the newest
// message up to the oldest and back, as a long flick does. Prints the median, the 95th
// percentile and the longest of the times between frames and of each frame's own work, and
// when each frame over 16.7 ms came. --plain moves a plain list of 5,000 rows of text the
// same way: what the software renderer and the display cost alone. Run under Xvfb (software
// renderer), on an otherwise quiet machine:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/chat_room_scroll_bench [--plain] [--import build/qml]
//
// Goal: median within 8 ms, no frame over 16.7 ms while moving.
#include "core/di/injection.h"
#include "core/theme/app_fonts.h"
#include "features/tribe_chat/presentation/single_tribe_cubit.h"
#include "shared/account/current_user.h"
#include "support/run_task.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

using namespace tamsel;

namespace {

constexpr int kMessages = 5000;

QCoro::Task<NetworkResult<GeneralResponseModel>> refused()
{
    co_return NetworkResult<GeneralResponseModel>(Failure{NetworkExceptions::noInternetConnection()});
}

class RoomOf5000 final : public TribeRoomGateway {
public:
    QCoro::Task<NetworkResult<TribeMessagesResponse>> getTribeMessages(QString) override
    {
        TribeMessagesResponse r;
        r.status = true;
        QList<TribeMessageModel> list;
        const QString lines[] = {QStringLiteral("صباح الخير يا شباب، اليوم الرابع عشر لي."),
                                 QStringLiteral("Keep going, the first month is the hardest."),
                                 QStringLiteral("When the urge comes I leave the room and call my brother, then I walk for a while.")};
        for (int i = 0; i < kMessages; ++i) {
            TribeMessageModel m;
            m.id = QString::number(i + 1);
            m.userId = QString::number(1600 + i % 7);
            m.createdAt = 1'700'000'000'000'000LL + qint64(i) * 60'000'000LL;
            m.content = lines[i % 3];
            TribeMessageSender sender;
            sender.id = m.userId;
            sender.firstName = QStringLiteral("Member %1").arg(i % 7);
            m.sender = sender;
            if (i % 7 == 3)
                m.parent = ParentMessage{QString::number(i), lines[(i + 1) % 3], {}, {}, QStringLiteral("Member 2")};
            if (i % 5 == 0)
                m.convertedReactions = {TribeMessageReactionModel{QStringLiteral("👍"), 3, QList<ReactionUserModel>{}}};
            if (i % 97 == 50) {
                m.userJoinLeave = 1;
                m.sender.reset();
            }
            list.append(m);
        }
        r.data = list;
        co_return NetworkResult<TribeMessagesResponse>(Success<TribeMessagesResponse>{r});
    }
    QCoro::Task<NetworkResult<TribeRoomInfoResponse>> getSingleTribe(QString) override
    {
        co_return NetworkResult<TribeRoomInfoResponse>(Failure{NetworkExceptions::noInternetConnection()});
    }
    QCoro::Task<NetworkResult<SendTribeMessageResponse>> sendMessage(QString, TribeMessageForm) override
    {
        co_return NetworkResult<SendTribeMessageResponse>(Failure{NetworkExceptions::noInternetConnection()});
    }
    QCoro::Task<NetworkResult<TribeUserMessagesResponse>> getTribeUserMessages(QString, QString) override
    {
        co_return NetworkResult<TribeUserMessagesResponse>(Failure{NetworkExceptions::noInternetConnection()});
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reactToMessage(QString, QString, QString) override { return refused(); }
    QCoro::Task<NetworkResult<GeneralResponseModel>> removeReaction(QString, QString, QString) override { return refused(); }
    QCoro::Task<NetworkResult<GeneralResponseModel>> toggleMessagePin(QString, QString, std::optional<QString>) override
    {
        return refused();
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> editPinnedMessage(QString, QString, std::optional<QString>,
                                                                     std::optional<QString>) override
    {
        return refused();
    }
    QCoro::Task<NetworkResult<TribePinTypesResponse>> getPinTypes() override
    {
        co_return NetworkResult<TribePinTypesResponse>(Failure{NetworkExceptions::noInternetConnection()});
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> acceptJoinRequest(QString) override { return refused(); }
    QCoro::Task<NetworkResult<GeneralResponseModel>> rejectJoinRequest(QString) override { return refused(); }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reportTribeMessage(QString, QString) override { return refused(); }
};

// --plain: rows of text of three heights, nothing of the application.
constexpr char kPlainList[] = R"(import QtQuick
ListView {
    verticalLayoutDirection: ListView.BottomToTop
    model: 5000
    delegate: Rectangle {
        width: ListView.view.width
        height: 48 + (index % 3) * 20
        color: index % 2 ? "#f4f6f8" : "white"
        Text { anchors.fill: parent; anchors.margins: 8; wrapMode: Text.Wrap; text: "Member " + (index % 7) + ": Keep going, the first month is the hardest. " + index }
    }
}
)";

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption importOption(QStringLiteral("import"), QStringLiteral("QML import folder."), QStringLiteral("dir"),
                                          QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../qml")));
    parser.addOption(importOption);
    const QCommandLineOption plainOption(QStringLiteral("plain"),
                                         QStringLiteral("Scroll a plain list of 5,000 rows of text instead: what the renderer and the display cost alone."));
    parser.addOption(plainOption);
    parser.process(app);

    installAppFonts(); // the application's faces, drawn as the application draws them
    configureDependencies(PlatformEnvironment::Test);
    auto room = std::make_shared<SingleTribeCubit>(std::make_shared<RoomOf5000>(), getIt().get<CurrentUser>());
    test::runTask(room->getMessages());
    room->suspend(); // no chat server here: the connection goes

    QQuickView view;
    view.engine()->addImportPath(parser.value(importOption));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({{QStringLiteral("cubit"), QVariant::fromValue(room.get())}});
    QQmlComponent plainList(view.engine());
    if (parser.isSet(plainOption)) {
        plainList.setData(kPlainList, QUrl());
        view.setContent(QUrl(), &plainList, plainList.create());
    } else {
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/features/tribe_chat/presentation/tribe_events_list.qml")));
    }
    if (view.status() != QQuickView::Ready) {
        for (const QQmlError &e : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        return 1;
    }
    view.resize(360, 690);
    view.show();
    QQuickItem *list = view.rootObject();

    // Let the first frames settle at the newest message.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    std::vector<double> frames;
    struct LongFrame {
        double atMs;
        double ms;
        qreal contentY;
    };
    std::vector<LongFrame> longFrames;
    QElapsedTimer clock;
    qint64 last = -1;
    const qreal top = list->property("originY").toReal();
    qreal step = -40;
    int turns = 0;
    // A frame's own work, as forum_scroll_bench counts it: from the window's animation step
    // (main thread, before the list builds the rows coming into view) to the swap (render
    // thread). The time between swaps above also holds what the frame waited for.
    std::atomic<bool> moving{false};
    std::atomic<qint64> frameStart{-1};
    std::mutex workLock;
    std::vector<double> work;
    QObject::connect(&view, &QQuickWindow::afterAnimating, &view, [&] {
        if (moving)
            frameStart = clock.nsecsElapsed();
    }, Qt::DirectConnection);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        const qint64 start = frameStart.exchange(-1);
        if (start >= 0 && moving) {
            const std::lock_guard<std::mutex> hold(workLock);
            work.push_back(double(clock.nsecsElapsed() - start) / 1e6);
        }
    }, Qt::DirectConnection);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qreal from = list->property("contentY").toReal();
        if (last >= 0) {
            frames.push_back(double(now - last) / 1e6);
            if (frames.back() > 16.7)
                longFrames.push_back({double(now) / 1e6, frames.back(), from});
        }
        last = now;
        qreal y = from + step;
        const qreal bottom = list->property("contentHeight").toReal() - list->height() + top;
        if (y <= top || y >= bottom) {
            step = -step;
            ++turns;
            y = std::clamp(y, top, bottom);
        }
        list->setProperty("contentY", y);
        view.update();
    });
    clock.start();
    moving = true;
    view.update();
    QElapsedTimer run;
    run.start();
    while (turns < 2 && run.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    moving = false;

    std::printf("chat room scroll: %d messages, %zu frames moving 40 px each\n", room->roomMessages().count(), frames.size());
    std::printf("  median %.2f ms, 95th percentile %.2f ms, longest %.2f ms, frames over 16.7 ms: %ld\n",
                percentile(frames, 0.5), percentile(frames, 0.95), frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()),
                long(std::count_if(frames.begin(), frames.end(), [](double f) { return f > 16.7; })));
    {
        const std::lock_guard<std::mutex> hold(workLock);
        std::printf("  frame work: median %.2f ms, 95th percentile %.2f ms, longest %.2f ms, over 16.7 ms: %ld\n", percentile(work, 0.5),
                    percentile(work, 0.95), work.empty() ? 0.0 : *std::max_element(work.begin(), work.end()),
                    long(std::count_if(work.begin(), work.end(), [](double f) { return f > 16.7; })));
    }
    std::printf("  between swaps, over 16.7 ms:\n");
    for (const LongFrame &f : longFrames)
        std::printf("  %.2f ms at %.0f ms, contentY %.0f\n", f.ms, f.atMs, f.contentY);
    room->close();
    return 0;
}
