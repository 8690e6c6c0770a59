#pragma once

#include "core/models/paged_list_model.h"
#include "shared/tribe_chat/tribe_message_model.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace tamsel {

// The one copy of each message of a room that its lists show (the room's list, its pins, a
// member's messages): a reaction or a pin event writes it once, and every row showing the
// message repaints.
using TribeMessageStore = KeyedItemStore<TribeMessageModel, QString>;

// The messages of a chat room, in the order the room shows them, kept in a PagedListModel
// over the room's TribeMessageStore (`store()`), which the room's other lists of messages
// share: the list holds ids, the store the messages.
//
// Rows run from the oldest message (row 0) to the newest (the last row): a new message, which
// is almost always the newest, is appended, so a batch costs the same however long the room
// has grown (the view anchors the newest row at the bottom). The order is by creation time in
// microseconds; a message without a time sits at the oldest end; of two messages of the same
// instant the later arrival counts as newer. A history load sorts once (ties by id, numbers
// by value); everything after it is placed by binary search.
//
// Incoming messages are collected for 800 ms from the first one of a window, kept by id in
// arrival order (a second copy of an id still waiting replaces the first copy in its place),
// then applied: one `flushed()` per window. A message whose id is listed replaces the stored
// copy and moves to the place of its (possibly new) time. Only a history load resets the list;
// every other change moves, adds or repaints rows.
//
// A burst (a busy room, a hostile server) is applied a slice at a time: a turn of the event
// loop places at most kApplySlice messages, with one `flushed()`, and leaves the rest, in
// arrival order, to the next turn, so that the socket's reads, its pings and the view go on
// between slices. Messages that arrive meanwhile join the ones waiting. The order the list
// ends up in is the one a single application would give.
class ChatRoomMessages : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kBatchWindow{800};
    // The most messages one turn of the event loop places (a window's batch is larger only
    // in a burst).
    static constexpr qsizetype kApplySlice = 500;
    using Roles = PagedListModel<TribeMessageModel>::Roles;

    // `roles`: what a view reads of a row (messageRoles, and what the room adds).
    explicit ChatRoomMessages(QObject *parent = nullptr, std::chrono::milliseconds window = kBatchWindow,
                              Roles roles = messageRoles());
    ~ChatRoomMessages() override;

    PagedListModel<TribeMessageModel> &model() { return *m_model; }
    const PagedListModel<TribeMessageModel> &model() const { return *m_model; }
    PagedListModelBase *listModel() const { return m_model.get(); }
    // The room's messages, one copy each, for the room's other lists of messages.
    const std::shared_ptr<TribeMessageStore> &store() const { return m_store; }

    // Starts over with a room's whole history (the one change that resets the view). A batch
    // still waiting is dropped: the history holds whatever it carried.
    void resetHistory(const QList<TribeMessageModel> &messages);

    // One incoming message; opens a window when none is open.
    void receive(TribeMessageModel message);
    bool windowOpen() const { return m_timer.isActive(); }
    // A burst is being applied, a slice per turn.
    bool isApplying() const { return m_sliceTimer.isActive(); }
    // Messages received and not placed yet (in the window, or of a burst being applied).
    int pendingCount() const { return int(m_batch.size() - m_applied); }
    // The message waits to be placed.
    bool isPending(const QString &id) const { return m_batchRows.contains(id); }
    // Applies every waiting message now, at once, and closes the window.
    void flush();
    // Drops the waiting messages and stops the window (the room closed).
    void cancel();

    // A newer copy of a message that one of the room's lists shows (a reaction or a pin
    // changed): the store takes it, and each row showing it repaints in place. A copy of a
    // message waiting in the window replaces the waiting one. False when nothing shows or
    // waits for it.
    bool replace(const TribeMessageModel &message);

    // A listed message (the room's list).
    const TribeMessageModel *find(const QString &id) const { return m_model->find(id); }
    // The newest message, or null.
    const TribeMessageModel *newest() const;
    int count() const { return m_model->rowCount(); }

    // Places one message now (what a flush does for each batched message).
    void insert(const TribeMessageModel &message);

    // Where a message of this time goes among the rows (rows 0..count-1, oldest first).
    int insertionRow(const std::optional<ChatInstant> &time) const;

    // The roles of this room's rows: its other lists of messages (the pins, a member's
    // messages) show theirs with the same.
    const Roles &roles() const { return m_roles; }

    // The roles a view reads of a message, computed as the row is read. With the signed-in
    // user's id (`currentUserId`; none: nobody's), a row also says whether the message is the
    // user's own (`mine`) and which of its reactions is (`own` in each of `reactions`); a
    // holder that has these roles repaints them when the user changes (repaintRoles).
    static Roles messageRoles(std::function<QString()> currentUserId);
    static Roles messageRoles() { return messageRoles(std::function<QString()>{}); }
    // The roles that follow the signed-in user.
    static QList<QByteArray> userRoles();

    // The history's order: oldest first, messages without a time first, ties by id.
    static void sortOldestFirst(QList<TribeMessageModel> &messages);

signals:
    // A batch was applied.
    void flushed();

private:
    // The window's end, and each turn of a burst: places the next slice of waiting messages.
    void applySlice();
    // Places the waiting messages [m_applied, end) and closes the window; what still waits
    // is placed at the next turn.
    void placeUpTo(qsizetype end);
    // Takes the waiting messages [m_applied, end) out of the batch, in arrival order.
    QList<TribeMessageModel> takePending(qsizetype end);
    // Places these messages (in arrival order) into the list.
    void apply(QList<TribeMessageModel> &batch);
    // Readies the batch for the next window: the emptied list of the `count` placed
    // messages, or room for as many.
    void keepRoom(QList<TribeMessageModel> &placed, qsizetype count);
    int rowFor(const std::optional<ChatInstant> &time, int skip) const;
    // Places the batch's new messages with a time (their places in `batch`) in one pass.
    void mergeNew(QList<TribeMessageModel> &batch, std::vector<qsizetype> &fresh,
                  const QHash<QString, qsizetype> &movedArrival);
    // The first row in [low, high) whose time is later than `time` (high when none).
    int upperRow(ChatInstant time, int low, int high) const;

    Roles m_roles;
    std::shared_ptr<TribeMessageStore> m_store;
    std::unique_ptr<PagedListModel<TribeMessageModel>> m_model;
    QList<TribeMessageModel> m_batch; // in arrival order; the first m_applied are placed already
    qsizetype m_applied = 0;
    QHash<QString, qsizetype> m_batchRows; // id of a waiting message -> its place in m_batch
    QTimer m_timer;      // the window
    QTimer m_sliceTimer; // the next slice of a burst, at the next turn
};

} // namespace tamsel
