#include "support/test_doubles.h"
#include "support/view_test_session.h"

#include "core/di/service_locator.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/platform/social_sign_in/social_sign_in.h"
#include "core/utilities/toast_service.h"

#include <QQmlEngine>

#include <stdexcept>

namespace tamsel::test {

namespace {

std::shared_ptr<FakeGoogleSignIn> googleDouble()
{
    return std::dynamic_pointer_cast<FakeGoogleSignIn>(getIt().get<GoogleSignIn>());
}

} // namespace

void ViewTestSession::setGoogleAccount(const QString &id, const QString &email)
{
    std::optional<SocialAccount> account;
    if (!id.isEmpty())
        account = SocialAccount{id, email, std::nullopt, std::nullopt, QStringLiteral("id-token")};
    googleDouble()->account = account;
}

void ViewTestSession::setPreference(const QString &key, const QString &value)
{
    if (value.isEmpty())
        SharedPrefHelper::removeValue(key);
    else
        SharedPrefHelper::setString(key, value);
}

int ViewTestSession::googleSignInCount() const
{
    return googleDouble()->signInCount;
}

void ViewTestSession::storeLanguage(const QString &code)
{
    SecureStorageHelper::saveData(QLatin1String(SecureStorageKeys::locale), code);
}

QStringList ViewTestSession::toasts() const
{
    QStringList texts;
    for (const Toast &toast : getIt().get<ToastService>()->pending())
        texts.append(toast.message);
    return texts;
}

void ViewTestSession::clearToasts()
{
    auto service = getIt().get<ToastService>();
    while (service->takeNext()) {
    }
}

void ViewTestSession::signOut()
{
    session().sessionToken.clear();
    try {
        SecureStorageHelper::removeData(QStringLiteral("token"));
    } catch (const std::logic_error &) {
        // The store was never opened in this run: nothing was written to it.
    }
}

void ViewTestSession::registerQmlType(ViewTestSession *session)
{
    qmlRegisterSingletonInstance("TamselTest", 1, 0, "ViewTestSession", session);
}

} // namespace tamsel::test
