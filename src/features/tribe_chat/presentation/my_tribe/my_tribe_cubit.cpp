/*
 * Feeds the own-tribe sheet: the tribe's details and members, leaving with or without a new
 * leader, the leader's broadcast and the best tribes. open comes first, as it sets the tribe id
 * that loads use. A loaded record reaches the getters through the store m_tribe, and recordChanged
 * then signals the repaint. Member actions are handed to TribeMemberActions, which calls back here
 * for the tribe, the rights and reloads, and emits its states in this cubit's stream. After a
 * wait, the calls stop if the cubit has closed.
 */
#include "features/tribe_chat/presentation/my_tribe/my_tribe_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/utils.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "shared/account/current_user.h"

#include <utility>

namespace tamsel {

using namespace tribe_chat;

namespace {

QString textOrEmpty(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

} // namespace

// With a room the sheet shares the room's store, so a record put there serves both; without one it
// makes its own. The store is taken through m_room because the parameter has been moved from, so
// m_room has to be declared before m_tribe.
MyTribeCubit::MyTribeCubit(std::shared_ptr<TribeMemberGateway> gateway, std::shared_ptr<CurrentUser> user,
                           std::shared_ptr<SingleTribeCubit> room, std::shared_ptr<Clipboard> clipboard,
                           std::shared_ptr<ToastService> toasts)
    : Cubit(std::make_shared<MyTribeInitial>())
    , m_gateway(std::move(gateway))
    , m_user(std::move(user))
    , m_room(std::move(room))
    , m_clipboard(std::move(clipboard))
    , m_toasts(std::move(toasts))
    , m_tribe(m_room ? m_room->tribeStore() : makeTribeStore(), [this] { recordChanged(); })
{
    // The callbacks are matched by position and have to follow the order of Sheet's fields. They
    // read this cubit when called, so the actions see the tribe and rights of that moment.
    m_memberActions = std::make_unique<TribeMemberActions>(
        m_gateway, m_toasts,
        TribeMemberActions::Sheet{[this] { return m_tribeId; }, [this] { return tribe(); },
                                  [this]() -> const TribeAllowedActions & { return rights(); },
                                  [this] { return currentUserId(); }, [this] { reload(); }, [this] { return begin(); },
                                  [this] { return isClosed(); }, [this](StatePtr event) { emitState(std::move(event)); }});
    // The member buttons depend on the tribe and the rights, which TribeMemberActions does not
    // watch itself, so the change is passed on.
    connect(this, &MyTribeCubit::rightsChanged, m_memberActions.get(), &TribeMemberActions::memberChanged);
    // The online marks are the room's: who is connected now.
    if (m_room)
        connect(m_room.get(), &SingleTribeCubit::connectedChanged, this, &MyTribeCubit::tribeChanged);
}

MyTribeCubit::~MyTribeCubit() = default;

QString MyTribeCubit::currentUserId() const
{
    return m_user ? m_user->id() : QString();
}

QCoro::Task<TribeCallOutcome> MyTribeCubit::settle(QCoro::Task<NetworkResult<GeneralResponseModel>> call, const char *logText)
{
    return settleTribeCall(std::move(call), logText, m_toasts, [this] { return isClosed(); });
}

// ---- the tribe ----

void MyTribeCubit::open(const QString &tribeId)
{
    // Three cases follow: a stored record is shown at once, a tribe the room is already fetching
    // is waited for and arrives through recordChanged, and otherwise it is loaded here. The id is
    // set first because reload and the test against the room read it.
    m_tribeId = tribeId;
    m_tribe.follow(tribeId);
    // The room asks for its tribe as it opens: the sheet reads that answer from the store rather
    // than asking for the same record again.
    if (m_tribe.record())
        recordChanged();
    else if (!(m_room && m_room->tribeId() == m_tribeId && m_room->detailsComing()))
        reload();
}

void MyTribeCubit::recordChanged()
{
    // This is also the store's callback, so it can run after closing or without a record; neither
    // case signals anything.
    if (isClosed() || !m_tribe.record())
        return;
    setStatus(m_status, LoadStatus::Loaded, &MyTribeCubit::tribeChanged);
    emit tribeChanged();
    emit leaderChanged();
    emit rightsChanged();
}

void MyTribeCubit::reload()
{
    // Before open there is no id to ask for. TribeMemberActions also comes here after a title
    // change or a removal.
    if (!m_tribeId.isEmpty())
        runDetached(loadTribe(), "own tribe");
}

QCoro::Task<void> MyTribeCubit::loadTribe()
{
    // The exits below set no status themselves: Failed is handed over here, and Loaded comes from
    // recordChanged once the record is stored.
    const auto op = beginLoad(m_status, &MyTribeCubit::tribeChanged, LoadStatus::Loading, LoadStatus::Failed);
    // The room's tribe is read as the room reads it, who is online with it.
    const bool roomsTribe = m_room && m_room->tribeId() == m_tribeId;
    // Decided once before the wait, so the same answer picks tribeAsked here and tribeRead
    // afterwards, even if the room's tribe changes meanwhile.
    if (roomsTribe)
        m_room->tribeAsked();
    emitNew<GetMyTribeLoading>();
    const auto result = co_await m_gateway->getTribe(m_tribeId);
    if (isClosed())
        co_return;
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get My Tribe Failure:" << NetworkExceptions::caseName(result.error().kind());
        emitNew<GetMyTribeFailure>(NetworkExceptions::getErrorMessage(result.error()));
        co_return; // the previous details stay
    }
    if (!result.data().success || !result.data().data) {
        emitNew<GetMyTribeFailure>();
        co_return;
    }
    // Into the store: the sheet and the room repaint (recordChanged), the user's rights with them.
    if (roomsTribe)
        m_room->tribeRead(*result.data().data);
    else
        m_tribe.put(*result.data().data);
    emitNew<GetMyTribeSuccess>();
}

void MyTribeCubit::changeDetailsIndex(int index)
{
    // The tabs are 0 and 1: an index of -1 or 2 is dropped without an event, while choosing the
    // open tab again emits ChangeIndex but no detailsTabChanged.
    if (index < 0 || index > 1)
        return;
    if (index != m_detailsTab) {
        m_detailsTab = index;
        emit detailsTabChanged();
    }
    emitNew<ChangeIndex>();
}

void MyTribeCubit::copyIdentifier()
{
    m_clipboard->setText(identifier());
    m_toasts->show(tr("Tribe Id copied to clipboard"), ToastStates::success);
}

// A tribe not loaded and a field the record lacks both read as empty text in these getters.
QString MyTribeCubit::name() const { return tribe() ? textOrEmpty(tribe()->name) : QString(); }
QString MyTribeCubit::icon() const { return tribe() ? textOrEmpty(tribe()->icon) : QString(); }
QString MyTribeCubit::description() const { return tribe() ? textOrEmpty(tribe()->description) : QString(); }
QString MyTribeCubit::identifier() const { return tribe() ? textOrEmpty(tribe()->identifier) : QString(); }
QString MyTribeCubit::location() const { return tribe() ? textOrEmpty(tribe()->location) : QString(); }

QString MyTribeCubit::totalCups() const
{
    return QString::number(tribe() ? tribe()->totalCups.value_or(0) : 0);
}

int MyTribeCubit::memberCount() const
{
    return int(m_tribe.members().size());
}

int MyTribeCubit::maxMembers() const
{
    // The limit comes from the user's profile, not the tribe record, and is 0 while it is not
    // known.
    if (!m_user || !m_user->profile())
        return 0;
    return m_user->profile()->maxNumberOfTribeMembers.value_or(0);
}

QString MyTribeCubit::returnDays() const
{
    // Without a tribe or its blocking settings this is the text "0". joinOtherDays works alike but
    // reads joinNewLeaveTribeAfter.
    return tribe() && tribe()->tribeBlockingSettings ? tribe()->tribeBlockingSettings->joinOldLeaveTribeAfter : QStringLiteral("0");
}

QString MyTribeCubit::joinOtherDays() const
{
    return tribe() && tribe()->tribeBlockingSettings ? tribe()->tribeBlockingSettings->joinNewLeaveTribeAfter : QStringLiteral("0");
}

QVariantList MyTribeCubit::members() const
{
    QVariantList out;
    const SingleTribeData *record = tribe();
    if (!record)
        return out;
    const QString me = currentUserId();
    // Read once for the whole list; without a room nobody is marked online.
    const QSet<QString> online = m_room ? m_room->connectedMembers() : QSet<QString>{};
    for (const TribeMember &m : m_tribe.members()) {
        const QString userId = textOrEmpty(m.userId);
        // The empty test matters when no user is known: me is then empty too, and a member without
        // an id would pass for the user.
        const bool self = !userId.isEmpty() && userId == me;
        out.append(QVariantMap{
            {QStringLiteral("userId"), userId},
            {QStringLiteral("firstName"), m.user ? textOrEmpty(m.user->firstName) : QString()},
            {QStringLiteral("userName"), m.user ? textOrEmpty(m.user->userName) : QString()},
            {QStringLiteral("picture"), textOrEmpty(m.memberImage)},
            {QStringLiteral("title"), textOrEmpty(m.titleName)},
            {QStringLiteral("cups"), m.user ? m.user->challengeCups : 0},
            {QStringLiteral("online"), online.contains(userId)},
            {QStringLiteral("isSelf"), self},
            // The owner's row and the user's own open nothing (the user is told by user id).
            {QStringLiteral("opensActions"), !m.isOwner && !self},
        });
    }
    return out;
}

// ---- leaving ----

void MyTribeCubit::confirmLeave()
{
    // A chief with one other member (size 2) has to pick a successor first, and nothing is sent
    // until assignLeader. A chief left alone, an ordinary member, or a tribe not yet loaded goes
    // straight to leaving, with no successor named.
    if (tribe() && tribe_rules::leaveNeedsNewLeader(*tribe(), currentUserId())) {
        emit chooseNewLeader();
        return;
    }
    runDetached(leaveTribe(std::nullopt), "leave tribe");
}

QVariantList MyTribeCubit::leaderCandidates() const
{
    QVariantList out;
    if (!tribe())
        return out;
    const QString chef = m_tribe.leaderId();
    for (const TribeMember &m : m_tribe.members()) {
        const QString userId = textOrEmpty(m.userId);
        if (userId == chef)
            continue;
        out.append(QVariantMap{
            {QStringLiteral("userId"), userId},
            {QStringLiteral("firstName"), m.user ? textOrEmpty(m.user->firstName) : QString()},
            {QStringLiteral("userName"), m.user ? textOrEmpty(m.user->userName) : QString()},
            {QStringLiteral("picture"), textOrEmpty(m.memberImage)},
            {QStringLiteral("cups"), m.user ? m.user->challengeCups : 0},
            {QStringLiteral("chosen"), m_newLeader && *m_newLeader == userId},
        });
    }
    return out;
}

void MyTribeCubit::selectNewLeader(const QString &userId)
{
    // A new choice replaces the last one, and leaderChanged has the chosen marks of
    // leaderCandidates read again.
    m_newLeader = userId;
    emit leaderChanged();
    emitNew<SelectMember>();
}

void MyTribeCubit::clearNewLeader()
{
    if (!m_newLeader)
        return;
    m_newLeader.reset();
    emit leaderChanged();
}

void MyTribeCubit::assignLeader()
{
    // leaveTribe takes its own copy of the choice, so clearing it while the call runs does not
    // alter the request.
    if (m_newLeader)
        runDetached(leaveTribe(m_newLeader), "leave tribe");
}

QCoro::Task<void> MyTribeCubit::leaveTribe(std::optional<QString> newLeader)
{
    // Taken before any event or request, so a call that begin refuses ends without either.
    const auto op = begin(m_leaving, &MyTribeCubit::busyChanged);
    if (!op)
        co_return;
    emitNew<LeaveTribeLoading>();
    const TribeCallOutcome outcome = co_await settle(m_gateway->leaveTribe(std::move(newLeader)), "Leave Tribe Failure:");
    if (!outcome.settled)
        co_return;
    // Success and failure both emit an event with the text; left() follows a success alone.
    emitState(tribeCallEvent<LeaveTribeSuccess, LeaveTribeFailure>(outcome));
    if (outcome.ok)
        emit left();
}

// ---- the leader's broadcast ----

void MyTribeCubit::setBroadcastText(const QString &text)
{
    if (text == m_broadcast)
        return;
    m_broadcast = text;
    emit broadcastTextChanged();
}

void MyTribeCubit::sendBroadcast()
{
    runDetached(sendTribeNotification(), "tribe broadcast");
}

QCoro::Task<void> MyTribeCubit::sendTribeNotification()
{
    const auto op = begin(m_broadcasting, &MyTribeCubit::busyChanged);
    if (!op)
        co_return;
    emitNew<SendTribeNotificationLoading>();
    const TribeCallOutcome outcome = co_await settle(m_gateway->sendTribeNotification(m_broadcast), "Send Tribe Notification Failure:");
    if (!outcome.settled)
        co_return;
    // Cleared after success alone, so a refused or failed message is still there to send again,
    // and before the event, so listeners find the text already empty.
    if (outcome.ok)
        setBroadcastText(QString());
    emitState(tribeCallEvent<SendTribeNotificationSuccess, SendTribeNotificationFailure>(outcome));
    if (outcome.ok)
        emit broadcastSent();
}

// ---- best tribes ----

void MyTribeCubit::loadTopTribes()
{
    runDetached(getTopTribes(), "best tribes");
}

QCoro::Task<void> MyTribeCubit::getTopTribes()
{
    // A failed or empty answer leaves the list empty, so a later call asks again; the Loading test
    // stops a second request meanwhile.
    if (!m_topTribes.isEmpty() || m_topStatus == LoadStatus::Loading)
        co_return; // loaded once per room
    const auto op = beginLoad(m_topStatus, &MyTribeCubit::topTribesChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetTopTribesLoading>();
    const auto result = co_await m_gateway->getTopTribes();
    if (isClosed())
        co_return;
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get Top Tribes Failure:" << NetworkExceptions::caseName(result.error().kind());
        const QString text = NetworkExceptions::getErrorMessage(result.error());
        m_toasts->show(text, ToastStates::error);
        emitNew<GetTopTribesFailure>(text);
        co_return;
    }
    if (!result.data().success || !result.data().data) {
        m_toasts->show(result.data().message, ToastStates::error);
        emitNew<GetTopTribesFailure>(result.data().message);
        co_return;
    }
    // Filled before the status signal, so whoever reads topTribes on it gets the new rows.
    m_topTribes = *result.data().data;
    setStatus(m_topStatus, LoadStatus::Loaded, &MyTribeCubit::topTribesChanged);
    emit topTribesChanged();
    emitNew<GetTopTribesSuccess>();
}

QVariantList MyTribeCubit::topTribes() const
{
    QVariantList out;
    int rank = 0;
    // The rank is the place in the server's order, which is kept as it came: the first tribe gets
    // 1, the third 3.
    for (const TribeModel &t : m_topTribes) {
        out.append(QVariantMap{{QStringLiteral("rank"), ++rank},
                               {QStringLiteral("id"), textOrEmpty(t.id)},
                               {QStringLiteral("icon"), textOrEmpty(t.icon)},
                               {QStringLiteral("name"), textOrEmpty(t.name)},
                               {QStringLiteral("cups"), t.numberOfCups}});
    }
    return out;
}

} // namespace tamsel
