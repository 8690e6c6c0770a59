#include "shared/tribe_chat/chat_room_messages.h"

#include "core/utilities/account_facts.h"

#include "core/theme/app_fonts.h"
#include "core/theme/text_style.h"
#include "core/utilities/member_text.h"
#include "core/utilities/web_address.h"
#include "shared/tribe_chat/mention_markup.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <ctime>
#include <vector>

namespace tamsel {

namespace {

QVariant textOrNull(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

// A member's name or text as a paragraph of its own direction that nothing in it can leave.
QVariant memberText(const std::optional<QString> &value)
{
    return member_text::paragraph(value.value_or(QString()));
}

// A message's text as plain text the way its bubble shows it (each mention as "@" and the
// isolated first name, never the markup), as a paragraph of its own direction.
QVariant shownMessage(const std::optional<QString> &value)
{
    const QString text = value.value_or(QString());
    return member_text::paragraph(text, mention::shownText(text));
}

// A picture or recording of a message is fetched only from the web: any other scheme (a
// local file, a resource, data) reads as none.
QVariant webUrl(const std::optional<QString> &value)
{
    if (!value)
        return QString();
    const QUrl url(value->trimmed());
    return isWebAddress(url) ? QVariant(url.toString()) : QVariant(QString());
}

// `me`: the signed-in user's id (empty: none), whose reaction is `own`. What a chip shows;
// who reacted is the reactions sheet's, read from the message there.
QVariantList reactionsOf(const TribeMessageModel &m, const QString &me)
{
    QVariantList list;
    list.reserve(m.convertedReactions.size());
    const TribeMessageReactionModel *mine = me.isEmpty() ? nullptr : m.myReaction(me);
    for (const TribeMessageReactionModel &r : m.convertedReactions) {
        // `emoji` is the reaction's name as the server keeps it, `shown` the same as drawn.
        list.append(QVariantMap{{QStringLiteral("emoji"), r.reactionName},
                                {QStringLiteral("shown"), drawnText(r.reactionName)},
                                {QStringLiteral("count"), r.count},
                                {QStringLiteral("own"), mine && mine->reactionName == r.reactionName}});
    }
    return list;
}

// The member messages page of a message's sender: {userName, firstName}; empty when the
// sender has no user name.
QVariantMap senderPageOf(const TribeMessageModel &m)
{
    const QString userName = m.sender ? m.sender->userName.value_or(QString()) : QString();
    if (userName.isEmpty())
        return {};
    return {{QStringLiteral("userName"), userName}, {QStringLiteral("firstName"), m.sender->firstName.value_or(QString())}};
}

// An instant's time of day, "HH:mm", in the user's time zone: the instant plus the whole
// hours from UTC that the profile gives.
QString userClockText(qint64 msecs)
{
    const AccountFacts *user = AccountFacts::current();
    const qint64 shifted = msecs + qint64(user ? user->timezoneOffset() : 0) * 3'600'000;
    constexpr qint64 day = 86'400'000;
    const qint64 ofDay = ((shifted % day) + day) % day;
    const int minutes = int(ofDay / 60'000);
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Whether the bubble starts with the sender's name: others' messages, unless the sender also
// wrote the message before.
bool showsName(const TribeMessageModel &m, bool mine)
{
    return !mine && !m.isRelatedToPrev;
}

// A chat message's bubble with nothing wrapped: the widest of its text on one line (the
// server's text as it comes, in the message's 14 px face), its shown name (12 px, bold) and
// its reaction chips (52 each), at least 60, with the bubble's padding; -1 when it shows a
// reply preview, a voice note or a picture, which take the bubble's whole width. The bubble
// is as wide as this, at most three quarters of the row: one number, so that a row bound to
// another message sets its bubble's width once, and its texts are laid out once for it.
double bubbleWidthOf(const TribeMessageModel &m, bool mine)
{
    if (m.parent || !webUrl(m.imageMessageUrl).toString().isEmpty() || !webUrl(m.voiceMessageUrl).toString().isEmpty())
        return -1;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return -1; // no fonts, and no view to draw it, without the GUI application
    QFont textFont;
    textFont.setFamily(QString::fromLatin1(kAppFontFamily));
    textFont.setPixelSize(14);
    const qreal text = QFontMetricsF(textFont).horizontalAdvance(m.content.value_or(QString()));
    qreal name = 0;
    if (showsName(m, mine) && m.sender) {
        QFont nameFont;
        nameFont.setFamily(QString::fromLatin1(kAppFontFamily));
        nameFont.setPixelSize(12);
        nameFont.setWeight(QFont::Bold);
        name = QFontMetricsF(nameFont).horizontalAdvance(memberText(m.sender->firstName).toString());
    }
    return std::max({text + 4, name + 4, qreal(m.convertedReactions.size() * 52), qreal(60)}) + 20;
}

} // namespace

QList<QByteArray> ChatRoomMessages::userRoles()
{
    return {QByteArrayLiteral("mine"), QByteArrayLiteral("reactions"), QByteArrayLiteral("showsName"),
            QByteArrayLiteral("spokenText"), QByteArrayLiteral("bubbleWidth")};
}

ChatRoomMessages::Roles ChatRoomMessages::messageRoles(std::function<QString()> currentUserId)
{
    using M = TribeMessageModel;
    const auto me = [currentUserId = std::move(currentUserId)] { return currentUserId ? currentUserId() : QString(); };
    return {
        {"messageId", [](const M &m) { return QVariant(m.id); }},
        {"userId", [](const M &m) { return QVariant(m.userId); }},
        {"content", [](const M &m) { return textOrNull(m.content); }},
        // The text as shown, for what shows or reads it without its mentions' links.
        {"shownText", [](const M &m) { return shownMessage(m.content); }},
        {"adminMessage", [](const M &m) { return textOrNull(m.adminMessage); }},
        {"imageUrl", [](const M &m) { return webUrl(m.imageMessageUrl); }},
        {"voiceUrl", [](const M &m) { return webUrl(m.voiceMessageUrl); }},
        {"voiceDuration", [](const M &m) { return QVariant(m.voiceDuration.value_or(QStringLiteral("00:00"))); }},
        {"createdAt", [](const M &m) { return QVariant(m.createdAtTime()); }},
        {"timeText", [](const M &m) {
             return QVariant(userClockText(m.createdAt ? *m.createdAt / 1000 : QDateTime::currentMSecsSinceEpoch()));
         }},
        {"isPinned", [](const M &m) { return QVariant(m.isPinned.value_or(false)); }},
        {"isHidden", [](const M &m) { return QVariant(m.isHidden.value_or(false)); }},
        {"isJoinRequest", [](const M &m) { return QVariant(m.isJoinMessage.value_or(false)); }},
        {"joinLeave", [](const M &m) { return QVariant(m.userJoinLeave.value_or(0)); }},
        {"isJoinLeave", [](const M &m) { return QVariant(m.userJoinLeave.has_value() && !m.isJoinMessage.value_or(false)); }},
        // What the row is: 0 a chat message, 1 a join or leave notice, 2 a join request.
        {"kind", [](const M &m) {
             if (m.isJoinMessage.value_or(false))
                 return QVariant(2);
             return QVariant(m.userJoinLeave.has_value() ? 1 : 0);
         }},
        {"requestId", [](const M &m) { return m.requestId ? QVariant(QString::number(*m.requestId)) : QVariant(QString()); }},
        {"isLeaderMessage", [](const M &m) { return QVariant(m.isLeaderMessage.value_or(false)); }},
        {"isRelatedToPrev", [](const M &m) { return QVariant(m.isRelatedToPrev); }},
        {"memberTitle", [](const M &m) { return textOrNull(m.memberTitle); }},
        {"senderId", [](const M &m) { return m.sender ? textOrNull(m.sender->id) : QVariant(QString()); }},
        {"senderName", [](const M &m) { return m.sender ? memberText(m.sender->firstName) : QVariant(QString()); }},
        {"senderUserName", [](const M &m) { return m.sender ? textOrNull(m.sender->userName) : QVariant(QString()); }},
        {"senderPicture", [](const M &m) { return m.sender ? webUrl(m.sender->pictureUrl) : QVariant(QString()); }},
        {"senderPage", [](const M &m) { return QVariant(senderPageOf(m)); }},
        {"senderDays", [](const M &m) { return m.sender ? textOrNull(m.sender->challengeDaysCounter) : QVariant(QString()); }},
        {"senderCups", [](const M &m) { return m.sender ? textOrNull(m.sender->challengeCups) : QVariant(QString()); }},
        {"hasParent", [](const M &m) { return QVariant(m.parent.has_value()); }},
        {"parentId", [](const M &m) { return m.parent ? textOrNull(m.parent->id) : QVariant(QString()); }},
        {"parentName", [](const M &m) { return m.parent ? memberText(m.parent->senderFirstName) : QVariant(QString()); }},
        {"parentContent", [](const M &m) { return m.parent ? shownMessage(m.parent->content) : QVariant(QString()); }},
        {"parentIsVoice", [](const M &m) { return QVariant(m.parent && m.parent->voiceMessageUrl && !m.parent->voiceMessageUrl->isEmpty()); }},
        {"parentIsImage", [](const M &m) { return QVariant(m.parent && m.parent->imageMessageUrl && !m.parent->imageMessageUrl->isEmpty()); }},
        {"pinTypeName", [](const M &m) { return m.pinType ? textOrNull(m.pinType->name) : QVariant(QString()); }},
        {"reactions", [me](const M &m) { return QVariant(reactionsOf(m, me())); }},
        // The user's own message (an unknown sender or user is nobody's).
        {"mine", [me](const M &m) {
             const QString id = me();
             return QVariant(!id.isEmpty() && m.userId == id);
         }},
        // Whether the bubble starts with the sender's name.
        {"showsName", [me](const M &m) {
             const QString id = me();
             return QVariant(showsName(m, !id.isEmpty() && m.userId == id));
         }},
        // What a screen reader says of the bubble: the sender's name (others' messages) and the
        // text as shown.
        {"spokenText", [me](const M &m) {
             const QString id = me();
             const QString shown = shownMessage(m.content).toString();
             if (!id.isEmpty() && m.userId == id)
                 return QVariant(shown);
             const QString name = m.sender ? memberText(m.sender->firstName).toString() : QString();
             return QVariant(name + QStringLiteral(": ") + shown);
         }},
        // The bubble's width with nothing wrapped (bubbleWidthOf).
        {"bubbleWidth", [me](const M &m) {
             const QString id = me();
             return QVariant(bubbleWidthOf(m, !id.isEmpty() && m.userId == id));
         }},
    };
}

namespace {

// Ids the server gives are whole numbers: compared by value, then as texts.
bool idBefore(const QString &a, const QString &b)
{
    bool okA = false, okB = false;
    const qlonglong na = a.toLongLong(&okA);
    const qlonglong nb = b.toLongLong(&okB);
    if (okA && okB && na != nb)
        return na < nb;
    if (okA != okB)
        return okA; // numbers before other texts
    return a < b;
}

} // namespace

ChatRoomMessages::ChatRoomMessages(QObject *parent, std::chrono::milliseconds window, Roles roles)
    : QObject(parent),
      m_roles(std::move(roles)),
      m_store(std::make_shared<TribeMessageStore>([](const TribeMessageModel &m) { return m.id; })),
      m_model(std::make_unique<PagedListModel<TribeMessageModel>>(m_store, m_roles))
{
    m_model->setHasMore(false);
    m_timer.setSingleShot(true);
    m_timer.setInterval(window);
    connect(&m_timer, &QTimer::timeout, this, &ChatRoomMessages::applySlice);
    m_sliceTimer.setSingleShot(true);
    m_sliceTimer.setInterval(0);
    connect(&m_sliceTimer, &QTimer::timeout, this, &ChatRoomMessages::applySlice);
}

ChatRoomMessages::~ChatRoomMessages()
{
    // The room's own share of the store goes first: when no other list shares it, the list
    // then takes the whole store with it at once instead of letting go of each message.
    m_store.reset();
}

void ChatRoomMessages::sortOldestFirst(QList<TribeMessageModel> &messages)
{
    std::stable_sort(messages.begin(), messages.end(), [](const TribeMessageModel &a, const TribeMessageModel &b) {
        if (a.createdAt.has_value() != b.createdAt.has_value())
            return !a.createdAt.has_value(); // no time: the oldest end
        if (a.createdAt && *a.createdAt != *b.createdAt)
            return *a.createdAt < *b.createdAt;
        return idBefore(a.id, b.id);
    });
}

void ChatRoomMessages::resetHistory(const QList<TribeMessageModel> &messages)
{
    cancel();
    // One copy per id, the last one given.
    QHash<QString, int> seen;
    QList<TribeMessageModel> unique;
    unique.reserve(messages.size());
    for (const TribeMessageModel &m : messages) {
        if (const auto it = seen.constFind(m.id); it != seen.constEnd()) {
            unique[*it] = m;
            continue;
        }
        seen.insert(m.id, int(unique.size()));
        unique.append(m);
    }
    sortOldestFirst(unique);
    m_model->resetItems(unique, false);
}

void ChatRoomMessages::receive(TribeMessageModel message)
{
    // One look-up: the id's place, made when the id is new among the waiting messages.
    const qsizetype before = m_batchRows.size();
    qsizetype &place = m_batchRows[message.id];
    if (m_batchRows.size() == before) {
        m_batch[place] = std::move(message);
    } else {
        place = m_batch.size();
        m_batch.append(std::move(message));
    }
    // While a burst is applied, a newcomer joins it: it is placed within a turn or two.
    if (!m_timer.isActive() && !m_sliceTimer.isActive())
        m_timer.start();
}

QList<TribeMessageModel> ChatRoomMessages::takePending(qsizetype end)
{
    if (m_applied == 0 && end == m_batch.size()) {
        // Every waiting message (a window's batch, as nearly always): the list itself.
        const qsizetype count = m_batch.size();
        m_batchRows.clear();
        if (count <= kApplySlice)
            m_batchRows.reserve(count); // the next window is likely as busy
        return std::exchange(m_batch, {});
    }
    QList<TribeMessageModel> taken;
    taken.reserve(end - m_applied);
    for (qsizetype i = m_applied; i < end; ++i) {
        m_batchRows.remove(m_batch.at(i).id);
        taken.append(std::move(m_batch[i]));
    }
    m_applied = end;
    if (m_applied == m_batch.size()) {
        // Nothing waits: the batch starts again, and a burst's room goes back.
        if (m_batch.capacity() > 4 * kApplySlice)
            m_batch = {};
        else
            m_batch.clear();
        m_applied = 0;
        m_batchRows = {};
    } else if (m_applied >= kApplySlice * 4 && m_applied * 2 >= m_batch.size()) {
        // Most of a long batch is placed: what waits moves to the front (renumbered once).
        m_batch.remove(0, m_applied);
        m_applied = 0;
        for (qsizetype i = 0; i < m_batch.size(); ++i)
            m_batchRows[m_batch.at(i).id] = i;
    }
    return taken;
}

void ChatRoomMessages::applySlice()
{
    placeUpTo(std::min(m_batch.size(), m_applied + kApplySlice));
}

void ChatRoomMessages::flush()
{
    placeUpTo(m_batch.size());
}

void ChatRoomMessages::placeUpTo(qsizetype end)
{
    m_timer.stop();
    m_sliceTimer.stop();
    if (pendingCount() == 0)
        return;
    QList<TribeMessageModel> placed = takePending(end);
    if (pendingCount() > 0)
        m_sliceTimer.start(); // the rest at the next turn, after the socket and the view
    const qsizetype count = placed.size();
    apply(placed);
    keepRoom(placed, count);
    emit flushed();
}

void ChatRoomMessages::keepRoom(QList<TribeMessageModel> &placed, qsizetype count)
{
    // The next window is likely as busy: it fills this room (or room reserved for as many
    // once), unless one opened meanwhile or the room is a burst's.
    placed.clear();
    if (!m_batch.isEmpty() || count > kApplySlice)
        return;
    if (placed.capacity() >= count)
        m_batch.swap(placed);
    else
        m_batch.reserve(count);
}

void ChatRoomMessages::apply(QList<TribeMessageModel> &batch)
{
    // The rule is to place each message in arrival order, after every listed message of an
    // earlier or the same instant. Known ids and messages without a time (both rare) are
    // placed so, one at a time. The new messages with a time (almost all of them) go in
    // together: in time order, ties in arrival order, each after the listed messages of its
    // instant, which places them exactly as one by one would, with one insertion per run of
    // them that lands between the same two rows. A message is large: the order is worked out
    // on positions, and each message is moved once.
    std::vector<qsizetype> fresh;
    fresh.reserve(size_t(batch.size()));
    QHash<QString, qsizetype> movedArrival; // a known id placed with a time -> its place in the batch
    for (qsizetype i = 0; i < batch.size(); ++i) {
        const TribeMessageModel &message = batch.at(i);
        const bool known = m_model->contains(message.id);
        if (message.createdAt && !known) {
            fresh.push_back(i);
            continue;
        }
        if (known && message.createdAt)
            movedArrival.insert(message.id, i);
        insert(message);
    }
    if (!fresh.empty())
        mergeNew(batch, fresh, movedArrival);
}

void ChatRoomMessages::mergeNew(QList<TribeMessageModel> &batch, std::vector<qsizetype> &fresh,
                                const QHash<QString, qsizetype> &movedArrival)
{
    std::stable_sort(fresh.begin(), fresh.end(), [&batch](qsizetype a, qsizetype b) {
        return *batch.at(a).createdAt < *batch.at(b).createdAt;
    });
    // The rows are read through the store one at a time (a copy of the list would cost more
    // than the merge).
    const PagedListModel<TribeMessageModel> &rows = *m_model;
    const int listed = rows.rowCount();
    // Each new message's row among the listed ones (before any of them goes in): rising with
    // its time, so each search starts where the last one ended.
    std::vector<int> at(fresh.size());
    int from = 0;
    for (size_t i = 0; i < fresh.size(); ++i) {
        const qsizetype arrival = fresh[i];
        const ChatInstant time = *batch.at(arrival).createdAt;
        int row = listed;
        if (listed > 0 && !(rows.at(listed - 1).createdAt && *rows.at(listed - 1).createdAt <= time))
            row = upperRow(time, from, listed);
        // A known id of the same instant that arrived later was placed first: it goes after.
        if (!movedArrival.isEmpty()) {
            while (row > from && rows.at(row - 1).createdAt == time
                   && movedArrival.value(rows.at(row - 1).id, -1) > arrival)
                --row;
        }
        at[i] = row;
        from = row;
    }
    // A live room's usual batch: every message new, come in time order, all bound for the
    // same row (the newest end). The batch's own list is the run, as it is: no message moves.
    bool inOrder = fresh.size() == size_t(batch.size()) && at.front() == at.back();
    for (size_t i = 0; inOrder && i < fresh.size(); ++i)
        inOrder = fresh[i] == qsizetype(i);
    if (inOrder) {
        batch.squeeze(); // the store keeps the list: only its messages' room
        m_model->insertRun(at.front(), std::exchange(batch, {}));
        return;
    }
    // One insertion per run of messages bound for the same row, the newest run first so
    // that the rows still to be filled keep their numbers.
    size_t end = fresh.size();
    while (end > 0) {
        size_t first = end - 1;
        while (first > 0 && at[first - 1] == at[end - 1])
            --first;
        QList<TribeMessageModel> run;
        run.reserve(qsizetype(end - first));
        for (size_t i = first; i < end; ++i)
            run.append(std::move(batch[fresh[i]]));
        m_model->insertRun(at[end - 1], std::move(run));
        end = first;
    }
}

int ChatRoomMessages::upperRow(ChatInstant time, int low, int high) const
{
    const PagedListModel<TribeMessageModel> &items = *m_model;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const std::optional<ChatInstant> &t = items.at(middle).createdAt;
        if (!t || *t <= time)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void ChatRoomMessages::cancel()
{
    m_timer.stop();
    m_sliceTimer.stop();
    m_batch = {};
    m_applied = 0;
    m_batchRows = {};
}

int ChatRoomMessages::insertionRow(const std::optional<ChatInstant> &time) const
{
    return rowFor(time, -1);
}

int ChatRoomMessages::rowFor(const std::optional<ChatInstant> &time, int skip) const
{
    const PagedListModel<TribeMessageModel> &items = *m_model;
    const int size = items.rowCount() - (skip >= 0 ? 1 : 0);
    // The list without row `skip`, as positions 0..size-1.
    const auto at = [&items, skip](int i) -> const std::optional<ChatInstant> & {
        return items.at(skip >= 0 && i >= skip ? i + 1 : i).createdAt;
    };
    if (!time)
        return 0; // the oldest end, older than every listed message
    // The first row whose time is strictly later: a message of the same instant goes after
    // the ones already listed (it is the newer of them).
    int low = 0;
    int high = size;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const std::optional<ChatInstant> &t = at(middle);
        if (!t || *t <= *time)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void ChatRoomMessages::insert(const TribeMessageModel &message)
{
    const int existing = m_model->indexOf(message.id);
    if (existing >= 0) {
        const int row = rowFor(message.createdAt, existing);
        if (row == existing) {
            m_model->insertOrReplace(message); // stays where it is: one row changes
            return;
        }
        m_model->removeByKey(message.id);
        m_model->insertOrReplace(message, row);
        return;
    }
    m_model->insertOrReplace(message, insertionRow(message.createdAt));
}

bool ChatRoomMessages::replace(const TribeMessageModel &message)
{
    // A change of a message still in the window would be lost when the window's older copy
    // is placed: the waiting copy takes it.
    const auto waiting = m_batchRows.constFind(message.id);
    const bool pending = waiting != m_batchRows.constEnd();
    if (pending)
        m_batch[*waiting] = message;
    if (!m_store->contains(message.id))
        return pending;
    m_store->put(message);
    return true;
}

const TribeMessageModel *ChatRoomMessages::newest() const
{
    const int n = m_model->rowCount();
    return n == 0 ? nullptr : &m_model->at(n - 1);
}

} // namespace tamsel
