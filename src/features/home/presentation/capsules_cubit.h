#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/single_article_model.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class HomeRepository;

namespace home {
TAMSEL_SIMPLE_STATE(CapsulesInitial)
TAMSEL_SIMPLE_STATE(GetCapsulesLoading)
TAMSEL_SIMPLE_STATE(GetCapsulesSuccess)
TAMSEL_MESSAGE_STATE(GetCapsulesError)
} // namespace home

// The recovery capsules page: loads the capsules (articles) once when the page opens.
class CapsulesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the page by its route")
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QVariantList capsules READ capsulesList NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)

public:
    explicit CapsulesCubit(std::shared_ptr<HomeRepository> repository);

    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }
    const QList<SingleArticleModel> &capsules() const { return m_capsules; }
    // Per capsule: title, image and article (the whole article, for its page).
    QVariantList capsulesList() const;
    bool empty() const { return m_capsules.isEmpty(); }

    // Loading until the server answers; an answer refused without failing keeps it so.
    QCoro::Task<void> getCapsules();
    Q_INVOKABLE void load();
    // Opens the article page with the capsule at `index`.
    Q_INVOKABLE void openCapsule(int index) const;

signals:
    void changed();

private:
    std::shared_ptr<HomeRepository> m_repository;
    QList<SingleArticleModel> m_capsules;
    QString m_errorMessage;
    LoadStatus m_status = LoadStatus::Idle;
};

} // namespace tamsel
