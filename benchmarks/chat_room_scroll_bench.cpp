// How smoothly a tribe room of 5,000 messages scrolls: the room's list view (TribeEventsList)
// in a 360 x 690 window, its holder loaded with 5,000 messages (text, replies, reactions,
// join notices) through a gateway double; the view is moved 40 px a frame from the newest
// message up to the oldest and back, as a long flick does, and the time between frames is
// recorded. Prints the median, the 95th percentile and the longest frame. Run under Xvfb
// (software renderer), on an otherwise quiet machine:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/chat_room_scroll_bench [--import build/qml]
//
// Goal: median within 8 ms, no frame over 16.7 ms while moving.
#include "core/di/injection.h"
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
#include <cstdio>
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
    parser.process(app);

    configureDependencies(PlatformEnvironment::Test);
    auto room = std::make_shared<SingleTribeCubit>(std::make_shared<RoomOf5000>(), getIt().get<CurrentUser>());
    test::runTask(room->getMessages());
    room->suspend(); // no chat server here: the connection goes

    QQuickView view;
    view.engine()->addImportPath(parser.value(importOption));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({{QStringLiteral("cubit"), QVariant::fromValue(room.get())}});
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/features/tribe_chat/presentation/tribe_events_list.qml")));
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
    QElapsedTimer clock;
    qint64 last = -1;
    const qreal top = list->property("originY").toReal();
    qreal step = -40;
    int turns = 0;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            frames.push_back(double(now - last) / 1e6);
        last = now;
        qreal y = list->property("contentY").toReal() + step;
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
    view.update();
    QElapsedTimer run;
    run.start();
    while (turns < 2 && run.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    std::printf("chat room scroll: %d messages, %zu frames moving 40 px each\n", room->roomMessages().count(), frames.size());
    std::printf("  median %.2f ms, 95th percentile %.2f ms, longest %.2f ms, frames over 16.7 ms: %ld\n",
                percentile(frames, 0.5), percentile(frames, 0.95), frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()),
                long(std::count_if(frames.begin(), frames.end(), [](double f) { return f > 16.7; })));
    room->close();
    return 0;
}
