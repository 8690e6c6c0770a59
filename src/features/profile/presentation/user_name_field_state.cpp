/*
 * Drives a user-name field: typed text goes into the cubit's form, a delayed check follows, and
 * the cubit's states come back as busy, error or available. The text itself lives in the cubit;
 * only the check's result and the editing flag are kept here. The button works in two steps, first
 * opening the field and then sending the name.
 */
#include "features/profile/presentation/user_name_field_state.h"

#include "core/utilities/toast_service.h"
#include "features/profile/presentation/profile_cubit.h"
#include "l10n/localization_helper.h"

#include <QTimer>

namespace tamsel {

using namespace account;
using namespace profile;

namespace {

QVariantMap piece(const QString &text, bool highlighted)
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("highlighted"), highlighted}};
}

} // namespace

UserNameFieldState::UserNameFieldState(QObject *parent) : QObject(parent)
{
    connect(LocalizationHelper::instance(), &LocalizationHelper::languageChanged, this, &UserNameFieldState::changed);
}

UserNameFieldState::~UserNameFieldState()
{
    // Ends the debouncer together with the field; the delayed call also checks for itself that the
    // field still exists.
    m_debouncer.dispose();
}

void UserNameFieldState::setCubit(ProfileCubit *cubit)
{
    if (m_cubit == cubit)
        return;
    // The old cubit must be let go first, or its states would go on changing this field.
    QObject::disconnect(m_stateConnection);
    QObject::disconnect(m_formConnection);
    m_cubit = cubit;
    if (m_cubit) {
        m_stateConnection = connect(m_cubit, &Cubit::stateChanged, this,
                                    [this](const QString &, const QString &current) { onState(current); });
        m_formConnection = connect(m_cubit, &ProfileCubit::formChanged, this, &UserNameFieldState::changed);
    }
    emit cubitChanged();
    emit changed();
}

void UserNameFieldState::setMessageInStatus(bool on)
{
    if (m_messageInStatus == on)
        return;
    m_messageInStatus = on;
    emit changed();
}

QString UserNameFieldState::text() const
{
    return m_cubit ? m_cubit->userName() : QString();
}

void UserNameFieldState::onState(const QString &name)
{
    if (name == QLatin1String(VerifyUserNameLoading::kName)) {
        m_busy = true;
        m_error.clear();
    } else if (name == QLatin1String(VerifyUserNameSuccess::kName)) {
        m_busy = false;
        m_error.clear();
    } else if (name == QLatin1String(VerifyUserNameError::kName)) {
        m_busy = false;
        // The message belongs to the cubit's current state, so it is copied here before another
        // state replaces it.
        m_error = m_cubit->stateData().value(QStringLiteral("message")).toString();
    } else if (name == QLatin1String(UpdateProfileSuccess::kName)) {
        m_editing = false;
    } else {
        // Other states do not concern the field and cause no redraw.
        return;
    }
    emit changed();
}

QString UserNameFieldState::statusKind() const
{
    // Busy comes first, so a running check hides the result of the one before.
    if (m_busy)
        return QStringLiteral("busy");
    // Without messageInStatus the status stays blank on an error, and the message is available
    // through validationError.
    if (!m_error.isEmpty())
        return m_messageInStatus ? QStringLiteral("error") : QString();
    if (!text().isEmpty())
        return QStringLiteral("available");
    return {};
}

QString UserNameFieldState::statusText() const
{
    const QString kind = statusKind();
    if (kind == QLatin1String("busy"))
        return tr("Verifying Username...");
    if (kind == QLatin1String("error"))
        return m_error;
    if (kind == QLatin1String("available"))
        return text() + QLatin1Char(' ') + tr("Available");
    return {};
}

QString UserNameFieldState::validationError() const
{
    if (text().isEmpty())
        return tr("Please enter the user name");
    return m_error;
}

bool UserNameFieldState::valid() const
{
    // A name is not valid while its check runs, even if the one before it passed.
    return !text().isEmpty() && m_error.isEmpty() && !m_busy;
}

QVariantList UserNameFieldState::rulePieces() const
{
    return {piece(tr("You can use "), false),
            piece(tr("English letters and numbers"), true),
            piece(tr(" as well as underscores. The minimum length is "), false),
            piece(tr("5 characters"), true),
            piece(QStringLiteral("."), false)};
}

void UserNameFieldState::textEdited(const QString &typed)
{
    if (!m_cubit)
        return;
    m_cubit->setUserName(typed);
    // A short text is still kept in the form but starts no check.
    if (typed.size() < kMinLength)
        return;
    // The delayed call can come after the field is gone or has lost its cubit, so both are tested
    // when it runs.
    QPointer<UserNameFieldState> self(this);
    m_debouncer.run([self] {
        if (self && self->m_cubit)
            self->m_cubit->startVerifyUserName();
    });
}

void UserNameFieldState::setToastService(std::shared_ptr<ToastService> toasts)
{
    m_toasts = std::move(toasts);
}

void UserNameFieldState::toast(const QString &message, ToastStates state) const
{
    if (m_toasts)
        m_toasts->show(message, state);
}

void UserNameFieldState::pressButton()
{
    const QString name = text();
    if (name.isEmpty()) {
        toast(tr("Please enter the user name"), ToastStates::error);
        return;
    }
    if (name.size() < kMinLength) {
        toast(tr("User name must be at least 5 characters long"),
              ToastStates::error);
        return;
    }
    // While an error stands, the button neither opens the field nor sends the name.
    if (!m_error.isEmpty())
        return;
    // The first press only opens the field; the name is sent by a press made while editing is on.
    // UpdateProfileSuccess turns editing off again.
    if (!m_editing) {
        m_editing = true;
        emit changed();
        // Focus is asked for after a delay, once the view has heard of the editing change. With
        // this object as the context, the timer does not fire after it is destroyed.
        QTimer::singleShot(kFocusDelayMs, this, &UserNameFieldState::focusRequested);
        return;
    }
    if (m_cubit)
        m_cubit->startUpdateUsername();
}

} // namespace tamsel
