#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

class OtpCubit;

// What the verification page does: the confirm button's check, and navigation and toasts
// on its holder's one-off states.
class OtpPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/otp/presentation/otp_cubit.h")
    Q_PROPERTY(tamsel::OtpCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit OtpPageState(QObject *parent = nullptr);

    OtpCubit *cubit() const { return held<OtpCubit>(); }
    void setCubit(OtpCubit *cubit);

    // The confirm button: an empty code gets a toast, any other code is sent as it is.
    Q_INVOKABLE void confirm();

signals:
    void cubitChanged();

private:
    void onState(const QString &) override;
};

} // namespace tamsel
