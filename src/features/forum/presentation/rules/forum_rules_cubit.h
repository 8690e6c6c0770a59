#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"

#include <QCoroTask>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class ForumRepository;

namespace forum_rules {
TAMSEL_SIMPLE_STATE(GetForumRulesInitial)
TAMSEL_SIMPLE_STATE(GetForumRulesSuccess)
TAMSEL_MESSAGE_STATE(GetForumRulesError)
} // namespace forum_rules

// The forum's rules as the server lists them. A failed load leaves the list empty: the page
// then shows nothing but its bar.
class ForumRulesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QStringList rules READ rules NOTIFY statusChanged)

public:
    explicit ForumRulesCubit(std::shared_ptr<ForumRepository> repository);
    ~ForumRulesCubit() override;

    QCoro::Task<void> load();
    Q_INVOKABLE void getForumRules();

    LoadStatus status() const { return m_status; }
    QStringList rules() const { return m_rules; }

signals:
    void statusChanged();

private:
    std::shared_ptr<ForumRepository> m_repository;
    LoadStatus m_status = LoadStatus::Idle;
    QStringList m_rules;
};

} // namespace tamsel
