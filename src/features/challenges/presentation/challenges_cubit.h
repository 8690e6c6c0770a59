#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_list_model.h"
#include "features/challenges/data/models/challenge_models.h"

#include <QCoroTask>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class ToastService;
class AccountStore;
class ChallengesRepo;

namespace challenges {
TAMSEL_SIMPLE_STATE(ChallengesInitial)
TAMSEL_SIMPLE_STATE(GetChallengesLoad)
TAMSEL_SIMPLE_STATE(GetChallengesSuccess)
struct GetChallengesError final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(GetChallengesError)
    GetChallengesError(QString m, bool noInternet) : message(std::move(m)), isNoInternet(noInternet) {}
    QString message;
    bool isNoInternet = false;
};
TAMSEL_SIMPLE_STATE(AddChallengeLoad)
TAMSEL_SIMPLE_STATE(AddChallengeSuccess)
TAMSEL_MESSAGE_STATE(AddChallengeError)
struct CompleteTaskSuccess final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(CompleteTaskSuccess)
    explicit CompleteTaskSuccess(QString c) : cups(std::move(c)) {}
    QString cups; // the cups this completion earned
};
struct CompleteTasksError final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(CompleteTasksError)
    CompleteTasksError(QString m, int id) : message(std::move(m)), taskId(id) {}
    QString message;
    int taskId = 0;
};
TAMSEL_SIMPLE_STATE(DeleteChallengeLoad)
TAMSEL_SIMPLE_STATE(DeleteChallengeSuccess)
TAMSEL_MESSAGE_STATE(DeleteChallengeError)
} // namespace challenges

// The tasks of one list (the day's basic tasks, or the member's own), keyed by id. Roles:
// taskId, text, link (empty unless it opens with http or https), cups, difficult, completed
// (the card's mark: set at once on a press, taken back when the completion fails).
class TaskListModel : public PagedListModel<TaskModel, int> {
public:
    explicit TaskListModel(QObject *parent = nullptr);
};

// The daily challenges page: the member's standing, the day's tasks and the member's own
// tasks, the season check, and every change to them. Every "now" is the process clock.
class ChallengesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    Q_PROPERTY(bool noInternet READ noInternet NOTIFY statusChanged)
    Q_PROPERTY(bool hasChallenge READ hasChallenge NOTIFY contentChanged)
    Q_PROPERTY(PagedListModelBase *basicTasks READ basicTasks CONSTANT)
    Q_PROPERTY(PagedListModelBase *additionalTasks READ additionalTasks CONSTANT)
    Q_PROPERTY(QString ranking READ ranking NOTIFY contentChanged)
    Q_PROPERTY(int cups READ cups NOTIFY contentChanged)
    // An add or edit, a delete, on its way.
    Q_PROPERTY(bool adding READ adding NOTIFY addingChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)
    Q_PROPERTY(QDateTime upcomingRoundAt READ upcomingRoundAt NOTIFY contentChanged)

public:
    ChallengesCubit(std::shared_ptr<ChallengesRepo> repository,
                    std::shared_ptr<AccountStore> accountStore,
                    std::shared_ptr<ToastService> toasts);
    ~ChallengesCubit() override;

    QCoro::Task<void> getChallenges();
    QCoro::Task<void> completeTask(int taskId);
    QCoro::Task<void> completeAdditionalChallenge(int taskId);
    QCoro::Task<void> addChallenge(QString text);
    QCoro::Task<void> editChallenge(QString text, int taskId);
    QCoro::Task<void> deleteChallenge(int taskId);

    // Whether tasks may be completed now: the season is on, or its start is less than a
    // minute away (or passed), which switches it on for the session.
    Q_INVOKABLE bool checkActivation();
    // The season countdown ended: tasks may be completed from now on.
    Q_INVOKABLE void activateSeason();
    // The next season's start (an instant); invalid when unknown.
    void setUpcomingRoundAt(const QDateTime &start);

    // For the view.
    Q_INVOKABLE void load();
    // A press on a task card: the countdown while the season is closed (nothing is sent), else
    // the completion with the card marked at once; nothing for a task already done.
    Q_INVOKABLE void pressTask(int taskId, bool additional);
    // Add (taskId < 0) or edit; a title of nothing but spaces is refused with a toast.
    Q_INVOKABLE void saveTask(const QString &text, int taskId);
    Q_INVOKABLE void removeTask(int taskId);
    // The round's end and the viewer's own row, for the champions page.
    Q_INVOKABLE QVariant championsArgs() const;

    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }
    bool noInternet() const { return m_noInternet; }
    bool hasChallenge() const { return m_challenge.has_value(); }
    PagedListModelBase *basicTasks() const { return m_basic; }
    PagedListModelBase *additionalTasks() const { return m_additional; }
    const TaskListModel &basicList() const { return *m_basic; }
    const TaskListModel &additionalList() const { return *m_additional; }
    QString ranking() const;
    int cups() const;
    bool adding() const { return m_adding; }
    bool deleting() const { return m_deleting; }
    QDateTime upcomingRoundAt() const { return m_upcomingRoundAt; }
    const std::optional<ChallengeUserModel> &profile() const { return m_profile; }
    const std::optional<QDateTime> &roundEndAt() const { return m_roundEndAt; }

signals:
    void statusChanged();
    void contentChanged();
    void addingChanged();
    void deletingChanged();
    // A press while the season is closed: the view opens the season countdown towards `start`
    // (invalid when unknown).
    void seasonClosed(const QDateTime &start);

private:
    bool seasonOpen() const;
    void openSeason();
    QCoro::Task<void> complete(int taskId, bool additional);
    void setCompleted(int taskId, bool completed);

    std::shared_ptr<ChallengesRepo> m_repository;
    std::shared_ptr<AccountStore> m_accountStore;
    TaskListModel *m_basic;
    TaskListModel *m_additional;
    std::optional<ChallengeModel> m_challenge;
    std::optional<ChallengeUserModel> m_profile;
    std::optional<QDateTime> m_roundEndAt;
    QDateTime m_upcomingRoundAt;
    LoadStatus m_status = LoadStatus::Idle;
    QString m_errorMessage;
    bool m_noInternet = false;
    bool m_adding = false;
    bool m_deleting = false;
    std::shared_ptr<ToastService> m_toasts;
};

} // namespace tamsel
