#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "features/counter/data/models/counter_models.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class CounterRepo;

namespace counter {
TAMSEL_SIMPLE_STATE(WarEventsInitial)
TAMSEL_SIMPLE_STATE(GetWarTitlesLoading)
TAMSEL_SIMPLE_STATE(GetWarTitlesSuccess)
TAMSEL_MESSAGE_STATE(GetWarTitlesError)
} // namespace counter

// The war events page's holder: the server's history, or its offline copy without internet.
class WarEventsCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the page by its route")
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QVariantList events READ eventsList NOTIFY changed)

public:
    explicit WarEventsCubit(std::shared_ptr<CounterRepo> repo);

    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }
    const QList<WarTitleModel> &warEvents() const { return m_warEvents; }
    // Rows as the list shows them: date line, victory or slip, status picture.
    QVariantList eventsList() const;

    QCoro::Task<void> getWarTitles();
    Q_INVOKABLE void load();

signals:
    void changed();

private:
    std::shared_ptr<CounterRepo> m_repo;
    LoadStatus m_status = LoadStatus::Idle;
    QString m_errorMessage;
    QList<WarTitleModel> m_warEvents;
};

} // namespace tamsel
