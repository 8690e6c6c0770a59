#include "features/splash/presentation/splash_page_state.h"

#include "core/controllers/layout_settings.h"
#include "core/utilities/app_session.h"

#include <QCoreApplication>
#include <QTimer>

namespace tamsel {

SplashPageState::SplashPageState(QObject *parent) : QObject(parent) {}

SplashPageState::~SplashPageState() = default;

void SplashPageState::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    if (!m_layoutSettings)
        return;
    // Applied once the page's item is torn down, so that the root rebuilds outside it.
    // The call holds the settings (and the layout holder behind them) until it has run.
    QTimer::singleShot(0, QCoreApplication::instance(), [settings = m_layoutSettings] {
        settings->changeTheme(session().isDarkMode);
        settings->changeLanguage(session().appLanguage);
    });
}

} // namespace tamsel
