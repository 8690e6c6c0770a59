/*
 * Holds the body of one announcement while it is edited, then checks and sends it. Setters write
 * into m_body and emit formChanged, some followed by a state of their own; the choice setters drop
 * a value outside their range without a signal. initialize() starts from a fresh body or a loaded
 * announcement, and m_loaded later decides whether save() updates or creates. After a successful
 * save the lists are told through AnnouncementsChanged and the view through saved().
 */
#include "features/announcements/presentation/create_notification_cubit.h"

#include "core/network/network_exceptions.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/utilities/countries.h"
#include "core/utilities/toast_service.h"
#include "core/widget/form_kit.h"
#include "core/widget/widget_kit.h"
#include "features/announcements/data/repo/admin_notifications_repo.h"


namespace tamsel {

using namespace announcements;

namespace {

// The value is a QVariant because some dropdowns carry numbers (gender, frequency) and others text
// (target users, country codes).
QVariantMap choice(const QString &label, const QVariant &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

// Pads month and day, so 2 March 2025 becomes "2025-03-02". An invalid date becomes an empty
// string, which the callers store as it is.
QString dayText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// A dropdown's value as a whole number in [low, high].
std::optional<int> choiceValue(const QVariant &value, int low, int high)
{
    // Without the flag, text that is no number would convert to 0, which several dropdowns accept
    // as a real choice. With the range 0 to 3, 2 is returned while 4 and "abc" give nullopt.
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < low || n > high)
        return std::nullopt;
    return n;
}

} // namespace

// The body is filled from the current time at once, so the getters have values to show before
// initialize() is called.
CreateNotificationCubit::CreateNotificationCubit(std::shared_ptr<AdminNotificationsRepo> repository,
                                                 std::shared_ptr<ToastService> toasts,
                                                 std::shared_ptr<AnnouncementsChanged> changed)
    : Cubit(std::make_shared<const CreateNotificationInitial>())
    , m_repository(std::move(repository))
    , m_changed(std::move(changed))
    , m_body(CreateNotificationModel::createNew(clockNow()))
    , m_toasts(std::move(toasts))
{
}

CreateNotificationCubit::~CreateNotificationCubit() = default;

QCoro::Task<void> CreateNotificationCubit::initializeCreateModel(std::optional<int> id)
{
    const auto op = begin();
    if (id) {
        QCoro::Task<void> loading = getSingleNotification(*id);
        co_await std::move(loading);
        co_return;
    }
    // The loaded announcement has to go together with its body; if it stayed, the next save would
    // update that old announcement with the new text.
    m_loaded.reset();
    m_body = CreateNotificationModel::createNew(clockNow());
    changed();
}

QCoro::Task<void> CreateNotificationCubit::getSingleNotification(int id)
{
    // Failed is handed over here because the two early returns below set no status themselves.
    // Only the path that reaches the end sets Loaded.
    const auto op = beginLoad(m_status, &CreateNotificationCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetSingleNotificationLoading>();
    const auto result = co_await m_repository->getSingleNotification(id);
    if (result.isFailure()) {
        m_errorMessage = NetworkExceptions::getErrorMessage(result.error());
        emitNew<GetSingleNotificationError>(m_errorMessage);
        co_return;
    }
    const SingleNotificationResponse &response = result.data();
    if (!response.success || !response.data) {
        m_errorMessage = response.message;
        emitNew<GetSingleNotificationError>(m_errorMessage);
        co_return;
    }
    // The answer is kept twice: m_loaded keeps the announcement with its id for the update, and
    // m_body is the version the form edits. The form is announced before the status turns to
    // Loaded, so the view finds the new values when it does.
    m_loaded = *response.data;
    m_body = CreateNotificationModel::fromNotificationModel(*response.data);
    changed();
    setStatus(m_status, LoadStatus::Loaded, &CreateNotificationCubit::statusChanged);
    emitNew<GetSingleNotificationSuccess>();
}

// Checks all the fields before answering, so the view can show every error at once rather than one
// for each attempt.
bool CreateNotificationCubit::validate()
{
    // Cleared first because the block below is skipped when there is no action button, and errors
    // from an earlier save would otherwise stay.
    m_buttonTextError.clear();
    m_buttonUrlError.clear();
    // The address is required only when the target is "one". For any other target its error is
    // emptied, whatever the field holds.
    m_emailError = m_body.selectedUsers == QStringLiteral("one") ? WidgetKit::requiredFieldError(email(), false) : QString();
    if (m_body.actionButton) {
        m_buttonTextError = FormKit::requiredError(buttonText());
        m_buttonUrlError = FormKit::linkError(buttonUrl());
    }
    emit errorsChanged();
    return m_emailError.isEmpty() && m_buttonTextError.isEmpty() && m_buttonUrlError.isEmpty();
}

QCoro::Task<bool> CreateNotificationCubit::save()
{
    // Taken before the form is checked, so a second submit during a save neither validates again
    // nor sends twice.
    const auto op = begin(m_saving, &CreateNotificationCubit::savingChanged);
    if (!op)
        co_return false; // already saving
    if (!validate())
        co_return false;
    emitNew<CreateNotificationLoading>();
    // The choice depends on m_loaded alone: with a loaded announcement of id 7 the body goes out
    // as an update of 7, otherwise as a new announcement.
    QCoro::Task<NetworkResult<GeneralResponseModel>> call =
        m_loaded ? m_repository->updateNotification(m_body, m_loaded->id) : m_repository->createNotification(m_body);
    const NetworkResult<GeneralResponseModel> result = co_await std::move(call);
    const QString message =
        result.isFailure() ? NetworkExceptions::getErrorMessage(result.error()) : result.data().message;
    if (result.isFailure() || !result.data().status) {
        // The form stays as it was.
        emitNew<CreateNotificationError>(message);
        if (!isClosed())
            m_toasts->show(message, ToastStates::error);
        // True although the save failed: the result says that the form passed and a request was
        // made, not that the server accepted it.
        co_return true;
    }
    // Stands outside the isClosed() check, so the lists hear of the save even if the composer was
    // closed while the request ran. The pointer may be null, as the constructor's default leaves
    // it.
    if (m_changed)
        emit m_changed->saved();
    emitNew<CreateNotificationSuccess>(message);
    if (!isClosed()) {
        m_toasts->show(message, ToastStates::success);
        emit saved();
    }
    co_return true;
}

// The view passes a plain int, so a negative number stands for no id: -1 starts a new
// announcement, while 0 is loaded like any other id.
void CreateNotificationCubit::initialize(int id)
{
    runDetached(initializeCreateModel(id >= 0 ? std::optional<int>(id) : std::nullopt), "announcement composer");
}

// The result of save() is dropped; the view follows the outcome through saving, the field errors,
// the toast and saved().
void CreateNotificationCubit::submit()
{
    runDetached(save(), "announcement save");
}

// One signal covers all the form's properties, so each change makes every binding on them read
// again. A setter that skips this call leaves the view with old values.
void CreateNotificationCubit::changed()
{
    emit formChanged();
}

void CreateNotificationCubit::addNewActionButton()
{
    // Puts a default button in place of whatever was there, so calling this while a button exists
    // discards its text and link.
    m_body.actionButton = NotificationActionButtonModel{};
    changed();
    emitNew<announcements::ChangeActionButtonStatus>();
}

void CreateNotificationCubit::removeActionButton()
{
    m_body.actionButton.reset();
    // The checks run only on a save, so without this the errors of the removed button would stay
    // until the next one.
    m_buttonTextError.clear();
    m_buttonUrlError.clear();
    emit errorsChanged();
    changed();
    emitNew<announcements::ChangeActionButtonStatus>();
}

void CreateNotificationCubit::addCountry(const QString &code)
{
    // Brought to one form before the duplicate check: " us " is stored as "US", a later "us" is
    // ignored as already present, and "USA" is refused for its length.
    const QString c = code.trimmed().toUpper();
    if (c.size() != 2 || m_body.countries.contains(c))
        return;
    m_body.countries << c;
    changed();
    emitNew<announcements::ChangeCountries>();
}

void CreateNotificationCubit::removeCountry(const QString &code)
{
    // The code is compared as given, so it must be in the stored upper-case form. Nothing is
    // emitted when no entry matched.
    if (m_body.countries.removeAll(code) == 0)
        return;
    changed();
    emitNew<announcements::ChangeCountries>();
}

void CreateNotificationCubit::changeSendAt(int hour, int minute)
{
    // QTime decides the limits: 23:59 is stored, while 24:00 and 9:60 are invalid and leave the
    // earlier time in place.
    const QTime time(hour, minute);
    if (!time.isValid())
        return;
    m_body.sendAtTime = time;
    changed();
    emitNew<announcements::ChangeSendAt>();
}

void CreateNotificationCubit::changeRepeatingDate(const QDate &date)
{
    m_body.sendAtDate = dayText(date);
    changed();
    emitNew<announcements::ChangeRepeatingDate>();
}

void CreateNotificationCubit::changeStartDate(const QDate &date)
{
    m_body.startAt = dayText(date);
    changed();
    emitNew<announcements::ChangeStartDate>();
}

void CreateNotificationCubit::changeEndDate(const QDate &date)
{
    m_body.endAt = dayText(date);
    changed();
    emitNew<announcements::ChangeEndDate>();
}

void CreateNotificationCubit::changeUsersCreatedAfter(const QDate &date)
{
    m_body.usersCreatedAfter = dayText(date);
    changed();
    // Both ends of the creation range emit the same state, so a listener reads the body to see
    // which date changed. The activation range works the same way.
    emitNew<announcements::ChangeUsersCreationDate>();
}

void CreateNotificationCubit::changeUsersCreatedBefore(const QDate &date)
{
    m_body.usersCreatedBefore = dayText(date);
    changed();
    emitNew<announcements::ChangeUsersCreationDate>();
}

void CreateNotificationCubit::changeUsersActivationAfter(const QDate &date)
{
    m_body.usersActiveAfter = dayText(date);
    changed();
    emitNew<announcements::ChangeUsersActivationsDate>();
}

void CreateNotificationCubit::changeUsersActivationBefore(const QDate &date)
{
    m_body.usersActiveBefore = dayText(date);
    changed();
    emitNew<announcements::ChangeUsersActivationsDate>();
}

void CreateNotificationCubit::setTitle(const QString &value)
{
    m_body.title = value;
    changed();
}

void CreateNotificationCubit::setContent(const QString &value)
{
    m_body.content = value;
    changed();
}

void CreateNotificationCubit::setGender(const QVariant &value)
{
    // The range is checked before the cast to the enum. A further gender needs this upper bound
    // raised as well as an entry in genderChoices().
    if (const auto n = choiceValue(value, 0, 3)) {
        m_body.gender = NotificationsGender(*n);
        changed();
    }
}

void CreateNotificationCubit::setNotifyVia(const QVariant &value)
{
    if (const auto n = choiceValue(value, 0, 2)) {
        m_body.notifyVia = NotifyTypes(*n);
        changed();
    }
}

void CreateNotificationCubit::setTargetUsers(const QString &value)
{
    // Other texts are ignored because validate() compares with exactly "one" to decide whether an
    // email is required.
    if (value != QStringLiteral("all") && value != QStringLiteral("one"))
        return;
    m_body.selectedUsers = value;
    changed();
    emitNew<announcements::ChangeTargetUsers>();
}

void CreateNotificationCubit::setEmail(const QString &value)
{
    m_body.email = value;
    changed();
}

void CreateNotificationCubit::setScheduled(bool value)
{
    // Sending now keeps the schedule's values; the body sends them as null.
    m_body.isScheduled = value ? 1 : 0;
    changed();
    emitNew<announcements::ChangeScheduling>();
}

void CreateNotificationCubit::setFrequency(const QVariant &value)
{
    if (const auto n = choiceValue(value, 0, 3)) {
        m_body.frequency = NotificationFrequency(*n);
        changed();
        emitNew<announcements::ChangeFrequency>();
    }
}

void CreateNotificationCubit::setWeekDay(const QVariant &value)
{
    if (const auto n = choiceValue(value, 0, 6)) {
        m_body.weekDay = *n;
        changed();
    }
}

void CreateNotificationCubit::setMonthDay(const QVariant &value)
{
    // 28 is the last day that every month has; a 30th would not exist in February.
    // monthDayChoices() offers the same range.
    if (const auto n = choiceValue(value, 1, 28)) {
        m_body.day = *n;
        changed();
    }
}

QString CreateNotificationCubit::buttonText() const
{
    return m_body.actionButton ? m_body.actionButton->text.value_or(QString()) : QString();
}

void CreateNotificationCubit::setButtonText(const QString &value)
{
    // Typing does not create a button: addNewActionButton() has to come first, otherwise the text
    // is dropped.
    if (!m_body.actionButton)
        return;
    m_body.actionButton->text = value;
    changed();
}

QString CreateNotificationCubit::buttonUrl() const
{
    return m_body.actionButton ? m_body.actionButton->url.value_or(QString()) : QString();
}

void CreateNotificationCubit::setButtonUrl(const QString &value)
{
    if (!m_body.actionButton)
        return;
    m_body.actionButton->url = value;
    changed();
}

QVariantList CreateNotificationCubit::genderChoices()
{
    return {choice(tr("All"), int(NotificationsGender::all)),
            choice(tr("Males"), int(NotificationsGender::males)),
            choice(tr("Females"), int(NotificationsGender::females)),
            choice(tr("Verified Females"), int(NotificationsGender::approvedFemales))};
}

QVariantList CreateNotificationCubit::kindChoices()
{
    // These numbers must stay within the 0 to 2 that setNotifyVia() accepts; a choice beyond that
    // would be shown but ignored when picked.
    return {choice(tr("Inner"), int(NotifyTypes::db)), choice(tr("Outer"), int(NotifyTypes::fcm)),
            choice(tr("Inner and outer"), int(NotifyTypes::dbAndFcm))};
}

QVariantList CreateNotificationCubit::targetChoices()
{
    return {choice(tr("All"), QStringLiteral("all")),
            choice(tr("One user"), QStringLiteral("one"))};
}

QVariantList CreateNotificationCubit::frequencyChoices()
{
    return {choice(tr("Once"), int(NotificationFrequency::once)),
            choice(tr("Daily"), int(NotificationFrequency::daily)),
            choice(tr("Weekly"), int(NotificationFrequency::weekly)),
            choice(tr("Monthly"), int(NotificationFrequency::monthly))};
}

QVariantList CreateNotificationCubit::weekDayChoices()
{
    const std::pair<Qt::DayOfWeek, QString> days[] = {
        {Qt::Saturday, tr("Saturday")},   {Qt::Sunday, tr("Sunday")},     {Qt::Monday, tr("Monday")},
        {Qt::Tuesday, tr("Tuesday")},     {Qt::Wednesday, tr("Wednesday")}, {Qt::Thursday, tr("Thursday")},
        {Qt::Friday, tr("Friday")}};
    QVariantList list;
    // Qt counts Monday as 1 and Sunday as 7, while the wire has Sunday as 0. Passing Qt's number
    // on would make setWeekDay() refuse Sunday, since it takes 0 to 6.
    for (const auto &[day, name] : days)
        list << choice(name, weekdayToWire(day));
    return list;
}

QVariantList CreateNotificationCubit::monthDayChoices()
{
    QVariantList list;
    for (int day = 1; day <= 28; ++day)
        list << choice(QString::number(day), day);
    return list;
}

QString CreateNotificationCubit::countryName(const QString &code)
{
    // A code that the table does not know is shown as the code itself, so an entry in the list
    // never appears blank for that reason.
    return CountryList::nameOf(code, session().isEnglish()).value_or(code);
}

QVariantList CreateNotificationCubit::countryChoices()
{
    QVariantList list;
    // The names are fixed in the language of this call; after a language switch the view has to
    // ask again.
    for (const CountryModel &country : CountryList::pickable(QString(), session().isEnglish()))
        list << choice(country.localizedName(session().isEnglish()), country.countryCode);
    return list;
}

// Leads to the four separate setters by exact name, including case. Any other name does nothing.
void CreateNotificationCubit::changeUserDate(const QString &filter, const QDate &date)
{
    if (filter == QLatin1String("usersCreatedAfter"))
        changeUsersCreatedAfter(date);
    else if (filter == QLatin1String("usersCreatedBefore"))
        changeUsersCreatedBefore(date);
    else if (filter == QLatin1String("usersActiveAfter"))
        changeUsersActivationAfter(date);
    else if (filter == QLatin1String("usersActiveBefore"))
        changeUsersActivationBefore(date);
}

} // namespace tamsel
