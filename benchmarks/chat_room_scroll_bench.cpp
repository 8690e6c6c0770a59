// How smoothly a tribe room of 10,000 messages scrolls: the room's list view (TribeEventsList)
// in a 360 x 690 window, its holder loaded with 10,000 messages (text, replies, reactions,
// join notices) through a gateway double; the view is moved 40 px a frame from the newest
// message towards the oldest (and back, if it gets there) for 12,000 frames (--frames; about
// half of the room's height), as a long flick does. Prints the median, the 95th
// percentile and the longest of the times between frames and of each frame's own work, and
// when each frame over 16.7 ms came. --plain moves a plain list of as many rows of text the
// same way: what the software renderer and the display cost alone. --messages sets the count
// for both. Run under Xvfb (software renderer), on an otherwise quiet machine:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/chat_room_scroll_bench [--plain] [--messages N] [--frames N] [--import build/qml]
//
// Goal: median within 8 ms, no frame over 16.7 ms while moving.
#include "core/di/injection.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/toast_service.h"
#include "core/theme/app_fonts.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "shared/account/current_user.h"
#include "support/run_task.h"

#include "scroll_frames.h"
#include "unit/tribe_chat/room_composer_inputs.h"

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

constexpr int kDefaultMessages = 10000;
constexpr int kDefaultFrames = 12000;

QCoro::Task<NetworkResult<GeneralResponseModel>> refused()
{
    co_return NetworkResult<GeneralResponseModel>(Failure{NetworkExceptions::noInternetConnection()});
}

class ScrollRoom final : public TribeRoomGateway {
public:
    explicit ScrollRoom(int messages) : m_messages(messages) {}

    QCoro::Task<NetworkResult<TribeMessagesResponse>> getTribeMessages(QString) override
    {
        TribeMessagesResponse r;
        r.status = true;
        QList<TribeMessageModel> list;
        const QString lines[] = {QStringLiteral("صباح الخير يا شباب، اليوم الرابع عشر لي."),
                                 QStringLiteral("Keep going, the first month is the hardest."),
                                 QStringLiteral("When the urge comes I leave the room and call my brother, then I walk for a while.")};
        for (int i = 0; i < m_messages; ++i) {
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
    QCoro::Task<NetworkResult<SingleTribeResponse>> getSingleTribe(QString) override
    {
        co_return NetworkResult<SingleTribeResponse>(Failure{NetworkExceptions::noInternetConnection()});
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
    QCoro::Task<NetworkResult<TribesPinTypesResponse>> getPinTypes() override
    {
        co_return NetworkResult<TribesPinTypesResponse>(Failure{NetworkExceptions::noInternetConnection()});
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> acceptJoinRequest(QString) override { return refused(); }
    QCoro::Task<NetworkResult<GeneralResponseModel>> rejectJoinRequest(QString) override { return refused(); }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reportTribeMessage(QString, QString) override { return refused(); }

private:
    int m_messages;
};

// --plain: rows of text of three heights, nothing of the application.
constexpr char kPlainList[] = R"(import QtQuick
ListView {
    verticalLayoutDirection: ListView.BottomToTop
    property int rows: 0
    model: rows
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
                                         QStringLiteral("Scroll a plain list of rows of text instead: what the renderer and the display cost alone."));
    parser.addOption(plainOption);
    const QCommandLineOption messagesOption(QStringLiteral("messages"), QStringLiteral("Messages in the room (rows of the plain list)."),
                                            QStringLiteral("count"), QString::number(kDefaultMessages));
    parser.addOption(messagesOption);
    const QCommandLineOption framesOption(QStringLiteral("frames"), QStringLiteral("Frames to measure (fewer if the list turns twice)."),
                                          QStringLiteral("count"), QString::number(kDefaultFrames));
    parser.addOption(framesOption);
    parser.process(app);
    bool countRead = false;
    const int messages = parser.value(messagesOption).toInt(&countRead);
    bool framesRead = false;
    const int frames = parser.value(framesOption).toInt(&framesRead);
    if (!countRead || messages < 1 || !framesRead || frames < 1) {
        std::fprintf(stderr, "--messages and --frames take a positive count\n");
        return 1;
    }

    installAppFonts(); // the application's faces, drawn as the application draws them
    configureDependencies(PlatformEnvironment::Test);
    auto room = std::make_shared<SingleTribeCubit>(std::make_shared<ScrollRoom>(messages), getIt().get<CurrentUser>(),
                                                   getIt().get<ToastService>(), getIt().get<ClipboardCopy>(), test::roomComposerInputs());
    test::runTask(room->getMessages());
    room->suspend(); // no chat server here: the connection goes

    QQuickView view;
    view.engine()->addImportPath(parser.value(importOption));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({{QStringLiteral("cubit"), QVariant::fromValue(room.get())}});
    QQmlComponent plainList(view.engine());
    if (parser.isSet(plainOption)) {
        plainList.setData(kPlainList, QUrl());
        view.setContent(QUrl(), &plainList, plainList.createWithInitialProperties({{QStringLiteral("rows"), messages}}));
    } else {
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/features/tribe_chat/presentation/room/tribe_events_list.qml")));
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

    // The moves are set, not flicked: the room would take them for its own placing and, at
    // every change of its estimated height, go back to the newest message (ending the run
    // after a few thousand frames). A reader's flick leaves the newest message.
    if (!parser.isSet(plainOption))
        list->setProperty("atNewest", false);
    bench::ScrollFrames scroll(&view, list, -40, 2);
    scroll.run(600000, size_t(frames));

    if (parser.isSet(plainOption))
        std::printf("plain list scroll: %d rows, %zu frames moving 40 px each\n", messages, scroll.frameCount());
    else
        std::printf("chat room scroll: %d messages, %zu frames moving 40 px each\n", room->room()->messages().count(), scroll.frameCount());
    scroll.print();
    room->close();
    return 0;
}
