/*
 * Links a page to one holder at a time and passes its state names to onState() until disposal. The
 * holder is watched, not owned, so it may vanish while the page lives.
 */
#include "core/bloc/cubit_page_state.h"

#include "core/logging/app_log.h"
#include "core/utilities/toast_service.h"

namespace tamsel {

CubitPageState::CubitPageState(QObject *parent) : QObject(parent) {}

CubitPageState::~CubitPageState() = default;

bool CubitPageState::follow(Cubit *cubit)
{
    if (m_cubit == cubit)
        return false;
    QObject::disconnect(m_connection);
    m_cubit = cubit;
    // After disposal the pointer is still updated, but no events are connected.
    if (cubit && !m_disposed) {
        m_connection = connect(cubit, &Cubit::stateChanged, this, [this](const QString &, const QString &current) {
            if (!m_disposed && m_cubit)
                onState(current);
        });
    }
    return true;
}

void CubitPageState::setToastService(std::shared_ptr<ToastService> toasts)
{
    m_toasts = std::move(toasts);
}

void CubitPageState::toast(const QString &message, ToastStates state) const
{
    if (m_toasts)
        m_toasts->show(message, state);
    else
        qCWarning(lcBloc) << metaObject()->className() << "has no toast queue; not shown:" << message;
}

void CubitPageState::dispose()
{
    if (m_disposed)
        return;
    // Set before onDispose(), so a nested dispose() returns at once.
    m_disposed = true;
    QObject::disconnect(m_connection);
    onDispose();
}

} // namespace tamsel
