/*
 * Builds the settings list and the verification entry afresh on each read, from the session, the
 * layout's switches and the held profile. The changed signal is what makes the view read them
 * again, so whatever affects an entry has to end in it: a language change, a layout change, a new
 * cubit, a cubit state or the connection check. Taps lead either to a route, to the layout
 * settings or to a logout, which first checks the connection and then waits for the user to
 * confirm.
 */
#include "features/profile/presentation/profile_page_state.h"

#include "core/bloc/run_detached.h"
#include "core/controllers/layout_settings.h"
#include "core/network/network_info.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "features/profile/presentation/profile_cubit.h"
#include "l10n/localization_helper.h"

namespace tamsel {

using namespace profile;

namespace {

// Only switch entries carry the checked key; in an arrow entry it is absent, not false.
QVariantMap entry(const char *key, const QString &title, const char *icon, bool isSwitch = false, bool checked = false)
{
    QVariantMap map{{QStringLiteral("key"), QString::fromLatin1(key)},
                    {QStringLiteral("title"), title},
                    {QStringLiteral("icon"), QStringLiteral("qrc:/assets/icons/") + QString::fromLatin1(icon)},
                    {QStringLiteral("kind"), isSwitch ? QStringLiteral("switch") : QStringLiteral("arrow")},
                    {QStringLiteral("isSwitch"), isSwitch}};
    if (isSwitch)
        map.insert(QStringLiteral("checked"), checked);
    return map;
}

// The pages the arrow entries open.
QString pathOf(const QString &key)
{
    static const QHash<QString, QString> paths{
        {QStringLiteral("account"), QStringLiteral("/edit-profile")},
        {QStringLiteral("notifications"), QStringLiteral("/notifications-settings")},
        {QStringLiteral("counter"), QStringLiteral("/counter-settings")},
        {QStringLiteral("theme"), QStringLiteral("/app-colors")},
        {QStringLiteral("terms"), QStringLiteral("/terms-privacy")},
    };
    // A key without a page, such as "darkMode", gives an empty path, which activate ignores.
    return paths.value(key);
}

void push(const QString &path)
{
    // There may be no navigator, in which case the tap does nothing.
    if (RootNavigator *navigator = rootNavigator())
        navigator->push(path);
}

} // namespace

ProfilePageState::ProfilePageState(QObject *parent) : CubitPageState(parent)
{
    connect(LocalizationHelper::instance(), &LocalizationHelper::languageChanged, this, &ProfilePageState::changed);
}

void ProfilePageState::setLayoutSettings(std::shared_ptr<LayoutSettings> settings)
{
    m_layoutSettings = std::move(settings);
    // The switches show the layout's values.
    if (m_layoutSettings)
        m_layoutSettings->onChanged(this, [this] { emit changed(); });
}

void ProfilePageState::setCubit(ProfileCubit *cubit)
{
    if (!follow(cubit))
        return;
    emit cubitChanged();
    emit changed();
}

QVariantList ProfilePageState::entries() const
{
    // The switch positions come from the session, not from m_layoutSettings, so the list can be
    // built before the settings are handed over.
    const AppSession &s = session();
    QVariantList list;
    list << entry("account", tr("My Account"), "profile.svg");
    list << entry("notifications", tr("Notifications"), "notifitions_settingsca.svg");
    if (s.deviceSupportsBiometrics)
        list << entry("biometric", tr("Set biometric"), "biometric_icon.svg", true,
                      s.biometricLockEnabled);
    list << entry("darkMode", tr("Dark Mode"), "moon.svg", true, s.isDarkMode);
    list << entry("counter", tr("Counter Settings"), "couter_settings_icon.svg");
    list << entry("theme", tr("App Theme"), "themes_icon.svg");
    list << entry("terms", tr("Terms of Use"), "terms.svg");
    list << entry("logout", tr("Logout"), "drawer_log_out.svg");
    return list;
}

QVariantMap ProfilePageState::verification() const
{
    QString kind = QStringLiteral("none");
    QString text;
    // Null both without a cubit and before a profile is loaded; either way the kind stays "none".
    // The pointer refers to the cubit's own profile and is not kept beyond this call.
    const ProfileModel *profile = cubit() && cubit()->profile() ? &*cubit()->profile() : nullptr;
    if (profile && profile->gender == QStringLiteral("F")) {
        // Being verified is tested first, so a verified account with a request still pending shows
        // as verified.
        if (profile->isFemaleVerified) {
            kind = QStringLiteral("verified");
            text = tr("Your account is verified now");
        } else if (profile->hasPendingVerificationRequest) {
            kind = QStringLiteral("pending");
            text = tr("Request under review");
        } else {
            kind = QStringLiteral("unverified");
            text = tr("The account is not authenticated, trust to benefit more");
        }
    }
    // The view reads the flags; `kind` names the same thing for logs and checks.
    return {{QStringLiteral("kind"), kind},
            {QStringLiteral("text"), text},
            {QStringLiteral("verified"), kind == QLatin1String("verified")},
            {QStringLiteral("canRequest"), kind == QLatin1String("pending") || kind == QLatin1String("unverified")}};
}

void ProfilePageState::activate(const QString &key)
{
    // Logout has no page in pathOf, so it has to be handled before the lookup.
    if (key == QLatin1String("logout")) {
        runDetached(requestLogout(), "requestLogout");
        return;
    }
    const QString path = pathOf(key);
    if (!path.isEmpty())
        push(path);
}

void ProfilePageState::toggle(const QString &key, bool on)
{
    if (!m_layoutSettings)
        return;
    if (key == QLatin1String("biometric"))
        m_layoutSettings->requestBiometricStatus(on);
    else if (key == QLatin1String("darkMode"))
        m_layoutSettings->changeTheme(on);
    // Sent whether or not the setting took the new value, so the switch goes back to what the
    // session says.
    emit changed();
}

void ProfilePageState::openVerification()
{
    // A pending request also sets canRequest, but a tap on it opens nothing; only "unverified"
    // leads to the request page.
    if (verification().value(QStringLiteral("kind")) == QLatin1String("unverified"))
        push(QStringLiteral("/female-verification"));
}

QCoro::Task<void> ProfilePageState::requestLogout()
{
    // A second tap during the check is dropped, so one check cannot open two dialogs.
    if (m_checking || !m_networkInfo)
        co_return;
    m_checking = true;
    emit changed();
    // The page may be destroyed while the check runs. The guarded pointer tells so afterwards, and
    // the local shared pointer keeps the network service alive without the page.
    QPointer<ProfilePageState> self(this);
    const std::shared_ptr<NetworkInfo> networkInfo = m_networkInfo;
    const bool online = co_await networkInfo->checkConnectivity();
    if (!self)
        co_return;
    // Lowered before the outcome is known to the user, so logout can be tried again after the
    // offline toast.
    m_checking = false;
    emit changed();
    if (!online) {
        toast(tr("Check your internet connection"), ToastStates::error);
        co_return;
    }
    // Nothing is logged out yet; that happens in confirmLogout.
    emit logoutDialogRequested();
}

void ProfilePageState::confirmLogout()
{
    if (cubit())
        cubit()->startLogout();
}

void ProfilePageState::onState(const QString &name)
{
    if (name == QLatin1String(DeleteAccountSuccess::kName)) {
        if (RootNavigator *navigator = rootNavigator())
            navigator->pushAndRemoveUntil(QStringLiteral("/login"));
    }
    // Any state may come with a changed profile, so the verification entry is read again after
    // each one.
    emit changed();
}

} // namespace tamsel
