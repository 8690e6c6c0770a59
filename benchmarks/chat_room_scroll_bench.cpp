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

#include "scroll_frames.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <cstdio>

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

    bench::ScrollFrames scroll(&view, list, -40, 2);
    scroll.run(120000);

    std::printf("chat room scroll: %d messages, %zu frames moving 40 px each\n", room->roomMessages().count(), scroll.frameCount());
    scroll.print();
    room->close();
    return 0;
}
