#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "features/battle/data/models/battle_challenge_model.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class ToastService;
class BattleRepo;
class NetworkInfo;

namespace battle {
TAMSEL_SIMPLE_STATE(BattleInitial)
TAMSEL_SIMPLE_STATE(GetChallengesLoading)
TAMSEL_SIMPLE_STATE(GetChallengesSuccess)
TAMSEL_MESSAGE_STATE(GetChallengesError)
TAMSEL_SIMPLE_STATE(GetRemoteChallengesLoading)
TAMSEL_SIMPLE_STATE(GetRemoteChallengesSuccess)
TAMSEL_SIMPLE_STATE(GetRemoteChallengesError)
TAMSEL_SIMPLE_STATE(UpdateRemoteChallengeLoading)
TAMSEL_SIMPLE_STATE(UpdateRemoteChallengeSuccess)
TAMSEL_SIMPLE_STATE(UpdateRemoteChallengeError)
TAMSEL_SIMPLE_STATE(StartChallengeLoading)
TAMSEL_SIMPLE_STATE(StartChallengeSuccess)
TAMSEL_MESSAGE_STATE(StartChallengeError)
TAMSEL_SIMPLE_STATE(InternetRequired)
struct CompleteChallengeSuccess final : BlocState {
    TAMSEL_STATE_NAME(CompleteChallengeSuccess)
    explicit CompleteChallengeSuccess(BattleChallengeModel t) : tour(std::move(t)) {}
    BattleChallengeModel tour;
};
} // namespace battle

// The battle tours of the session: the table `challenges` seeded with the eight built-in
// tours, completed when due, mirrored to the back end, whose non-empty list always wins.
// "now" comes from clockNow().
class BattleCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the page by its route")
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(bool updating READ updating NOTIFY changed)
    Q_PROPERTY(bool startBusy READ startBusy NOTIFY changed)
    Q_PROPERTY(QVariantList availableTours READ availableTours NOTIFY changed)
    Q_PROPERTY(QVariantList completedTours READ completedTours NOTIFY changed)
    Q_PROPERTY(QVariantList allTours READ allTours NOTIFY changed)

public:
    BattleCubit(std::shared_ptr<BattleRepo> repo,
                std::shared_ptr<NetworkInfo> networkInfo,
                std::shared_ptr<ToastService> toasts);

    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }
    bool updating() const { return m_updating; }
    bool startBusy() const { return m_startBusy; }
    QVariantList availableTours() const { return toView(m_available); }
    QVariantList completedTours() const { return toView(m_completed); }
    QVariantList allTours() const { return toView(m_all); }

    const BattleChallenges &allChallenges() const { return m_all; }
    const BattleChallenges &availableChallenges() const { return m_available; }
    const BattleChallenges &completedChallenges() const { return m_completed; }

    // Loads (seeding an empty table), completes the first due tour (then loads again),
    // publishes, then refreshes from the back end.
    QCoro::Task<void> initChallenges();
    QCoro::Task<void> getRemoteChallenges();
    // Starts the first available tour; needs the internet and the back end's acceptance.
    QCoro::Task<void> startChallenge();
    QCoro::Task<void> completeChallenge(BattleChallengeModel tour);
    // The running tour fails (the counter's slip).
    QCoro::Task<void> slipCurrentChallenge();
    QCoro::Task<bool> updateRemoteChallenges(std::optional<BattleChallenges> updated = std::nullopt);

    Q_INVOKABLE void load();
    Q_INVOKABLE void start();
    Q_INVOKABLE void slip();

signals:
    void changed();
    void tourCompleted(const QVariantMap &tour);
    void startSucceeded();
    void startFailed(const QString &message);

private:
    QVariantList toView(const BattleChallenges &tours) const;
    void extractLists();

    std::shared_ptr<BattleRepo> m_repo;
    std::shared_ptr<NetworkInfo> m_networkInfo;
    BattleChallenges m_all;
    BattleChallenges m_available;
    BattleChallenges m_completed;
    LoadStatus m_status = LoadStatus::Idle;
    QString m_errorMessage;
    bool m_updating = false;
    bool m_startBusy = false;
    std::shared_ptr<ToastService> m_toasts;
};

} // namespace tamsel
