/*
 * Runs a tribe's chat room by joining the parts that do the work (room, pins, composer, join
 * requests, reactions) and turning their signals into states. open() sets the room's id and starts
 * two loads side by side, the tribe's details and the history; a loaded history fills the pins and
 * mentions, then connects the room and subscribes to its events. The tribe's record lives in the
 * tribe store, and tribeChanged tells the parts when to read it again. disposeSocket() stops the
 * timers and the connection before another room, a suspension or the close. Coroutines look at
 * isClosed() again after waiting.
 */
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/utilities/member_text.h"
#include "core/utilities/upload_pictures.h"
#include "core/utilities/toast_service.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "features/tribe_chat/domain/tribe_member_rules.h"
#include "shared/account/current_user.h"
#include "shared/tribe_chat/mention_markup.h"

#include <QScopeGuard>
#include <QUrl>

namespace tamsel {

using namespace tribe_chat;

// Members are initialised in the order the class declares them, not in the order of this list.
// m_gateway and m_user have to be declared before m_room, m_room before m_pins and m_memberModel,
// which read its messages, and m_tribes before m_tribe.
SingleTribeCubit::SingleTribeCubit(std::shared_ptr<TribeRoomGateway> gateway, std::shared_ptr<CurrentUser> user,
                                   std::shared_ptr<ToastService> toasts, std::shared_ptr<ClipboardCopy> clipboard,
                                   TribeComposerInputs composerInputs, std::chrono::milliseconds batchWindow,
                                   std::shared_ptr<TribeStore> tribes)
    : ChatRoomHolder(std::make_shared<const SingleTribeInitial>()),
      m_gateway(std::move(gateway)),
      m_user(std::move(user)),
      m_toasts(std::move(toasts)),
      m_room(std::make_unique<ChatRoom>(m_gateway, m_user, std::move(clipboard), batchWindow, roomRoles())),
      m_pins(std::make_unique<TribePins>(m_room->messages())),
      m_tribes(tribes ? std::move(tribes) : makeTribeStore()),
      m_tribe(m_tribes, [this] { emit tribeChanged(); }),
      m_memberModel(std::make_unique<PagedListModel<TribeMessageModel>>(m_room->messages().store(),
                                                                        m_room->messages().roles()))
{
    m_memberModel->setHasMore(false);
    m_memberRefresh.setSingleShot(true);
    m_memberRefresh.setInterval(kMemberRefresh);
    connect(&m_memberRefresh, &QTimer::timeout, this, [this] { runDetached(getMyTribeData(), "tribe room members"); });
    connect(&m_room->messages(), &ChatRoomMessages::flushed, this, [this] { emitNew<GetMessagesSuccess>(); });
    connect(m_room.get(), &ChatRoom::replyChanged, this, [this] {
        emit replyStyledTextChanged();
        emitNew<SelectMessage>();
    });
    connect(m_room.get(), &ChatRoom::messageArrived, this, [this](const TribeMessageModel &message) {
        // Starting a running timer restarts its interval, so joins at 0 s and 1.5 s lead to a
        // single reload at 3.5 s.
        if (message.userJoinLeave)
            m_memberRefresh.start(); // several joins or leaves within 2 seconds: one reload
    });
    connect(m_pins.get(), &TribePins::applied, this, [this] { emitNew<GetMessagesSuccess>(); });
    m_lastSeenScroll.setSingleShot(true);
    m_lastSeenScroll.setInterval(kLastSeenDelay);
    connect(&m_lastSeenScroll, &QTimer::timeout, this, [this] {
        if (m_lastSeen)
            m_room->scrollToMessage(*m_lastSeen);
    });
    m_firstMessageScroll.setSingleShot(true);
    m_firstMessageScroll.setInterval(kFirstMessageScroll);
    // The waiting mentions and the unread count are cleared when the delay ends, not when the
    // scroll is asked for. disposeSocket() stops the timer, so this does not run for a room left
    // before then.
    connect(&m_firstMessageScroll, &QTimer::timeout, this, [this] {
        m_unseenMentions.clear();
        emit mentionsChanged();
        m_room->setUnreadCount(0);
    });
    // The composer reaches the holder through these callbacks alone. A text is sent detached,
    // while the voice callback returns the send's task, so its result can be awaited.
    m_composer = std::make_unique<TribeComposer>(
        *m_room, m_tribe, m_user, m_toasts, std::move(composerInputs),
        [this](const QString &text) { runDetached(sendMessage(text), "tribe room send"); },
        [this](QString path, QString duration) { return sendMessage(QString(), path, duration); },
        [this] { return begin(); }, [this] { return isClosed(); },
        [this](StatePtr event) { emitState(std::move(event)); }, [this] { return getMyTribeData(); });
    m_joinRequests = std::make_unique<TribeJoinRequests>(
        m_gateway, *m_room, m_tribe, [this] { return begin(); }, [this] { return isClosed(); },
        [this](StatePtr outcome) { emitState(std::move(outcome)); });
    connect(m_room.get(), &ChatRoom::scrollChanged, this, [this] {
        // The scroll-down button came or went.
        if (m_room->showScrollButton() != m_scrollButtonFlag) {
            m_scrollButtonFlag = m_room->showScrollButton();
            emitNew<ToggleShowScrollButton>();
        }
        updateScrollButtons();
    });
    connect(m_room.get(), &ChatRoom::replyChanged, this, &SingleTribeCubit::updateScrollButtons);
    connect(m_composer.get(), &TribeComposer::memberListChanged, this, &SingleTribeCubit::updateScrollButtons);
    connect(this, &SingleTribeCubit::tribeChanged, m_composer.get(), &TribeComposer::roomChanged);
    connect(this, &SingleTribeCubit::tribeChanged, m_joinRequests.get(), &TribeJoinRequests::roomChanged);
    m_reactions = std::make_unique<TribeReactions>(
        m_gateway, *m_room, [this] { return begin(); }, [this](StatePtr event) { emitState(std::move(event)); });
    // The rows read the members (mentions) and the rights (join requests) of the details, and
    // the answers given from this room.
    connect(m_room.get(), &ChatRoom::rowsRepainted, this, [this](const QList<QByteArray> &roles) {
        m_pins->list()->repaintRoles(roles);
        m_memberModel->repaintRoles(roles);
    });
    // These are the row values that depend on the tribe's record. A new role that reads the record
    // has to be named here too, or rows already shown keep its old value.
    connect(this, &SingleTribeCubit::tribeChanged, this, [this] {
        m_room->repaintRows({QByteArrayLiteral("styledText"), QByteArrayLiteral("parentStyledText"),
                             QByteArrayLiteral("canAnswerJoin")});
    });
    connect(m_pins.get(), &TribePins::changed, this, &SingleTribeCubit::latestPinChanged);
    connect(this, &SingleTribeCubit::tribeChanged, this, &SingleTribeCubit::latestPinChanged);
    connect(m_joinRequests.get(), &TribeJoinRequests::answersChanged, this, [this] {
        m_room->repaintRows({QByteArrayLiteral("joinAnswering")});
    });
}

// Called while m_room is being constructed, when m_joinRequests is not made yet. It may therefore
// only build the functions, and no row may be read before the constructor has ended.
ChatRoomMessages::Roles SingleTribeCubit::roomRoles()
{
    using M = TribeMessageModel;
    // Read as a row is read, once the holder is made.
    return {
        {"styledText", [this](const M &m) { return QVariant(styledText(m.content.value_or(QString()))); }},
        // The answered message's text in the reply preview, its mentions styled as in a bubble.
        {"parentStyledText", [this](const M &m) {
             return QVariant(m.parent ? styledText(m.parent->content.value_or(QString())) : QString());
         }},
        {"canAnswerJoin", [this](const M &) { return QVariant(m_joinRequests->canAnswer()); }},
        {"joinAnswering", [this](const M &m) {
             // The answers are looked up by the request's id as decimal text, 42 as "42"; a
             // message without a request gives 0.
             return QVariant(m.requestId ? m_joinRequests->answeringOf(QString::number(*m.requestId)) : 0);
         }},
    };
}

SingleTribeCubit::~SingleTribeCubit() = default;

// ---- loading ----

void SingleTribeCubit::open(const QString &tribeId)
{
    if (isClosed())
        return;
    // Opening the same room again skips this step and only repeats the loads. Another id first
    // drops the old connection and timers, so that they do not act on the new room.
    if (tribeId != m_room->roomId()) {
        disposeSocket();
        m_room->setRoomId(tribeId);
        m_tribe.follow(tribeId);
        emit tribeChanged();
    }
    // The history is asked for the signed-in user (and refused without one): a room opened
    // before the profile came (a tapped notification, a link at start) opens with it.
    m_waitingForUser = m_user && m_user->id().isEmpty();
    if (m_waitingForUser) {
        // The connection ends with the first profileChanged, and a repeated open() does not add a
        // second one. Qt can check uniqueness for member functions but not for lambdas, so
        // userArrived() has to stay a method.
        connect(m_user.get(), &CurrentUser::profileChanged, this, &SingleTribeCubit::userArrived,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection));
        return;
    }
    runDetached(getMyTribeData(), "tribe room details");
    runDetached(getMessages(), "tribe room history");
}

// Goes through open() again, which checks the user's id afresh: if the profile came without one,
// the wait is set up anew.
void SingleTribeCubit::userArrived()
{
    if (!m_room->roomId().isEmpty())
        open(m_room->roomId());
}

QCoro::Task<void> SingleTribeCubit::getMessages()
{
    const auto op = beginLoad(m_status, &SingleTribeCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetMessagesLoading>();
    const ChatHistoryOutcome history = co_await m_room->loadHistory();
    // A dropped history must leave before anything is stored, as a later load or another room may
    // already own the pins, mentions and status.
    if (isClosed() || history.kind == ChatHistoryOutcome::Kind::Dropped)
        co_return; // closed or reloaded meanwhile: this answer opens nothing
    if (!history.loaded()) {
        // A refusal (status false, no messages) is said without a text.
        m_errorMessage = history.kind == ChatHistoryOutcome::Kind::Failed ? history.message : QString();
        if (m_errorMessage.isEmpty())
            emitNew<GetMessagesFailure>();
        else
            emitNew<GetMessagesFailure>(m_errorMessage);
        co_return;
    }
    const TribeMessagesResponse &response = history.response;
    // The history replaced what the room held: pins included (an unpinned message does not
    // stay pinned from an earlier load).
    m_pins->reset(response.pinnedMessages.value_or(QList<TribeMessageModel>{}));
    m_unseenMentions = response.unseenMentionedMessages.value_or(QList<TribeMessageModel>{});
    m_lastSeen = response.lastSeenMessage;
    emit mentionsChanged();
    m_room->setUnreadCount(response.unreadCount ? response.unreadCount->toInt() : 0);
    // The connection comes after the answer is stored. A pin event applied before m_pins->reset()
    // would be lost, and a mention list set later would undo what the user had already stepped
    // through.
    if (m_room->connectRoom())
        subscribe();
    m_errorMessage.clear();
    setStatus(m_status, LoadStatus::Loaded, &SingleTribeCubit::statusChanged);
    emitNew<GetMessagesSuccess>();
    // The list opens where the user stopped reading (once it has laid out its rows).
    if (m_lastSeen)
        m_lastSeenScroll.start();
}

// Loads the tribe's details and the members online. Runs can overlap: open(), reloadTribe() and
// the member timer each start one without asking whether another is on its way, and the composer
// is handed the same call.
QCoro::Task<void> SingleTribeCubit::getMyTribeData()
{
    const auto op = begin();
    // A count, not a flag: two overlapping loads take it through 1, 2, 1 and 0, so the first to
    // finish does not end the loading of the second.
    ++m_detailsAsked;
    emit detailsLoadingChanged();
    // Runs on each way out, failures and a closed holder included. Declared after op, it is
    // destroyed before it, so the last signal goes out while the operation is still held.
    const auto answered = qScopeGuard([this] {
        --m_detailsAsked;
        emit detailsLoadingChanged();
    });
    tribeAsked();
    emitNew<GetMyTribeLoading>();
    const auto result = co_await m_gateway->getSingleTribe(m_room->roomId());
    if (isClosed())
        co_return;
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get Single Tribe Failure:" << NetworkExceptions::caseName(result.error().kind());
        emitNew<GetMyTribeFailure>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    // A request can succeed and still carry no tribe. That counts as a failure, and the record
    // read earlier stays in place.
    if (!result.data().success || !result.data().data) {
        qCWarning(lcNet) << "Get Single Tribe Failure: the answer carried no tribe";
        emitNew<GetMyTribeFailure>();
        co_return;
    }
    tribeRead(*result.data().data);
    emitNew<GetMyTribeSuccess>();
}

void SingleTribeCubit::tribeAsked()
{
    // The members online are forgotten for the length of the wait. After a failed load the set
    // stays empty until connection events or a later load fill it; an already empty set raises no
    // signal.
    if (!m_connected.isEmpty()) {
        m_connected.clear();
        emit connectedChanged();
    }
}

void SingleTribeCubit::tribeRead(const SingleTribeData &record)
{
    // The answer's list replaces the whole set, and an answer without a list leaves it empty.
    const QStringList online = record.connectedMembers.value_or(QStringList{});
    m_connected = QSet<QString>(online.begin(), online.end());
    // The one copy of the tribe: the room, its own-tribe sheet and the directory repaint.
    m_tribe.follow(m_room->roomId());
    m_tribe.put(record);
    emit connectedChanged();
    if (m_pinTypes.isEmpty())
        runDetached(loadPinTypes(), "pin types");
}

QString SingleTribeCubit::tribeName() const
{
    const SingleTribeData *tribe = m_tribe.record();
    return tribe ? tribe->name.value_or(QString()) : QString();
}

QString SingleTribeCubit::tribeIcon() const
{
    const SingleTribeData *tribe = m_tribe.record();
    return tribe ? tribe->icon.value_or(QString()) : QString();
}

void SingleTribeCubit::reloadTribe()
{
    if (!isClosed() && !m_room->roomId().isEmpty())
        runDetached(getMyTribeData(), "tribe room details");
}

// Once per room: asked with the first details that load, and again only after a failure.
QCoro::Task<void> SingleTribeCubit::loadPinTypes()
{
    // m_pinTypes stays empty until the answer comes, so tribeRead() may call this again meanwhile,
    // and the flag stops the second request. It also stays set after an answer with an empty list,
    // which is not asked for again.
    if (m_pinTypesAsked)
        co_return;
    m_pinTypesAsked = true;
    const auto op = begin();
    const auto result = co_await m_gateway->getPinTypes();
    if (isClosed())
        co_return;
    if (result.isFailure() || !result.data().data) {
        if (result.isFailure())
            qCInfo(lcNet).noquote() << "pin types did not load:" << NetworkExceptions::caseName(result.error().kind());
        m_pinTypesAsked = false; // asked again with the next details; pinning meanwhile sends no type
        co_return;
    }
    m_pinTypes = *result.data().data;
    emit pinTypesChanged();
}

namespace {

// The payloads of the room's events that name a message or a member, as typed values of a
// chat subscription.
struct MessageOf {
    TribeMessageModel message;
    static MessageOf fromJson(const QJsonObject &payload) { return {tribe_events::messageOf(payload)}; }
    static MessageOf fromJson(const json::ByteObject &payload) { return {tribe_events::messageOf(payload)}; }
};
struct MemberOf {
    QString memberId;
    static MemberOf fromJson(const QJsonObject &payload) { return {tribe_events::memberOf(payload)}; }
    static MemberOf fromJson(const json::ByteObject &payload) { return {tribe_events::memberOf(payload)}; }
};

} // namespace

// The room's events besides its new messages (the room hears those), on the room's connection.
void SingleTribeCubit::subscribe()
{
    using namespace tribe_events;
    // Called from getMessages() when connectRoom() returns true. The handlers either edit the set
    // of members online here or pass the message or action to a method that checks isClosed()
    // first.
    ChatRoom &c = *m_room;
    // Typed subscriptions: a payload that does not read is logged and left out.
    c.subscribe<TribeSocketUserActionResponse>(
        QString::fromLatin1(kUserAction), [this](const TribeSocketUserActionResponse &a) { onUserAction(a); });
    c.subscribe<MemberOf>(QString::fromLatin1(kConnectedMember), [this](const MemberOf &p) {
        // An empty id is kept out of the set, where it would count as one more member online.
        if (!p.memberId.isEmpty())
            m_connected.insert(p.memberId);
        emit connectedChanged();
        emitNew<SetConnectedUsers>();
    });
    c.subscribe<MemberOf>(QString::fromLatin1(kDisconnectedMember), [this](const MemberOf &p) {
        m_connected.remove(p.memberId);
        emit connectedChanged();
        emitNew<SetConnectedUsers>();
    });
    c.subscribe<MessageOf>(QString::fromLatin1(kReactionUpdated),
                           [this](const MessageOf &p) { onReactionUpdated(p.message); });
    c.subscribe<MessageOf>(QString::fromLatin1(kMessagePinned),
                           [this](const MessageOf &p) { onMessagePinned(p.message); });
    c.subscribe<MessageOf>(QString::fromLatin1(kEditPinMessage),
                           [this](const MessageOf &p) { onEditPinMessage(p.message); });
}

void SingleTribeCubit::onUserAction(const TribeSocketUserActionResponse &action)
{
    if (isClosed())
        return;
    // The event names the member it is about. Those about others stop here, so another member's
    // removal does not raise kickedOut() for this user.
    if (action.userId != m_room->currentUserId())
        return;
    if (action.action == QLatin1String("remove-user")) {
        emitNew<KickedOutOfTribe>();
        emit kickedOut();
    } else if (action.action == QLatin1String("update-title")) {
        // Written into the tribe's record: the room and its sheets follow it at once.
        m_tribe.change([&action](SingleTribeData &tribe) { tribe.allowedActions = action.allowedActions; });
        emitNew<GetMessagesSuccess>();
    }
}

void SingleTribeCubit::onReactionUpdated(const TribeMessageModel &message)
{
    // takeUpdate() is what writes the message, so it has to run before the lists are asked. When
    // it returns false no state goes out.
    if (isClosed() || !m_reactions->takeUpdate(message))
        return;
    // Two separate checks, as the message can stand in the room's list, in the member's list or in
    // both, and each list has its own state.
    if (m_room->messages().model().contains(message.id))
        emitNew<GetMessagesSuccess>();
    if (m_memberModel->contains(message.id))
        emitNew<GetTribeUserMessagesSuccess>();
}

void SingleTribeCubit::onMessagePinned(const TribeMessageModel &message)
{
    if (isClosed())
        return;
    m_pins->apply(message, true);
}

void SingleTribeCubit::onEditPinMessage(const TribeMessageModel &message)
{
    if (isClosed())
        return;
    m_pins->apply(message, false);
}

void SingleTribeCubit::disposeSocket()
{
    // A profile that arrives after a suspension or a close must not open the room again; the next
    // open() sets up the wait anew if it is still needed.
    if (m_user)
        disconnect(m_user.get(), &CurrentUser::profileChanged, this, &SingleTribeCubit::userArrived);
    m_waitingForUser = false;
    m_lastSeenScroll.stop();
    m_firstMessageScroll.stop();
    m_memberRefresh.stop();
    m_room->disconnectRoom();
}

void SingleTribeCubit::suspend()
{
    disposeSocket(); // a history on its way is dropped with the connection
}

void SingleTribeCubit::resume()
{
    // open() finds the id unchanged and goes straight to the loads; the room connects again once
    // the history has come. Without an id there is nothing to reopen.
    if (!m_room->roomId().isEmpty())
        open(m_room->roomId());
}

void SingleTribeCubit::close()
{
    // The timers stop here, so none of them fires later into a closed room or composer.
    disposeSocket();
    m_room->close();
    m_composer->close();
    Cubit::close();
}

// ---- sending ----

QCoro::Task<bool> SingleTribeCubit::sendMessage(QString text, std::optional<QString> voicePath,
                                                std::optional<QString> voiceDuration)
{
    const auto op = begin();
    // The flag is the send's own: no event of the room can clear it while the answer is due.
    const ChatRoom::SendTurn turn = m_room->beginSend();
    // When the room gives no turn, the call ends before any state goes out. A turn that is given
    // is a local of the coroutine, so it lasts through the picture's preparation and the server's
    // answer.
    if (!turn)
        co_return false;
    emitNew<SendMessageLoading>();
    // The picture goes up as a bounded JPEG copy, kept until the answer has come.
    std::optional<UploadFile> picture;
    if (const std::optional<QString> picked = m_composer->pickedImage()) {
        const UploadPreparation prepared = co_await UploadPictures::prepare(*picked);
        if (isClosed())
            co_return false;
        if (!prepared.ok()) {
            emitNew<SendMessageFailure>(prepared.message());
            co_return false; // the text stays; the person may pick another picture
        }
        // Kept in a variable outside this block because the form carries only the file's path,
        // while the copy itself has to last until the send has been answered.
        picture = prepared.file;
    }
    TribeMessageForm form;
    form.content = text;
    if (picture)
        form.imagePath = picture->path();
    form.voicePath = voicePath;
    form.voiceDuration = voiceDuration;
    const ChatSendOutcome outcome = co_await m_room->sendMessage(std::move(form));
    if (isClosed() || outcome.kind == ChatSendOutcome::Kind::Dropped)
        co_return false;
    if (!outcome.sent()) {
        emitNew<SendMessageFailure>(outcome.message);
        co_return false; // the text and the picture stay for another try
    }
    emitNew<SendMessageSuccess>();
    // True is returned here alone, so whoever awaits the task can tell a sent message from every
    // other ending.
    co_return true;
}

// ---- reactions and pins ----

QCoro::Task<void> SingleTribeCubit::toggleMessagePin(QString messageId, std::optional<QString> pinTypeId)
{
    // The pins are not touched by this request. They change when the room's pin events reach
    // onMessagePinned() or onEditPinMessage(), or when a history is loaded.
    const auto op = begin();
    emitNew<ToggleMessagePinLoading>();
    const auto result = co_await m_gateway->toggleMessagePin(m_room->roomId(), messageId, pinTypeId);
    if (isClosed())
        co_return;
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Toggle Message Pin Error" << NetworkExceptions::caseName(result.error().kind());
        emitNew<ToggleMessagePinFailure>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    // The request can succeed while the server refuses the change: status decides, and the
    // server's own text goes out either way.
    if (result.data().status)
        emitNew<ToggleMessagePinSuccess>(result.data().message);
    else
        emitNew<ToggleMessagePinFailure>(result.data().message);
}

void SingleTribeCubit::togglePin(const QString &messageId)
{
    // The right is checked again at the tap, so a menu built before the user's rights changed does
    // not start a pin.
    if (!canPin())
        return;
    runDetached(toggleMessagePin(messageId, m_selectedPinType), "tribe room pin");
}

QVariantMap SingleTribeCubit::messageOptions(const QString &messageId) const
{
    const TribeMessageModel *message = m_room->messages().find(messageId);
    // An unknown message gives a map without keys. Otherwise all eight keys are there, and a
    // missing sender gives the author id "0" with an empty name.
    if (!message)
        return {};
    const tribe_rules::MessageOptions o = tribe_rules::messageOptions(*message, m_room->currentUserId(), canPin());
    return {{QStringLiteral("reactions"), o.reactions}, {QStringLiteral("copy"), o.copy},
            {QStringLiteral("settings"), o.settings},   {QStringLiteral("edit"), o.edit},
            {QStringLiteral("pin"), o.pin},             {QStringLiteral("unpin"), o.unpin},
            {QStringLiteral("authorId"), message->sender ? message->sender->id.value_or(QStringLiteral("0")) : QStringLiteral("0")},
            {QStringLiteral("authorName"), message->sender ? message->sender->firstName.value_or(QString()) : QString()}};
}

void SingleTribeCubit::updateScrollButtons()
{
    // All three conditions have to hold: scrolled away with no reply but the member list open
    // gives false. The signal goes out only when the result differs from the last one.
    const bool shown = m_room->showScrollButton() && !m_room->hasReply() && !m_composer->showMemberList();
    if (shown == m_scrollButtonsShown)
        return;
    m_scrollButtonsShown = shown;
    emit scrollButtonsShownChanged();
}

// ---- mentions waiting to be seen ----

void SingleTribeCubit::selectMessage(const QString &messageId)
{
    // An empty id is how a reply is cancelled, which also takes the focus from the composer;
    // setting a reply gives it the focus.
    if (messageId.isEmpty()) {
        m_room->clearReply();
        m_composer->unfocus();
    } else {
        m_room->selectReply(messageId);
        m_composer->focus();
    }
}

void SingleTribeCubit::scrollToMessage(const QString &messageId)
{
    m_room->scrollToMessage(messageId);
}

void SingleTribeCubit::scrollToFirstMessage()
{
    emit firstMessageRequested();
    m_firstMessageScroll.start();
}

void SingleTribeCubit::scrollToNextMention()
{
    if (m_unseenMentions.isEmpty())
        return;
    // takeFirst() also removes the mention: with a and b waiting, the first call scrolls to a and
    // leaves b, and the second empties the list. The signal comes after the removal, so listeners
    // read the shortened list.
    m_room->scrollToMessage(m_unseenMentions.takeFirst().id);
    emit mentionsChanged();
    emitNew<GetMessagesSuccess>();
}

// ---- mentions ----

namespace {
// Every mention of a message is a link to the member's page, whoever it names.
bool everyMention(const QString &, const QString &)
{
    return true;
}
} // namespace

QVariantList SingleTribeCubit::textRuns(const QString &content) const
{
    QVariantList out;
    for (const mention::Run &run : mention::runs(content, everyMention)) {
        out.append(QVariantMap{{QStringLiteral("text"), run.text},
                               {QStringLiteral("mention"), run.isMention},
                               {QStringLiteral("userName"), run.userName},
                               {QStringLiteral("firstName"), run.firstName}});
    }
    return out;
}

QString SingleTribeCubit::styledText(const QString &content) const
{
    return mention::styledText(content);
}

QString SingleTribeCubit::latestPinStyledText() const
{
    const TribeMessageModel *pin = m_pins->latest();
    return pin ? styledText(pin->content.value_or(QString())) : QString();
}

QCoro::Task<void> SingleTribeCubit::getTribeUserMessages(QString userName)
{
    const auto op = beginLoad(m_memberStatus, &SingleTribeCubit::memberStatusChanged, LoadStatus::Loading, LoadStatus::Failed);
    // Emptied before the request, so one member's messages are not shown while another's are on
    // their way, nor after a failure.
    m_memberModel->clear();
    m_memberModel->setHasMore(false);
    emitNew<GetTribeUserMessagesLoading>();
    const auto result = co_await m_gateway->getTribeUserMessages(m_room->roomId(), userName);
    if (isClosed())
        co_return;
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get Tribe User Messages Failure:" << NetworkExceptions::caseName(result.error().kind());
        emitNew<GetTribeUserMessagesFailure>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    if (!result.data().status || !result.data().data) {
        qCWarning(lcNet) << "Get Tribe User Messages Failure: the answer carried no messages";
        emitNew<GetTribeUserMessagesFailure>();
        co_return;
    }
    // Kept by id in the order the server gave them: a message given twice keeps its first
    // place and its last copy.
    QList<TribeMessageModel> messages;
    QHash<QString, qsizetype> placeOf;
    for (const TribeMessageModel &message : std::as_const(*result.data().data)) {
        // For the ids A, B, A the places are A at 0 and B at 1; the second A overwrites place 0,
        // which leaves two rows, the later copy of A and then B.
        const auto placed = placeOf.constFind(message.id);
        if (placed != placeOf.cend()) {
            messages[*placed] = message;
            continue;
        }
        // The size is read before the append, so it is the very place the message is about to
        // take.
        placeOf.insert(message.id, messages.size());
        messages.append(message);
    }
    m_memberModel->resetItems(messages, false);
    setStatus(m_memberStatus, LoadStatus::Loaded, &SingleTribeCubit::memberStatusChanged);
    emitNew<GetTribeUserMessagesSuccess>();
}

void SingleTribeCubit::loadMemberMessages(const QString &userName)
{
    runDetached(getTribeUserMessages(userName), "tribe member messages");
}

QVariantMap SingleTribeCubit::memberPageArgs(const QString &link) const
{
    // "member:<user name>:<first name>", each percent-encoded.
    const QStringList parts = link.split(QLatin1Char(':'));
    // The link is split before it is decoded, so an encoded colon stays inside its part:
    // member:a%3Ab:Jo%20Ann gives three parts, then "a:b" and "Jo Ann". An empty first name still
    // counts as a part, while any other number of parts gives an empty map.
    if (parts.size() != 3 || parts.at(0) != QLatin1String("member"))
        return {};
    return {{QStringLiteral("userName"), QUrl::fromPercentEncoding(parts.at(1).toUtf8())},
            {QStringLiteral("firstName"), QUrl::fromPercentEncoding(parts.at(2).toUtf8())}};
}

} // namespace tamsel
