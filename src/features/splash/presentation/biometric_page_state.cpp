/*
 * Repeats the biometric prompt in a detached coroutine until it passes, then replaces the
 * navigation stack with the main layout. A missing prompt helper or an exception from it ends the
 * loop.
 */
#include "features/splash/presentation/biometric_page_state.h"

#include "core/bloc/run_detached.h"
#include "core/helpers/local_auth_helper.h"
#include "core/logging/app_log.h"
#include "core/router/root_navigator.h"

#include <QCoroTimer>
#include <QPointer>

namespace tamsel {

BiometricPageState::BiometricPageState(QObject *parent) : QObject(parent), m_navigator(&rootNavigator) {}

BiometricPageState::~BiometricPageState() = default;

QString BiometricPageState::reasonText()
{
    return tr("For higher level of security");
}

void BiometricPageState::loginWithBiometric()
{
    // Keeps a second call from starting a parallel loop with its own prompt.
    if (m_running)
        return;
    m_running = true;
    runDetached(run(), "biometric unlock");
}

QCoro::Task<void> BiometricPageState::run()
{
    // The page can be destroyed while the coroutine is suspended, so self is tested after each
    // await before members are touched.
    QPointer<BiometricPageState> self(this);
    if (!m_localAuth) {
        qCWarning(lcPlatform) << "no biometric prompt handed to the unlock page";
        co_return;
    }
    while (true) {
        // Counted before the prompt appears, so attempts reads 1 during the first one.
        ++m_attempts;
        emit attemptsChanged();
        bool passed = false;
        try {
            passed = co_await m_localAuth->authenticate(reasonText());
        } catch (const std::exception &e) {
            qCWarning(lcPlatform) << "biometric prompt failed:" << e.what();
            co_return;
        }
        if (!self)
            co_return; // the page has gone: nothing to open, no new prompt
        if (passed) {
            if (RootNavigator *navigator = m_navigator())
                navigator->pushAndRemoveUntil(QStringLiteral("/app-layout"));
            co_return;
        }
        // Failed or cancelled: prompt again on the next turn of the event loop.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (!self)
            co_return;
    }
}

} // namespace tamsel
