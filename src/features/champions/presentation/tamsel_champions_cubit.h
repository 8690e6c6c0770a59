#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "features/champions/data/models/tamsel_champion_model.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class ChampionsRepo;
class CurrentUser;

namespace champions {
TAMSEL_SIMPLE_STATE(TamselChampionsInitial)
TAMSEL_SIMPLE_STATE(GetTamselChampionsLoad)
TAMSEL_SIMPLE_STATE(GetTamselChampionsSuccess)
TAMSEL_MESSAGE_STATE(GetTamselChampionsError)
} // namespace champions

// The champions of the daily follow-up, in the server's order. Loads once when created.
class TamselChampionsCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the page by its route")
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QVariantList champions READ championsList NOTIFY changed)
    Q_PROPERTY(QVariantList topChampions READ topChampions NOTIFY changed)
    Q_PROPERTY(QVariantList shortList READ shortList NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)

public:
    // `user` gives the title its gender in Arabic.
    TamselChampionsCubit(std::shared_ptr<ChampionsRepo> repo, std::shared_ptr<CurrentUser> user);

    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }
    const QList<TamselChampionModel> &champions() const { return m_champions; }
    QVariantList championsList() const;
    // The first three (the podium).
    QVariantList topChampions() const;
    // The first ten (the counter page's strip).
    QVariantList shortList() const;
    // "Tamsel Champions"; in Arabic masculine or feminine by the user's gender.
    QString title() const;

    QCoro::Task<void> getTamselChampions();
    Q_INVOKABLE void load();

signals:
    void changed();

private:
    QVariantList firstOf(int count) const;

    std::shared_ptr<ChampionsRepo> m_repo;
    std::shared_ptr<CurrentUser> m_user;
    LoadStatus m_status = LoadStatus::Idle;
    QString m_errorMessage;
    QList<TamselChampionModel> m_champions;
};

} // namespace tamsel
