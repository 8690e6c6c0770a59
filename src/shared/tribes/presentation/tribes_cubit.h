#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/join_tribe_remaining_time.h"
#include "core/models/paged_list_model.h"
#include "core/models/tribe_model.h"
#include "core/network/chat_connection.h"
#include "shared/tribes/presentation/join_rules.h"
#include "shared/tribes/single_tribe_data.h"
#include "shared/tribes/tribe_store.h"

#include <QCoroTask>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class AccountStore;
class ToastService;
class CurrentUser;
class SocketHelper;
class TribesRepository;

namespace tribes {
TAMSEL_SIMPLE_STATE(TribesInitial)
TAMSEL_SIMPLE_STATE(GetTribesLoading)
TAMSEL_SIMPLE_STATE(GetTribesSuccess)
TAMSEL_SIMPLE_STATE(GetTribesFailure)
TAMSEL_SIMPLE_STATE(GetSingleTribeLoading)
TAMSEL_SIMPLE_STATE(GetSingleTribeSuccess)
TAMSEL_MESSAGE_STATE(GetSingleTribeFailure)
TAMSEL_SIMPLE_STATE(RequestToJoinTribeLoading)
TAMSEL_MESSAGE_STATE(RequestToJoinTribeSuccess)
TAMSEL_SIMPLE_STATE(SearchTribesLoading)
TAMSEL_SIMPLE_STATE(SearchTribesSuccess)
TAMSEL_SIMPLE_STATE(SearchTribesFailure)
TAMSEL_SIMPLE_STATE(SwitchSearch)

// The list says the user has a tribe, or the lobby socket says he was just accepted.
struct UserHasTribeState final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(UserHasTribeState)
    explicit UserHasTribeState(QString id) : tribeId(std::move(id)) {}
    QString tribeId;
    QVariantMap data() const override { return {{QStringLiteral("tribeId"), tribeId}}; }
};

// A join request refused or failed; a refusal may say how long until the next one.
struct RequestToJoinTribeFailure final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(RequestToJoinTribeFailure)
    RequestToJoinTribeFailure(QString m, std::optional<JoinTribeRemainingTime> time)
        : message(std::move(m)), remainingTime(time)
    {
    }
    QString message;
    std::optional<JoinTribeRemainingTime> remainingTime;
    QVariantMap data() const override { return {{QStringLiteral("message"), message}}; }
};
} // namespace tribes

// The tribes directory: the list of tribes, the search, one tribe's record for the details sheet
// (read from the tribe store, which the rooms read too), join requests, and the lobby socket
// that says when the user has been accepted into a tribe. The user's own tribe is the account
// store's: the list's answer and the lobby's "joined" write it there, and the directory reads it
// back and follows it.
class TribesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *tribes READ tribesList CONSTANT)
    Q_PROPERTY(PagedListModelBase *searchResults READ searchList CONSTANT)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)
    // The last search failed (no answer, or a refusal): not the same as no tribe found.
    Q_PROPERTY(bool searchFailed READ searchFailed NOTIFY searchingChanged)
    Q_PROPERTY(bool searchMode READ searchMode NOTIFY searchModeChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString userTribeId READ userTribeId NOTIFY userTribeChanged)
    Q_PROPERTY(bool hasUserTribe READ hasUserTribe NOTIFY userTribeChanged)
    // The details sheet's tribe.
    Q_PROPERTY(tamsel::LoadStatusQml::Value tribeStatus READ tribeStatus NOTIFY tribeChanged)
    Q_PROPERTY(QString tribeError READ tribeError NOTIFY tribeChanged)
    Q_PROPERTY(QVariantMap tribe READ tribe NOTIFY tribeChanged)
    Q_PROPERTY(PagedListModelBase *members READ membersList CONSTANT)
    Q_PROPERTY(tamsel::JoinButtonQml::Kind joinButton READ joinButton NOTIFY joinButtonChanged)
    // The join request.
    Q_PROPERTY(QString joinMessage READ joinMessage WRITE setJoinMessage NOTIFY joinMessageChanged)
    Q_PROPERTY(bool requesting READ requesting NOTIFY requestingChanged)

public:
    TribesCubit(std::shared_ptr<TribesRepository> repository,
                std::shared_ptr<SocketHelper> socket,
                std::shared_ptr<CurrentUser> currentUser,
                std::shared_ptr<AccountStore> account,
                std::shared_ptr<TribeStore> tribes,
                std::shared_ptr<ToastService> toasts);
    ~TribesCubit() override;

    QCoro::Task<void> getTribes();
    // Connects the lobby socket and listens for "joined".
    QCoro::Task<void> initializeSocket();
    QCoro::Task<void> getSingleTribe(const QString &tribeId);
    QCoro::Task<void> requestToJoinTribe(const QString &tribeId);
    QCoro::Task<void> searchTribes();
    QCoro::Task<void> disposeSocket();

    // For the views.
    Q_INVOKABLE void loadTribes();
    Q_INVOKABLE void loadTribe(const QString &tribeId);
    // A submit of the search field: nothing for a text of blanks; else search mode on and a
    // search with the text as typed.
    Q_INVOKABLE void submitSearch();
    Q_INVOKABLE void switchSearch();
    Q_INVOKABLE void resetSearch();
    // A tap on the join button: the reason it does not lead on as a toast, or true when the
    // request sheet opens (its message then starts as `defaultMessage`).
    Q_INVOKABLE bool tapJoin(const QString &defaultMessage);
    // The sheet's send button: nothing with an empty message or a tribe without an id.
    Q_INVOKABLE void sendJoinRequest();
    void close() override;

    LoadStatus status() const { return m_status; }
    bool searching() const { return m_searching; }
    bool searchFailed() const { return m_searchFailed; }
    bool searchMode() const { return m_searchMode; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    // The user's tribe as the account store has it ("" and false without one).
    QString userTribeId() const;
    bool hasUserTribe() const { return !userTribeId().isEmpty(); }
    LoadStatus tribeStatus() const { return m_tribeStatus; }
    QString tribeError() const { return m_tribeError; }
    QVariantMap tribe() const;
    // The details' tribe as the store holds it: null while it loads or after a failure.
    const SingleTribeData *singleTribe() const { return m_tribe.record(); }
    JoinButton joinButton() const;
    JoinFacts joinFacts() const;
    QString joinMessage() const { return m_joinMessage; }
    void setJoinMessage(const QString &message);
    bool requesting() const { return m_requesting; }
    const QList<TribeModel> &tribes() const { return m_tribes->items(); }
    const QList<TribeModel> &searchResults() const { return m_results->items(); }
    PagedListModelBase *tribesList() const { return m_tribes; }
    PagedListModelBase *searchList() const { return m_results; }
    PagedListModelBase *membersList() const { return m_members; }

signals:
    void statusChanged();
    void searchingChanged();
    void searchModeChanged();
    void searchTextChanged();
    void userTribeChanged();
    void tribeChanged();
    void joinButtonChanged();
    void joinMessageChanged();
    void requestingChanged();

private:
    void onJoined(const std::optional<QString> &userId, const std::optional<QString> &tribeId);
    // Writes the user's tribe (none: no tribe) into the account store; `listed` may hold it.
    void setUserTribe(const std::optional<QString> &id);
    // The details' record changed in the store (this holder's answer, or a room's).
    void tribeRecordChanged();

    std::shared_ptr<TribesRepository> m_repository;
    std::shared_ptr<SocketHelper> m_socket;
    std::shared_ptr<CurrentUser> m_currentUser;
    std::shared_ptr<AccountStore> m_account;
    std::optional<QString> m_userTribeId; // the list's word: the tribe the user belongs to
    ChatSubscription m_joined;
    PagedListModel<TribeModel> *m_tribes;
    PagedListModel<TribeModel> *m_results;
    PagedListModel<TribeMember> *m_members;
    LoadStatus m_status = LoadStatus::Idle;
    bool m_searching = false;
    bool m_searchFailed = false;
    bool m_searchMode = false;
    QString m_searchText;
    quint64 m_searchGeneration = 0;
    quint64 m_tribeGeneration = 0;
    LoadStatus m_tribeStatus = LoadStatus::Idle;
    QString m_tribeError;
    HeldTribe m_tribe; // the details' tribe, once its answer has come
    QString m_joinMessage;
    bool m_requesting = false;
    std::shared_ptr<ToastService> m_toasts;
};

} // namespace tamsel
