#pragma once

#include "core/bloc/cubit.h"

#include <QStringList>

namespace tamsel::test {

// Records the names of the states a holder emits, in order.
class StateRecorder {
public:
    explicit StateRecorder(Cubit &cubit)
    {
        m_connection = QObject::connect(&cubit, &Cubit::stateChanged,
                                        [this](const QString &, const QString &current) { names << current; });
    }
    ~StateRecorder() { QObject::disconnect(m_connection); }

    QStringList names;

private:
    QMetaObject::Connection m_connection;
};

} // namespace tamsel::test
