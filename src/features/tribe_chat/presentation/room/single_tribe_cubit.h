#pragma once

#include "features/tribe_chat/presentation/room/chat_room_holder.h"
#include "core/bloc/load_status.h"
#include "features/tribe_chat/presentation/room/tribe_composer.h"
#include "features/tribe_chat/presentation/my_tribe/tribe_join_requests.h"
#include "features/tribe_chat/presentation/pinned_messages/tribe_pins.h"
#include "features/tribe_chat/presentation/reactions/tribe_reactions.h"
#include "shared/tribe_chat/chat_room.h"
#include "shared/tribe_chat/tribe_room_gateway.h"
#include "shared/tribes/tribe_store.h"

#include <QCoroTask>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class ClipboardCopy;
class CurrentUser;
class ToastService;

namespace tribe_chat {
TAMSEL_SIMPLE_STATE(SingleTribeInitial)
TAMSEL_SIMPLE_STATE(GetMessagesLoading)
TAMSEL_SIMPLE_STATE(GetMessagesSuccess)
TAMSEL_MESSAGE_STATE(GetMessagesFailure)
TAMSEL_SIMPLE_STATE(GetMyTribeLoading)
TAMSEL_SIMPLE_STATE(GetMyTribeSuccess)
TAMSEL_MESSAGE_STATE(GetMyTribeFailure)
TAMSEL_SIMPLE_STATE(SetConnectedUsers)
TAMSEL_SIMPLE_STATE(KickedOutOfTribe)
TAMSEL_SIMPLE_STATE(ToggleShowScrollButton)
TAMSEL_SIMPLE_STATE(SendMessageLoading)
TAMSEL_SIMPLE_STATE(SendMessageSuccess)
TAMSEL_MESSAGE_STATE(SendMessageFailure)
TAMSEL_SIMPLE_STATE(ToggleMessagePinLoading)
TAMSEL_MESSAGE_STATE(ToggleMessagePinSuccess)
TAMSEL_MESSAGE_STATE(ToggleMessagePinFailure)
TAMSEL_SIMPLE_STATE(GetTribeUserMessagesLoading)
TAMSEL_SIMPLE_STATE(GetTribeUserMessagesSuccess)
TAMSEL_MESSAGE_STATE(GetTribeUserMessagesFailure)

} // namespace tribe_chat

// One tribe's chat room: its whole history, the tribe's details, its own connection to the
// chat server and the events it applies; the room page, the pinned and member-messages pages
// share it, and the room page closes it when it goes.
//
// Incoming messages are collected for 800 ms and placed by time (ChatRoomMessages); the room's
// lists of messages (the room's, the pins', a member's) share the room's one copy of each
// message, so a reaction or pin event writes it once and repaints its row in each of them;
// only a history load resets the room's list. The socket's
// subscriptions belong to the room's connection, so every socket it opens after a
// reconnection hears the same events. Closing the room closes the connection, stops its
// timers and drops whatever answer comes later.
class SingleTribeCubit : public ChatRoomHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(QString tribeId READ tribeId NOTIFY tribeChanged)
    // The room: its messages, connection, reply target, scrolling and sending.
    Q_PROPERTY(tamsel::ChatRoom *room READ room CONSTANT)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    Q_PROPERTY(QString tribeName READ tribeName NOTIFY tribeChanged)
    Q_PROPERTY(QString tribeIcon READ tribeIcon NOTIFY tribeChanged)
    Q_PROPERTY(int onlineCount READ onlineCount NOTIFY connectedChanged)
    // The pins: their count, the latest pin, the pinned messages.
    Q_PROPERTY(tamsel::TribePins *pins READ pins CONSTANT)
    // The latest pin's text as a bubble shows it (styledText), for the pinned bar.
    Q_PROPERTY(QString latestPinStyledText READ latestPinStyledText NOTIFY latestPinChanged)
    Q_PROPERTY(int unseenMentions READ unseenMentions NOTIFY mentionsChanged)
    // The floating scroll buttons: while the list is away from the newest message, and neither
    // a reply nor the send bar's member list is open.
    Q_PROPERTY(bool scrollButtonsShown READ scrollButtonsShown NOTIFY scrollButtonsShownChanged)
    Q_PROPERTY(bool canPin READ canPin NOTIFY tribeChanged)
    // The send bar: the draft, its mentions and picture, the voice message and the send button.
    Q_PROPERTY(tamsel::TribeComposer *composer READ composer CONSTANT)
    // The answered message's text as its bubble shows it, mentions styled.
    Q_PROPERTY(QString replyStyledText READ replyStyledText NOTIFY replyStyledTextChanged)
    // The tribe's details are on their way.
    Q_PROPERTY(bool detailsLoading READ detailsComing NOTIFY detailsLoadingChanged)
    // One member's messages (the member messages page).
    Q_PROPERTY(PagedListModelBase *memberMessages READ memberList CONSTANT)
    Q_PROPERTY(tamsel::LoadStatusQml::Value memberStatus READ memberStatus NOTIFY memberStatusChanged)
    // The answers to the join requests the room lists.
    Q_PROPERTY(tamsel::TribeJoinRequests *joinRequests READ joinRequests CONSTANT)
    // The reactions: a picked emoji, a tapped chip, the picker's emoji.
    Q_PROPERTY(tamsel::TribeReactions *reactions READ reactions CONSTANT)

public:
    static constexpr std::chrono::milliseconds kMemberRefresh{2000};
    // The wait after a history load before the list goes to the last message the user saw.
    static constexpr std::chrono::milliseconds kLastSeenDelay{100};
    // The list's glide to the newest message.
    static constexpr std::chrono::milliseconds kFirstMessageScroll{300};

    // `tribes`: the tribe store the room reads its tribe from (the registry's, shared with the
    // own-tribe sheet and the directory); a room made without one keeps a store of its own.
    SingleTribeCubit(std::shared_ptr<TribeRoomGateway> gateway, std::shared_ptr<CurrentUser> user,
                     std::shared_ptr<ToastService> toasts, std::shared_ptr<ClipboardCopy> clipboard,
                     TribeComposerInputs composerInputs, std::chrono::milliseconds batchWindow = ChatRoomMessages::kBatchWindow,
                     std::shared_ptr<TribeStore> tribes = nullptr);
    ~SingleTribeCubit() override;

    // ---- loading ----
    // Opens the room of this tribe: its details and history, then its connection; before the
    // signed-in user's profile has come, once it comes.
    Q_INVOKABLE void open(const QString &tribeId);
    QCoro::Task<void> getMessages();
    QCoro::Task<void> getMyTribeData();
    // The tribe was edited: its record is read again (for every reader of the tribe store).
    Q_INVOKABLE void reloadTribe();
    // A reading of the room's tribe (the room's own or its own-tribe sheet's) begins: who is
    // online is cleared, to come with the record.
    void tribeAsked();
    // The room's tribe as read: the one copy in the store, the members online now (the
    // record's `connected_members`), and the pin types while the room has none.
    void tribeRead(const SingleTribeData &record);
    // Takes the focus from the send bar.
    Q_INVOKABLE void unfocus() { m_composer->unfocus(); }
    // Closes the connection (and stops the room's timers); the messages stay.
    Q_INVOKABLE void disposeSocket();
    // The application went inactive or to the background / came back to the front: the
    // connection closes, and the room loads again on return.
    Q_INVOKABLE void suspend() override;
    Q_INVOKABLE void resume() override;
    void close() override;
    bool showsTribes() const override { return true; }

    // ---- sending ----
    // Sends `text` (with the composer's picture and the reply target). A second call while one
    // is on its way does nothing. The view clears its editor on `sent()`; a failed send keeps
    // the text and the picture.
    QCoro::Task<bool> sendMessage(QString text, std::optional<QString> voicePath = std::nullopt,
                                  std::optional<QString> voiceDuration = std::nullopt);
    TribeComposer *composer() const { return m_composer.get(); }
    TribeJoinRequests *joinRequests() const { return m_joinRequests.get(); }
    TribeReactions *reactions() const { return m_reactions.get(); }

    // ---- pins ----
    QCoro::Task<void> toggleMessagePin(QString messageId, std::optional<QString> pinTypeId);
    // The options menu's unpin (or pin, without the dialog): sent with the selected pin type.
    Q_INVOKABLE void togglePin(const QString &messageId);
    // The pin type chosen last in the pin dialog (none before any); it stays for the next pin
    // and goes with the menu's unpin.
    const std::optional<QString> &selectedPinType() const { return m_selectedPinType; }
    void setSelectedPinType(std::optional<QString> id) { m_selectedPinType = std::move(id); }
    // The entries a message's options menu offers (tribe_rules::messageOptions):
    // {reactions, copy, settings, edit, pin, unpin, authorId, authorName}.
    Q_INVOKABLE QVariantMap messageOptions(const QString &messageId) const;

    // ---- replies and scrolling ----
    // The message the send bar answers (an empty id: none). Answering a message gives the send
    // bar the focus; answering none takes it away.
    Q_INVOKABLE void selectMessage(const QString &messageId);
    // Brings a listed message into view (`ChatRoom::scrollRequested`).
    Q_INVOKABLE void scrollToMessage(const QString &messageId);
    // The list goes to the newest message (`firstMessageRequested`); once it is there
    // (kFirstMessageScroll later) the mentions waiting to be seen and the unread count clear.
    Q_INVOKABLE void scrollToFirstMessage();
    // Goes to the first mention waiting to be seen and takes it off the list.
    Q_INVOKABLE void scrollToNextMention();

    // ---- mentions ----
    // The shown runs of a message text: [{text, mention, userName, firstName}].
    Q_INVOKABLE QVariantList textRuns(const QString &content) const;
    // A message text as styled text for a view (the rows' `styledText`): every character of
    // the text escaped, a mention of a room member as a link (the view's link colour) in bold.
    // Nothing of the server's text is read as markup.
    QString styledText(const QString &content) const;

    // ---- one member's messages ----
    QCoro::Task<void> getTribeUserMessages(QString userName);
    Q_INVOKABLE void loadMemberMessages(const QString &userName);
    // The arguments of the member messages page for a mention's link (see styledText).
    Q_INVOKABLE QVariantMap memberPageArgs(const QString &link) const;

    // ---- reading ----
    const QString &tribeId() const { return m_room->roomId(); }
    ChatRoom *room() const { return m_room.get(); }
    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }
    QString tribeName() const;
    QString tribeIcon() const;
    int onlineCount() const { return int(m_connected.size()); }
    const QSet<QString> &connectedMembers() const { return m_connected; }
    TribePins *pins() const { return m_pins.get(); }
    QString latestPinStyledText() const;
    int unseenMentions() const { return int(m_unseenMentions.size()); }
    bool scrollButtonsShown() const { return m_scrollButtonsShown; }
    // The leader may pin without the right to.
    bool canPin() const { return m_tribe.rights().pinMessage || m_tribe.isLeader(m_room->currentUserId()); }
    // The user's rights in this tribe, as the tribe's record in the store has them: what the send
    // bar, the options menu, the own-tribe sheet and the member actions read. Each newer record
    // (the room's details, the own-tribe sheet's reading) brings them, and an "update-title"
    // event replaces them in the record.
    const TribeAllowedActions &rights() const { return m_tribe.rights(); }
    // The server's pin types, loaded once per room with the tribe's details.
    const QList<TribesPinTypeModel> &pinTypes() const { return m_pinTypes; }
    const std::optional<QString> &lastSeenId() const { return m_lastSeen; }
    // The room's tribe as the store holds it (null before any record came), the store, and
    // whether the room is asking for its details now (or will, once the user's profile comes).
    const SingleTribeData *tribeRecord() const { return m_tribe.record(); }
    const std::shared_ptr<TribeStore> &tribeStore() const { return m_tribes; }
    bool detailsComing() const { return m_detailsAsked > 0 || m_waitingForUser; }
    QString replyStyledText() const { return styledText(m_room->replyContent()); }
    bool isMemberRefreshPending() const { return m_memberRefresh.isActive(); }
    PagedListModelBase *memberList() const { return m_memberModel.get(); }
    const PagedListModel<TribeMessageModel> &memberModel() const { return *m_memberModel; }
    LoadStatus memberStatus() const { return m_memberStatus; }

signals:
    void replyStyledTextChanged();
    void detailsLoadingChanged();
    void statusChanged();
    void tribeChanged();
    void connectedChanged();
    void pinTypesChanged();
    void mentionsChanged();
    void scrollButtonsShownChanged();
    void memberStatusChanged();
    void latestPinChanged();
    // The user was removed from the tribe: the page leaves the room.
    void kickedOut();
    // The list glides to the newest message.
    void firstMessageRequested();

private:
    void userArrived();
    void updateScrollButtons();
    // The room's events besides its messages: member actions, members online, reactions, pins.
    void subscribe();
    void onUserAction(const TribeSocketUserActionResponse &action);
    void onReactionUpdated(const TribeMessageModel &message);
    void onMessagePinned(const TribeMessageModel &message);
    void onEditPinMessage(const TribeMessageModel &message);
    QCoro::Task<void> loadPinTypes();
    // The roles the room's rows read of this holder: the styled text with its mentions of
    // members, and how this room answers a join request.
    ChatRoomMessages::Roles roomRoles();
    // What those roles read changed: every list of the room's messages repaints them.
    void repaintRows(const QList<QByteArray> &roles);

    std::shared_ptr<TribeRoomGateway> m_gateway;
    std::shared_ptr<CurrentUser> m_user;
    std::shared_ptr<ToastService> m_toasts;
    std::unique_ptr<ChatRoom> m_room;
    std::unique_ptr<TribePins> m_pins; // over the room's messages: goes before them
    QTimer m_memberRefresh;
    LoadStatus m_status = LoadStatus::Idle;
    QString m_errorMessage;
    std::shared_ptr<TribeStore> m_tribes;
    HeldTribe m_tribe; // the room's tribe in the store
    int m_detailsAsked = 0; // the details' requests on their way
    bool m_waitingForUser = false; // opened before the profile came: opens with it
    QSet<QString> m_connected;
    QList<TribesPinTypeModel> m_pinTypes;
    bool m_pinTypesAsked = false;
    std::optional<QString> m_selectedPinType;
    QTimer m_lastSeenScroll;
    QTimer m_firstMessageScroll;
    QList<TribeMessageModel> m_unseenMentions;
    bool m_scrollButtonsShown = false;
    bool m_scrollButtonFlag = false; // the room's scroll-down flag as last told
    std::optional<QString> m_lastSeen;
    std::unique_ptr<PagedListModel<TribeMessageModel>> m_memberModel;
    LoadStatus m_memberStatus = LoadStatus::Idle;
    std::unique_ptr<TribeComposer> m_composer;
    std::unique_ptr<TribeJoinRequests> m_joinRequests;
    std::unique_ptr<TribeReactions> m_reactions;
};

} // namespace tamsel
