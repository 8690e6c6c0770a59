#include "features/splash/presentation/splash_page_state.h"

#include "core/di/service_locator.h"
#include "core/utilities/app_session.h"
#include "features/app_layout/presentation/layout_cubit.h"

#include <QTimer>

namespace tamsel {

SplashPageState::SplashPageState(QObject *parent) : QObject(parent), m_layoutCubit(getIt().get<LayoutCubit>()) {}

SplashPageState::~SplashPageState() = default;

void SplashPageState::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    // Applied once the page's item is torn down, so that the root rebuilds outside it.
    QTimer::singleShot(0, m_layoutCubit.get(), [cubit = m_layoutCubit] {
        cubit->changeTheme(session().isDarkMode);
        cubit->changeLanguage(session().appLanguage);
    });
}

} // namespace tamsel
