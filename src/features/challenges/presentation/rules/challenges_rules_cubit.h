/*
 * Declares the holder that loads the challenge rules and shows them to QML with a load status.
 * load starts getChallengesRules detached, and the rules have no signal of their own:
 * statusChanged announces both them and the status.
 */
#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"

#include <QCoroTask>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class ChallengesRepo;

namespace challenges {
TAMSEL_SIMPLE_STATE(ChallengesRulesInitial)
TAMSEL_SIMPLE_STATE(GetChallengesRulesLoading)
TAMSEL_SIMPLE_STATE(GetChallengeRulesSuccess)
TAMSEL_SIMPLE_STATE(GetChallengesRulesError)
} // namespace challenges

// The challenges' rules, fetched once per process (a failed load is tried again next time).
class ChallengesRulesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(QStringList rules READ rules NOTIFY statusChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)

public:
    explicit ChallengesRulesCubit(std::shared_ptr<ChallengesRepo> repository);
    ~ChallengesRulesCubit() override;

    QCoro::Task<void> getChallengesRules();
    // The form for QML: it returns at once, and the outcome is seen through status.
    Q_INVOKABLE void load();

    QStringList rules() const { return m_rules; }
    LoadStatus status() const { return m_status; }

signals:
    void statusChanged();

private:
    std::shared_ptr<ChallengesRepo> m_repository;
    // Filled before the status turns Loaded, so a reader woken by that change finds the rules in
    // place.
    QStringList m_rules;
    LoadStatus m_status = LoadStatus::Idle;
};

} // namespace tamsel
