/*
 * Offers QML the announcement composer as properties over a single request body. The form's
 * properties read from that body and share one change signal, while loading, saving and the field
 * errors have signals of their own. The view begins with initialize() and ends with submit(),
 * which start the awaitable tasks without waiting for them. Composer and lists are linked only by
 * a shared AnnouncementsChanged object, so neither needs to know the other.
 */
#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "features/announcements/data/models/announcement_models.h"

#include <QCoroTask>
#include <QDate>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tamsel {

// Held here only through shared_ptr, for which a declaration is enough; the full headers are
// included where the methods are defined.
class ToastService;
class AdminNotificationsRepo;

namespace announcements {
// A message state is emitted with a text, a simple one with nothing. The Change states therefore
// tell only what kind of field changed, and a listener reads the new value from the cubit.
TAMSEL_SIMPLE_STATE(CreateNotificationInitial)
TAMSEL_SIMPLE_STATE(GetSingleNotificationLoading)
TAMSEL_SIMPLE_STATE(GetSingleNotificationSuccess)
TAMSEL_MESSAGE_STATE(GetSingleNotificationError)
TAMSEL_SIMPLE_STATE(CreateNotificationLoading)
TAMSEL_MESSAGE_STATE(CreateNotificationSuccess)
TAMSEL_MESSAGE_STATE(CreateNotificationError)
TAMSEL_SIMPLE_STATE(ChangeActionButtonStatus)
TAMSEL_SIMPLE_STATE(ChangeCountries)
TAMSEL_SIMPLE_STATE(ChangeScheduling)
TAMSEL_SIMPLE_STATE(ChangeFrequency)
TAMSEL_SIMPLE_STATE(ChangeSendAt)
TAMSEL_SIMPLE_STATE(ChangeRepeatingDate)
TAMSEL_SIMPLE_STATE(ChangeStartDate)
TAMSEL_SIMPLE_STATE(ChangeEndDate)
TAMSEL_SIMPLE_STATE(ChangeTargetUsers)
TAMSEL_SIMPLE_STATE(ChangeUsersCreationDate)
TAMSEL_SIMPLE_STATE(ChangeUsersActivationsDate)
} // namespace announcements

// Tells the announcements lists that the composer saved one, so that they load again.
class AnnouncementsChanged : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    // Carries no id, so a listener cannot tell which announcement was saved or whether it was new.
    // CreateNotificationCubit::save() emits it after the server accepted the body.
    void saved();
};

// The announcement composer: a new announcement, or one loaded to be changed, with its
// audience, delivery, schedule and action button. The view's fields write straight into the
// body; the save checks the action button and sends the body.
class CreateNotificationCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY formChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY formChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY formChanged)
    Q_PROPERTY(QVariant gender READ gender WRITE setGender NOTIFY formChanged)
    Q_PROPERTY(QVariant notifyVia READ notifyVia WRITE setNotifyVia NOTIFY formChanged)
    Q_PROPERTY(QString targetUsers READ targetUsers WRITE setTargetUsers NOTIFY formChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY formChanged)
    Q_PROPERTY(QStringList countries READ countries NOTIFY formChanged)
    Q_PROPERTY(QString usersCreatedAfter READ usersCreatedAfter NOTIFY formChanged)
    Q_PROPERTY(QString usersCreatedBefore READ usersCreatedBefore NOTIFY formChanged)
    Q_PROPERTY(QString usersActiveAfter READ usersActiveAfter NOTIFY formChanged)
    Q_PROPERTY(QString usersActiveBefore READ usersActiveBefore NOTIFY formChanged)
    // -1 when the announcement carries no count.
    Q_PROPERTY(int targetUsersCount READ targetUsersCount NOTIFY formChanged)
    Q_PROPERTY(bool scheduled READ scheduled WRITE setScheduled NOTIFY formChanged)
    Q_PROPERTY(QVariant frequency READ frequency WRITE setFrequency NOTIFY formChanged)
    Q_PROPERTY(bool weekly READ weekly NOTIFY formChanged)
    Q_PROPERTY(bool monthly READ monthly NOTIFY formChanged)
    Q_PROPERTY(bool once READ once NOTIFY formChanged)
    Q_PROPERTY(int hour READ hour NOTIFY formChanged)
    Q_PROPERTY(int minute READ minute NOTIFY formChanged)
    Q_PROPERTY(QVariant weekDay READ weekDay WRITE setWeekDay NOTIFY formChanged)
    Q_PROPERTY(QVariant monthDay READ monthDay WRITE setMonthDay NOTIFY formChanged)
    Q_PROPERTY(QString sendAtDate READ sendAtDate NOTIFY formChanged)
    Q_PROPERTY(QString startAt READ startAt NOTIFY formChanged)
    Q_PROPERTY(QString endAt READ endAt NOTIFY formChanged)
    Q_PROPERTY(bool hasActionButton READ hasActionButton NOTIFY formChanged)
    Q_PROPERTY(QString buttonText READ buttonText WRITE setButtonText NOTIFY formChanged)
    Q_PROPERTY(QString buttonUrl READ buttonUrl WRITE setButtonUrl NOTIFY formChanged)
    // The checks of the last save ("" when the field is fine).
    Q_PROPERTY(QString emailError READ emailError NOTIFY errorsChanged)
    Q_PROPERTY(QString buttonTextError READ buttonTextError NOTIFY errorsChanged)
    Q_PROPERTY(QString buttonUrlError READ buttonUrlError NOTIFY errorsChanged)

public:
    // The last argument may be left out; a save then works as usual but tells no list.
    explicit CreateNotificationCubit(std::shared_ptr<AdminNotificationsRepo> repository,
                                     std::shared_ptr<ToastService> toasts,
                                     std::shared_ptr<AnnouncementsChanged> changed = {});
    ~CreateNotificationCubit() override;

    // With an id (>= 0) that announcement is loaded; without, a new one starts.
    QCoro::Task<void> initializeCreateModel(std::optional<int> id);
    // The form is replaced only when the answer is good. After a failed load m_body and m_loaded
    // are still what they were before.
    QCoro::Task<void> getSingleNotification(int id);
    // Checks the form and sends it (update when an announcement was loaded); false when the
    // form was refused, nothing sent.
    QCoro::Task<bool> save();

    // A negative id starts a new announcement.
    Q_INVOKABLE void initialize(int id);
    Q_INVOKABLE void submit();
    // Must come before setButtonText() and setButtonUrl(), which do nothing without a button.
    Q_INVOKABLE void addNewActionButton();
    Q_INVOKABLE void removeActionButton();
    Q_INVOKABLE void addCountry(const QString &code);
    Q_INVOKABLE void removeCountry(const QString &code);
    // Takes both parts together so that the stored time is replaced as a whole; an invalid pair
    // changes nothing.
    Q_INVOKABLE void changeSendAt(int hour, int minute);
    Q_INVOKABLE void changeRepeatingDate(const QDate &date);
    Q_INVOKABLE void changeStartDate(const QDate &date);
    Q_INVOKABLE void changeEndDate(const QDate &date);
    Q_INVOKABLE void changeUsersCreatedAfter(const QDate &date);
    Q_INVOKABLE void changeUsersCreatedBefore(const QDate &date);
    Q_INVOKABLE void changeUsersActivationAfter(const QDate &date);
    Q_INVOKABLE void changeUsersActivationBefore(const QDate &date);

    // The dropdowns' choices as {label, value} maps, in the current language.
    Q_INVOKABLE static QVariantList genderChoices();
    Q_INVOKABLE static QVariantList kindChoices();
    Q_INVOKABLE static QVariantList targetChoices();
    Q_INVOKABLE static QVariantList frequencyChoices();
    // Saturday first; each value is the wire's week day (0 = Sunday).
    Q_INVOKABLE static QVariantList weekDayChoices();
    // 1 to 28.
    Q_INVOKABLE static QVariantList monthDayChoices();
    // A country's name in the current language.
    Q_INVOKABLE static QString countryName(const QString &code);
    // Every country a picker offers as {label: its name, value: its ISO code}, by name, from
    // the one country table.
    Q_INVOKABLE static QVariantList countryChoices();
    // One of the four user-date filters by its property name (usersCreatedAfter, ...).
    Q_INVOKABLE void changeUserDate(const QString &filter, const QDate &date);

    const CreateNotificationModel &body() const { return m_body; }
    // Writing through this reference passes by the setters' range checks and emits no formChanged,
    // so bindings do not notice the change.
    CreateNotificationModel &mutableBody() { return m_body; }
    // The announcement as the server returned it; edits go to m_body and do not show here.
    const std::optional<AdminNotificationModel> &loaded() const { return m_loaded; }

    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }
    bool saving() const { return m_saving; }
    // Turns true when the announcement has arrived, not when its load begins, because m_loaded is
    // set from the answer.
    bool editing() const { return m_loaded.has_value(); }
    // An unset title and an empty one both read as "". The setter stores whatever it is given, so
    // clearing the field leaves an empty text rather than an unset one.
    QString title() const { return m_body.title.value_or(QString()); }
    void setTitle(const QString &value);
    QString content() const { return m_body.content.value_or(QString()); }
    void setContent(const QString &value);
    // Given as an int so that it can be matched with the values of genderChoices().
    QVariant gender() const { return int(m_body.gender); }
    void setGender(const QVariant &value);
    // Without a choice this is an invalid QVariant, which QML sees as undefined, and not 0, which
    // is a value the setter accepts.
    QVariant notifyVia() const { return m_body.notifyVia ? QVariant(int(*m_body.notifyVia)) : QVariant(); }
    void setNotifyVia(const QVariant &value);
    QString targetUsers() const { return m_body.selectedUsers.value_or(QString()); }
    void setTargetUsers(const QString &value);
    QString email() const { return m_body.email.value_or(QString()); }
    void setEmail(const QString &value);
    QStringList countries() const { return m_body.countries; }
    QString usersCreatedAfter() const { return m_body.usersCreatedAfter.value_or(QString()); }
    QString usersCreatedBefore() const { return m_body.usersCreatedBefore.value_or(QString()); }
    QString usersActiveAfter() const { return m_body.usersActiveAfter.value_or(QString()); }
    QString usersActiveBefore() const { return m_body.usersActiveBefore.value_or(QString()); }
    int targetUsersCount() const { return m_body.targetUsersCount.value_or(-1); }
    // Only 1 counts as scheduled; setScheduled() writes 1 or 0.
    bool scheduled() const { return m_body.isScheduled == 1; }
    void setScheduled(bool value);
    QVariant frequency() const { return int(m_body.frequency); }
    void setFrequency(const QVariant &value);
    // At most one of weekly, monthly and once is true. For a daily announcement all three are
    // false, so the view must not take "not weekly, not monthly" to mean once.
    bool weekly() const { return m_body.frequency == NotificationFrequency::weekly; }
    bool monthly() const { return m_body.frequency == NotificationFrequency::monthly; }
    bool once() const { return m_body.frequency == NotificationFrequency::once; }
    int hour() const { return m_body.sendAtTime.hour(); }
    int minute() const { return m_body.sendAtTime.minute(); }
    QVariant weekDay() const { return m_body.weekDay; }
    void setWeekDay(const QVariant &value);
    // The property is called monthDay, but the body's field is day; weekDay is a separate field,
    // so switching the frequency does not overwrite either.
    QVariant monthDay() const { return m_body.day; }
    void setMonthDay(const QVariant &value);
    // Text in the form yyyy-MM-dd once changeRepeatingDate() has set it, not a QDate.
    QString sendAtDate() const { return m_body.sendAtDate; }
    QString startAt() const { return m_body.startAt.value_or(QString()); }
    QString endAt() const { return m_body.endAt.value_or(QString()); }
    bool hasActionButton() const { return m_body.actionButton.has_value(); }
    QString buttonText() const;
    void setButtonText(const QString &value);
    QString buttonUrl() const;
    void setButtonUrl(const QString &value);
    // Typing in a field does not clear its error. The errors change when a save validates the
    // form, and the two button errors also when the button is removed.
    QString emailError() const { return m_emailError; }
    QString buttonTextError() const { return m_buttonTextError; }
    QString buttonUrlError() const { return m_buttonUrlError; }

signals:
    // Serves errorMessage as well as status, so the text has no signal of its own.
    void statusChanged();
    void savingChanged();
    void formChanged();
    void errorsChanged();
    // The announcement was saved: the composer closes.
    void saved();

private:
    // Stores the errors and emits errorsChanged besides returning the verdict, which is why it is
    // not const.
    bool validate();
    void changed();

    std::shared_ptr<AdminNotificationsRepo> m_repository;
    // May be null; save() checks it before emitting.
    std::shared_ptr<AnnouncementsChanged> m_changed;
    CreateNotificationModel m_body;
    // Set only by a successful load and emptied when a new announcement starts. Its presence is
    // what makes save() update instead of create.
    std::optional<AdminNotificationModel> m_loaded;
    // Loaded from the start, because a new announcement needs no request before its form can be
    // shown.
    LoadStatus m_status = LoadStatus::Loaded;
    // Text of the last failed load. A later success does not empty it, so it has a meaning only
    // while the status is Failed.
    QString m_errorMessage;
    // Shown to the view as saving and also the guard that makes save() refuse a second run.
    bool m_saving = false;
    QString m_emailError;
    QString m_buttonTextError;
    QString m_buttonUrlError;
    std::shared_ptr<ToastService> m_toasts;
};

} // namespace tamsel
