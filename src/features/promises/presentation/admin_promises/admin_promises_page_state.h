/*
 * Declares the QML element that a moderation page gives its cubit to, and that listens to the
 * cubit's states through onState().
 */
#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

// Only the pointer is needed here; Q_MOC_INCLUDE below gives the moc code the full type for the
// cubit property.
class AdminPromisesCubit;

// The moderation page's reactions: a decision's message as a toast.
class AdminPromisesPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/promises/presentation/admin_promises/admin_promises_cubit.h")
    Q_PROPERTY(tamsel::AdminPromisesCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit AdminPromisesPageState(QObject *parent = nullptr);
    ~AdminPromisesPageState() override;

    AdminPromisesCubit *cubit() const;
    void setCubit(AdminPromisesCubit *cubit);

signals:
    void cubitChanged();

private:
    void onState(const QString &name) override;
};

} // namespace tamsel
