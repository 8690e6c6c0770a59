/*
 * Runs the tribes directory: it loads the list, searches it, opens one tribe's details and sends
 * the request to join. Each of these awaits m_repository, then updates its models or fields and
 * emits a state with the outcome. The tribe shown is a followed record in m_tribe, and a change to
 * it comes back through tribeRecordChanged, which refills the members. The join rules are fed from
 * that record and from the current user, so getSingleTribe has to succeed before a join request
 * can be sent. A user without a tribe also gets a socket, which can report an acceptance until the
 * holder closes.
 */
#include "shared/tribes/presentation/tribes_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/network/socket_helper.h"
#include "core/utilities/json_fields.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/utils.h"
#include "shared/account/account_store.h"
#include "shared/account/current_user.h"
#include "shared/tribe_chat/tribe_message_model.h"
#include "shared/tribes/tribes_repository.h"

namespace tamsel {

using namespace tribes;

namespace {

// Builds the model used for both the directory and the search results. The two counts are easy to
// swap: a tribe with currentTribeMembersCount "12" and memberCount "50" shows 12 as "members" and
// 50 as "capacity". Absent counts read "0", other absent values blank.
PagedListModel<TribeModel> *tribeList(QObject *parent)
{
    const auto text = [](const std::optional<QString> &value) { return value.value_or(QString()); };
    return new PagedListModel<TribeModel>(
        [text](const TribeModel &t) { return text(t.id); },
        {{"tribeId", [text](const TribeModel &t) { return text(t.id); }},
         {"name", [text](const TribeModel &t) { return text(t.name); }},
         {"icon", [text](const TribeModel &t) { return text(t.icon); }},
         {"members", [](const TribeModel &t) { return t.currentTribeMembersCount.value_or(QStringLiteral("0")); }},
         {"capacity", [](const TribeModel &t) { return t.memberCount.value_or(QStringLiteral("0")); }},
         {"cups", [](const TribeModel &t) { return t.totalCups.value_or(QStringLiteral("0")); }}},
        parent);
}

PagedListModel<TribeMember> *memberList(QObject *parent)
{
    // The functions below outlive this call inside the model, so they capture this helper by copy;
    // a reference to it would dangle.
    const auto text = [](const std::optional<QString> &value) { return value.value_or(QString()); };
    return new PagedListModel<TribeMember>(
        [text](const TribeMember &m) { return text(m.id); },
        {{"memberId", [text](const TribeMember &m) { return text(m.id); }},
         {"name", [text](const TribeMember &m) { return m.user ? text(m.user->firstName) : QString(); }},
         {"title", [text](const TribeMember &m) { return text(m.titleName); }},
         {"picture", [text](const TribeMember &m) { return text(m.memberImage); }},
         {"cups", [](const TribeMember &m) { return QString::number(m.user ? m.user->challengeCups : 0); }},
         {"owner", [](const TribeMember &m) { return m.isOwner; }}},
        parent);
}

} // namespace

TribesCubit::TribesCubit(std::shared_ptr<TribesRepository> repository,
                         std::shared_ptr<SocketHelper> socket,
                         std::shared_ptr<CurrentUser> currentUser,
                         std::shared_ptr<AccountStore> account,
                         std::shared_ptr<TribeStore> tribes,
                         std::shared_ptr<ToastService> toasts)
    : Cubit(std::make_shared<const TribesInitial>())
    , m_repository(std::move(repository))
    , m_socket(std::move(socket))
    , m_currentUser(std::move(currentUser))
    , m_account(std::move(account))
    , m_tribes(tribeList(this))
    , m_results(tribeList(this))
    , m_members(memberList(this))
    , m_tribe(std::move(tribes), [this] { tribeRecordChanged(); })
    , m_toasts(std::move(toasts))
{}

TribesCubit::~TribesCubit() = default;

QCoro::Task<void> TribesCubit::getTribes()
{
    const auto op = beginLoad(m_status, &TribesCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetTribesLoading>();
    const auto result = co_await m_repository->getTribes();
    // An answer that arrives can still be a failure: a false status or missing data ends here too,
    // but only a network failure is logged.
    if (result.isFailure() || !result.data().status || !result.data().data) {
        if (result.isFailure())
            qCWarning(lcNet).noquote() << "tribes list:" << NetworkExceptions::caseName(result.error().kind());
        emitNew<GetTribesFailure>();
        co_return;
    }
    const TribesData &data = *result.data().data;
    m_tribes->resetItems(data.tribes.value_or(QList<TribeModel>{}), false);
    setUserTribe(data.userTribe);
    setStatus(m_status, LoadStatus::Loaded, &TribesCubit::statusChanged);
    // The socket serves to hear that a join request was accepted, so a user who already has a
    // tribe gets the state that says so and no connection is opened.
    if (data.userTribe) {
        emitNew<UserHasTribeState>(*data.userTribe);
        co_return;
    }
    QCoro::Task<void> connecting = initializeSocket();
    co_await std::move(connecting);
    emitNew<GetTribesSuccess>();
}

QCoro::Task<void> TribesCubit::initializeSocket()
{
    const auto op = begin();
    m_socket->initializeSocket();
    // The subscription belongs to the connection: it hears every socket the connection
    // opens, also after a reconnection, for as long as this holder keeps it.
    if (!m_joined.isActive())
        m_joined = m_socket->subscribe<TribeSocketUserActionResponse>(
            SocketHelper::joinedEvent, [this](const TribeSocketUserActionResponse &e) { onJoined(e.userId, e.tribeId); });
    co_return;
}

void TribesCubit::onJoined(const std::optional<QString> &userId, const std::optional<QString> &tribeId)
{
    if (!userId || *userId != m_currentUser->id() || !tribeId)
        return; // another user's acceptance, or no tribe named
    emitNew<UserHasTribeState>(*tribeId);
}

QString TribesCubit::userTribeId() const
{
    return m_userTribeId.value_or(QString());
}

void TribesCubit::setUserTribe(const std::optional<QString> &id)
{
    if (m_userTribeId == id)
        return;
    m_userTribeId = id;
    emit userTribeChanged();
}

QCoro::Task<void> TribesCubit::getSingleTribe(const QString &tribeId)
{
    const QString id = tribeId; // read after the answer: the caller's text may be gone by then
    const auto op = begin();
    // Numbers the openings so that only the newest may write its answer. If tribe A takes 1 and
    // tribe B then takes 2, A's late answer finds 1 against 2 and leaves B's loading or loaded
    // details alone.
    const quint64 generation = ++m_tribeGeneration;
    m_tribe.clear(); // the tribe shown before is let go; this one shows once it comes
    m_members->resetItems({}, false);
    m_tribeError.clear();
    m_tribeStatus = LoadStatus::Loading;
    emit tribeChanged();
    emit joinButtonChanged();
    emitNew<GetSingleTribeLoading>();
    const auto result = co_await m_repository->getSingleTribe(id);
    if (generation != m_tribeGeneration)
        co_return; // another tribe was opened meanwhile
    if (result.isSuccess() && result.data().success && result.data().data) {
        // The status is set before the record is put, because put leads to tribeRecordChanged,
        // whose tribeChanged makes views read both. Following the id comes first as well, so that
        // this holder hears the put.
        m_tribeStatus = LoadStatus::Loaded;
        m_tribe.follow(id);
        // The one copy of the tribe: a room showing it repaints too (tribeRecordChanged here).
        m_tribe.put(*result.data().data);
        emitNew<GetSingleTribeSuccess>();
        co_return;
    }
    // An answer that came but brought no tribe is explained by the server's own message, a network
    // failure by the text for its error. No record changes on this path, so tribeChanged is
    // emitted by hand.
    m_tribeError = result.isFailure() ? NetworkExceptions::getErrorMessage(result.error()) : result.data().message;
    m_tribeStatus = LoadStatus::Failed;
    emit tribeChanged();
    emitNew<GetSingleTribeFailure>(m_tribeError);
}

QCoro::Task<void> TribesCubit::requestToJoinTribe(const QString &tribeId)
{
    if (tribeId.isEmpty())
        co_return; // a tribe without an id: nothing to ask for
    // op marks the request as running through m_requesting until this coroutine ends, whichever
    // return it takes, so a second tap meanwhile sends nothing.
    const auto op = begin(m_requesting, &TribesCubit::requestingChanged);
    if (!op)
        co_return; // a request is on its way
    emitNew<RequestToJoinTribeLoading>();
    // The message is copied into the body before the wait, so typing during the request does not
    // alter what is sent. tribeId is not read after the wait either, as the caller's text may be
    // gone.
    const QJsonObject body{{QStringLiteral("tribe_id"), tribeId},
                           {QStringLiteral("invitation_code"), QJsonValue::Null},
                           {QStringLiteral("message"), m_joinMessage}};
    const auto result = co_await m_repository->requestToJoinTribe(body);
    if (result.isFailure()) {
        emitNew<RequestToJoinTribeFailure>(NetworkExceptions::getErrorMessage(result.error()), std::nullopt);
        co_return;
    }
    const RequestToJoinTribeResponse &answer = result.data();
    // Only a refusal by the server can carry a remaining time; the network failure above passes
    // none.
    if (answer.status)
        emitNew<RequestToJoinTribeSuccess>(answer.message);
    else
        emitNew<RequestToJoinTribeFailure>(answer.message, answer.remainingTime);
}

QCoro::Task<void> TribesCubit::searchTribes()
{
    const auto op = begin();
    // Each search supersedes the one before: an older answer that comes late is dropped.
    const quint64 generation = ++m_searchGeneration;
    m_results->resetItems({}, false);
    // A search started while another runs finds m_searching already true, so the signal goes out
    // only when one of the two flags really changes.
    if (!m_searching || m_searchFailed) {
        m_searching = true;
        m_searchFailed = false;
        emit searchingChanged();
    }
    emitNew<SearchTribesLoading>();
    const auto result = co_await m_repository->searchTribes(m_searchText);
    // The superseded search leaves the flags and results untouched, since they now belong to the
    // newer one.
    if (generation != m_searchGeneration)
        co_return;
    m_searching = false;
    // Data without a tribe list still counts as success and gives an empty result, unlike an
    // answer without data.
    m_searchFailed = !(result.isSuccess() && result.data().status && result.data().data);
    emit searchingChanged();
    if (!m_searchFailed) {
        m_results->appendPage(result.data().data->tribes.value_or(QList<TribeModel>{}), false);
        emitNew<SearchTribesSuccess>();
    } else {
        emitNew<SearchTribesFailure>();
    }
}

QCoro::Task<void> TribesCubit::disposeSocket()
{
    // The subscription goes first, so no acceptance is handled while the connection is being
    // closed. Nothing of this holder is used after the wait.
    m_joined.reset();
    QCoro::Task<> closing = m_socket->forceDispose();
    co_await std::move(closing);
}

void TribesCubit::loadTribes()
{
    runDetached(getTribes(), "tribes list");
}

void TribesCubit::loadTribe(const QString &tribeId)
{
    runDetached(getSingleTribe(tribeId), "tribe details");
}

void TribesCubit::submitSearch()
{
    // Trimming serves this test only: text of spaces starts no search, while other text is sent as
    // typed.
    if (m_searchText.trimmed().isEmpty())
        return;
    if (!m_searchMode)
        switchSearch();
    runDetached(searchTribes(), "tribes search");
}

void TribesCubit::switchSearch()
{
    m_searchMode = !m_searchMode;
    emit searchModeChanged();
    emitNew<SwitchSearch>();
}

void TribesCubit::resetSearch()
{
    setSearchText(QString());
    // The mode is assigned, not toggled: setSearchText may already have left search mode through
    // switchSearch, and a second toggle would turn it back on.
    m_searchMode = false;
    emit searchModeChanged();
    emitNew<SwitchSearch>();
}

void TribesCubit::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
    // Emptied while searching: the list shows every tribe again.
    if (m_searchMode && text.trimmed().isEmpty())
        switchSearch();
}

// Runs when the followed record changes, also when the change was made elsewhere. With no record
// the member list is emptied; the join button is announced too, because its facts come from the
// record.
void TribesCubit::tribeRecordChanged()
{
    const SingleTribeData *tribe = m_tribe.record();
    m_members->resetItems(tribe ? tribe->members.value_or(QList<TribeMember>{}) : QList<TribeMember>{}, false);
    emit tribeChanged();
    emit joinButtonChanged();
}

QVariantMap TribesCubit::tribe() const
{
    const SingleTribeData *record = m_tribe.record();
    if (!record)
        return {};
    const SingleTribeData &t = *record;
    // Numbers are handed over as text, with absent cups as "0". "hasMembers" looks at the member
    // list itself, so it can be false while "members" shows a count above zero.
    return {{QStringLiteral("id"), t.id.value_or(QString())},
            {QStringLiteral("name"), t.name.value_or(QString())},
            {QStringLiteral("description"), t.description.value_or(QString())},
            {QStringLiteral("location"), t.location.value_or(QString())},
            {QStringLiteral("icon"), t.icon.value_or(QString())},
            {QStringLiteral("cups"), QString::number(t.totalCups.value_or(0))},
            {QStringLiteral("requiredCups"), QString::number(t.requiredCupsCount)},
            {QStringLiteral("members"), QString::number(t.currentTribeMembersCount)},
            {QStringLiteral("capacity"), QString::number(t.memberCount)},
            {QStringLiteral("hasMembers"), t.members && !t.members->isEmpty()}};
}

JoinFacts TribesCubit::joinFacts() const
{
    JoinFacts facts;
    const std::shared_ptr<CurrentUser> &user = m_currentUser;
    facts.muted = user->muted();
    facts.userCups = user->challengeCups();
    // Without a record the counts stay 0 and 0, which the rules read as full (0 >= 0), so the
    // button is Blocked until a tribe has loaded.
    if (const SingleTribeData *tribe = m_tribe.record()) {
        facts.currentMembers = tribe->currentTribeMembersCount;
        facts.capacity = tribe->memberCount;
        facts.canJoin = tribe->canJoin;
        facts.invitationType = tribe->invitationType.value_or(QString());
        facts.requiredCups = tribe->requiredCupsCount;
    }
    return facts;
}

JoinButton TribesCubit::joinButton() const
{
    return join_rules::button(joinFacts());
}

// Returns true only when the request sheet may open. Each refusal returns false after its toast,
// except Closed, which stays silent.
bool TribesCubit::tapJoin(const QString &defaultMessage)
{
    switch (join_rules::onTap(joinFacts())) {
    case JoinRefusal::None:
        // The sheet opens with the default message; the member's typing is kept from here on.
        setJoinMessage(defaultMessage);
        return true;
    case JoinRefusal::Muted:
        m_toasts->show(tr("You have been muted from tribe your mute ends at")
                           + QLatin1Char(' ') + Utils::getUnMuteDateString(),
                       ToastStates::info);
        return false;
    case JoinRefusal::Full:
        m_toasts->show(tr("Tribe is full"), ToastStates::error);
        return false;
    case JoinRefusal::NotAllowed:
        m_toasts->show(tr("You cannot request tojoin this tribe"),
                       ToastStates::error);
        return false;
    case JoinRefusal::NotEnoughCups:
        m_toasts->show(tr("You cannot join this tribe, your cups are not enough"),
                       ToastStates::error);
        return false;
    case JoinRefusal::Closed:
        return false;
    }
    // The switch has no default, so a compiler can warn when a new JoinRefusal is left out; this
    // return covers a value that matches no case.
    return false;
}

void TribesCubit::sendJoinRequest()
{
    const SingleTribeData *tribe = m_tribe.record();
    // An empty message or no loaded tribe sends nothing. A tribe without an id passes on an empty
    // one, which requestToJoinTribe turns away.
    if (m_joinMessage.isEmpty() || !tribe)
        return;
    runDetached(requestToJoinTribe(tribe->id.value_or(QString())), "tribe join request");
}

void TribesCubit::setJoinMessage(const QString &message)
{
    if (m_joinMessage == message)
        return;
    m_joinMessage = message;
    emit joinMessageChanged();
}

void TribesCubit::close()
{
    // Guards against a repeated close disposing of the socket again. The disposal is started
    // before the base class closes the holder.
    if (!isClosed())
        runDetached(disposeSocket(), "tribes lobby socket");
    Cubit::close();
}

} // namespace tamsel
