#pragma once

#include "core/bloc/cubit.h"

#include <QPointer>

namespace tamsel {

// Points a page state's `held` holder at `cubit` and hands the name of every state `cubit`
// emits from then on to `onState` (called in `context`); the link to the previous holder is
// cut. False when `held` already was `cubit`: nothing changed.
template <class C, class F>
bool followCubit(QPointer<C> &held, QMetaObject::Connection &connection, C *cubit, QObject *context, F onState)
{
    if (held == cubit)
        return false;
    QObject::disconnect(connection);
    held = cubit;
    if (cubit) {
        connection = QObject::connect(cubit, &Cubit::stateChanged, context,
                                      [onState](const QString &, const QString &current) { onState(current); });
    }
    return true;
}

} // namespace tamsel
