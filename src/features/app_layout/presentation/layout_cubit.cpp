/*
 * Applies the changes that the shell and the settings pages ask for. A setting typically goes to
 * the session first, then to secure storage as text, and last out as a new state, which raises
 * changed() so that QML reads the properties again. Values must therefore be in place before
 * emitNew. The page index and the chosen shape are held here instead of in the session.
 */
#include "features/app_layout/presentation/layout_cubit.h"

#include "core/controllers/home_widgets_service.h"
#include "core/counter/counter_store.h"
#include "core/logging/app_log.h"

#include "core/helpers/local_auth_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/theme/app_theme.h"
#include "core/utilities/app_session.h"
#include "l10n/app_localizations.h"

#include <QDebug>

namespace tamsel {

using namespace app_layout;

namespace {

// A failed write is logged; the change itself stands for this run.
void save(SecureStorageHelper &secure, const char *key, const QString &value)
{
    try {
        secure.saveData(QString::fromLatin1(key), value);
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "could not store" << key << ":" << e.what();
    }
}

} // namespace

namespace {

// The home-screen widgets follow the theme; a failure there changes nothing here. The task
// holds the service.
QCoro::Task<void> updateWidgetTheme(std::shared_ptr<HomeWidgetsService> widgets, bool dark)
{
    // The task runs detached, so a failure has to be caught here: no caller awaits it.
    try {
        co_await widgets->updateHomeWidgetTheme(dark);
    } catch (const std::exception &e) {
        qCWarning(lcPlatform) << "home widget theme not updated:" << e.what();
    }
}

} // namespace

// The shape is read through m_counter because the parameter has been moved from by then; this
// relies on m_counter being declared before m_selectedShape.
LayoutCubit::LayoutCubit(std::shared_ptr<CounterStore> counter, std::shared_ptr<LocalAuthHelper> localAuth, std::shared_ptr<SecureStorageHelper> secure,
                         std::shared_ptr<HomeWidgetsService> widgets)
    : Cubit(std::make_shared<LayoutInitial>())
    , m_counter(std::move(counter))
    , m_localAuth(std::move(localAuth))
    , m_secure(std::move(secure))
    , m_widgets(std::move(widgets))
    , m_selectedShape(m_counter->shape())
{
    connect(this, &Cubit::stateChanged, this, &LayoutCubit::changed);
}

// These read through to the session, so C++ callers see a change made elsewhere at once, while QML
// bindings follow only after changed().
QString LayoutCubit::appLanguage() const { return session().appLanguage; }
bool LayoutCubit::isDarkMode() const { return session().isDarkMode; }
int LayoutCubit::appPrimaryColor() const { return session().appPrimaryColor; }
bool LayoutCubit::biometricLockEnabled() const { return session().biometricLockEnabled; }

void LayoutCubit::changeBottomNavBarIndex(int index)
{
    m_currentIndex = index;
    emitNew<ChangeBottomNavBar>();
}

void LayoutCubit::changeLanguage(const QString &languageCode)
{
    // Choosing the active language again neither writes to storage nor emits a state.
    if (languageCode == session().appLanguage)
        return;
    session().appLanguage = languageCode;
    save(*m_secure, SecureStorageKeys::locale, languageCode);
    // A failed lookup is only logged: the language is already set and saved, and the state below
    // still goes out.
    try {
        lookupAppLocalizations(languageCode);
    } catch (const std::exception &e) {
        qWarning().noquote() << "Change Locale Error: " + QString::fromUtf8(e.what());
    }
    emitNew<ChangeLanguage>();
}

void LayoutCubit::changeTheme(bool isDark)
{
    session().isDarkMode = isDark;
    save(*m_secure, SecureStorageKeys::dark, SecureStorageHelper::fromBool(isDark));
    AppTheme::instance()->setDarkMode(isDark);
    // Not awaited, so ChangeTheme can go out before the widgets have followed.
    runDetached(updateWidgetTheme(m_widgets, isDark), "updateWidgetTheme");
    emitNew<ChangeTheme>();
}

void LayoutCubit::changePrimaryColor(int index)
{
    session().appPrimaryColor = index;
    save(*m_secure, SecureStorageKeys::primaryColor, QString::number(index));
    AppTheme::instance()->setPrimaryColor(index);
    emitNew<ChangePrimaryColor>();
}

void LayoutCubit::selectShape(int shape)
{
    // Only the choice held here moves; the counter keeps its shape until changeCounterShape().
    m_selectedShape = shape;
    emitNew<ChangeCounterShape>();
}

void LayoutCubit::changeCounterShape()
{
    // After selectShape(2), this gives the counter shape 2 and stores the text "2".
    m_counter->changeShape(m_selectedShape);
    save(*m_secure, SecureStorageKeys::counterShape, QString::number(m_selectedShape));
    emitNew<ChangeCounterShape>();
}

QCoro::Task<void> LayoutCubit::changeBiometricStatus(bool enable)
{
    const auto op = begin();
    if (enable) {
        // The coroutine waits here for the prompt. When it is not passed, the session and the
        // storage stay untouched and no state is emitted; turning the lock off skips this step.
        const bool passed = co_await m_localAuth->authenticate(biometricReason());
        if (!passed)
            co_return;
    }
    session().biometricLockEnabled = enable;
    save(*m_secure, SecureStorageKeys::biometric, SecureStorageHelper::fromBool(enable));
    emitNew<ChangeBiometricStatus>();
}

void LayoutCubit::requestBiometricStatus(bool enable)
{
    // QML cannot await a QCoro task, so it starts the change here and learns the outcome from the
    // state.
    runDetached(changeBiometricStatus(enable), "changeBiometricStatus");
}

QCoro::Task<void> LayoutCubit::checkIfDeviceSupportBiometric()
{
    const bool supported = co_await m_localAuth->checkDeviceSupportBiometric();
    session().deviceSupportsBiometrics = supported;
}

void LayoutCubit::increaseChallengesCups()
{
    // No value changes here; the state is only a signal to read the cups again.
    emitNew<IncreaseChallengesCups>();
}

} // namespace tamsel
