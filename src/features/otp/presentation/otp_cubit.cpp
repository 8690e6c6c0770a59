/*
 * Holds the address and the typed code, and runs the page's two calls: asking for a new code and
 * checking the one entered. Each call emits a loading state and then a success or error state with
 * a message, which OtpPageState shows. The start methods launch the coroutines without waiting for
 * them.
 */
#include "features/otp/presentation/otp_cubit.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"
#include "features/login/presentation/login_cubit.h"


namespace tamsel {

using namespace otp;

OtpCubit::OtpCubit(std::shared_ptr<OtpRepository> repository, std::shared_ptr<SecureStorageHelper> secure,
                   PushTokenFetcher pushToken)
    : Cubit(std::make_shared<OtpInitial>())
    , m_repository(std::move(repository))
    , m_pushToken(std::move(pushToken))
    , m_secure(std::move(secure))
{
}

void OtpCubit::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    emit emailChanged();
}

void OtpCubit::setCode(const QString &code)
{
    QString digits;
    for (const QChar c : code) {
        // Only the ASCII digits pass, which QChar::isDigit() would not ensure, as it accepts
        // digits of other scripts too. "12-34 567" becomes "123456": the separators go and the
        // seventh digit is dropped.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits.size() < kCodeLength)
            digits.append(c);
    }
    // The filtered text is compared, so adding a letter to "12" raises no signal.
    if (digits == m_code)
        return;
    m_code = digits;
    emit codeChanged();
}

QCoro::Task<void> OtpCubit::requestVerification()
{
    const auto op = begin();
    emitNew<RequestVerificationLoading>();
    const QJsonObject body{{QStringLiteral("email"), m_email}};
    const NetworkResult<RequestOtpResponse> result = co_await m_repository->requestVerification(body);
    if (result.isFailure()) {
        emitNew<RequestVerificationError>(NetworkExceptions::getErrorMessage(result.error()));
    } else if (result.data().success) {
        emitNew<RequestVerificationSuccess>(result.data().message);
    } else {
        // The server answered but refused; its own message is passed on.
        emitNew<RequestVerificationError>(result.data().message);
    }
}

QCoro::Task<void> OtpCubit::verifyOtp()
{
    // An empty result means that a check is already running, so a second tap sends nothing. op
    // lives until the coroutine ends and so spans both awaits.
    const auto op = begin(m_verifying, &OtpCubit::verifyingChanged);
    if (!op)
        co_return;
    emitNew<VerifyOtpLoading>();
    // The body is built after this await, so it carries the code and address as they stand once
    // the token has arrived.
    const QString fcm = co_await m_pushToken();
    const QJsonObject body{
        {QStringLiteral("code"), m_code},
        {QStringLiteral("email"), m_email},
        {QStringLiteral("FCM"), fcm},
    };
    const NetworkResult<LoginResponse> result = co_await m_repository->verifyOtp(body);
    // Failures go in as well: finishSignIn() decides both acceptance and message, which is why
    // there is no isFailure() test here.
    const SignInOutcome outcome = finishSignIn(result, *m_secure);
    if (outcome.accepted)
        emitNew<VerifyOtpSuccess>(outcome.message);
    else
        emitNew<VerifyOtpError>(outcome.message);
}

void OtpCubit::startRequestVerification()
{
    runDetached(requestVerification(), "requestVerification");
}

void OtpCubit::startVerifyOtp()
{
    runDetached(verifyOtp(), "verifyOtp");
}

} // namespace tamsel
