#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_list_model.h"
#include "features/advertisements/data/models/advertisement_models.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class ToastService;
class AdminAdvertisementsRepo;

namespace advertisements {
TAMSEL_SIMPLE_STATE(AdminAdvertisementsInitial)
TAMSEL_SIMPLE_STATE(GetAdvertisementsLoading)
TAMSEL_SIMPLE_STATE(GetAdvertisementsSuccess)
TAMSEL_MESSAGE_STATE(GetAdvertisementsError)
TAMSEL_SIMPLE_STATE(CreateAdvertisementInitial)
TAMSEL_SIMPLE_STATE(CreateAdvertisementLoading)
TAMSEL_MESSAGE_STATE(CreateAdvertisementSuccess)
TAMSEL_MESSAGE_STATE(CreateAdvertisementError)
TAMSEL_SIMPLE_STATE(ChangeStartDate)
TAMSEL_SIMPLE_STATE(ChangeEndDate)
TAMSEL_SIMPLE_STATE(ChangeStartTime)
TAMSEL_SIMPLE_STATE(ChangeEndTime)
} // namespace advertisements

// Tells the advertisements list that the form saved one, so that it loads again.
class AdvertisementsChanged : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void saved();
};

// The advertisements, keyed by id. Roles: advertisementId, title, content (plain text of the
// Arabic HTML), fromDate, toDate.
class AdminAdvertisementsListModel : public PagedListModel<AdminAdvertisementModel, int> {
public:
    explicit AdminAdvertisementsListModel(QObject *parent = nullptr);
};

// The administrators' advertisements (one unpaged list).
class AdminAdvertisementsCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *advertisements READ advertisementsList CONSTANT)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)

public:
    explicit AdminAdvertisementsCubit(std::shared_ptr<AdminAdvertisementsRepo> repository);
    ~AdminAdvertisementsCubit() override;

    QCoro::Task<void> getAdvertisements();
    QCoro::Task<void> refreshAdvertisements();

    Q_INVOKABLE void load();
    Q_INVOKABLE void refresh();
    // The form for the advertisement at `row` (an administrator may open it without the
    // right to edit; the server decides on the save).
    Q_INVOKABLE QVariant argumentsOf(int row) const;

    const AdminAdvertisementsListModel &items() const { return *m_model; }
    PagedListModelBase *advertisementsList() const { return m_model; }
    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }

signals:
    void statusChanged();

private:
    std::shared_ptr<AdminAdvertisementsRepo> m_repository;
    AdminAdvertisementsListModel *m_model;
    LoadStatus m_status = LoadStatus::Idle;
    QString m_errorMessage;
};

// The advertisement form: the Arabic title, content (HTML) and button caption, the link and
// the period it runs in.
class CreateAdvertisementCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY formChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY formChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY formChanged)
    Q_PROPERTY(QString btn READ btn WRITE setBtn NOTIFY formChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY formChanged)
    Q_PROPERTY(QString startDate READ startDate NOTIFY formChanged)
    Q_PROPERTY(QString endDate READ endDate NOTIFY formChanged)
    Q_PROPERTY(int startHour READ startHour NOTIFY formChanged)
    Q_PROPERTY(int startMinute READ startMinute NOTIFY formChanged)
    Q_PROPERTY(int endHour READ endHour NOTIFY formChanged)
    Q_PROPERTY(int endMinute READ endMinute NOTIFY formChanged)
    Q_PROPERTY(QString btnError READ btnError NOTIFY errorsChanged)
    Q_PROPERTY(QString urlError READ urlError NOTIFY errorsChanged)

public:
    explicit CreateAdvertisementCubit(std::shared_ptr<AdminAdvertisementsRepo> repository,
                                      std::shared_ptr<ToastService> toasts,
                                      std::shared_ptr<AdvertisementsChanged> changed = {});
    ~CreateAdvertisementCubit() override;

    // Edits `advertisement`, or starts a new one without.
    void initializeCreationModel(const std::optional<AdminAdvertisementModel> &advertisement);
    // Checks and sends the form; false when it was refused here (nothing sent).
    QCoro::Task<bool> save();

    Q_INVOKABLE void initialize(const QVariant &advertisement);
    Q_INVOKABLE void submit();
    Q_INVOKABLE void changeStartDate(const QDate &date);
    Q_INVOKABLE void changeEndDate(const QDate &date);
    Q_INVOKABLE void changeStartTime(int hour, int minute);
    Q_INVOKABLE void changeEndTime(int hour, int minute);

    // Whether Arabic content has been written: some text beside the HTML tags.
    static bool hasContent(const QString &html);

    const CreateAdvertisementModel &body() const { return m_body; }
    bool saving() const { return m_saving; }
    bool editing() const { return m_id.has_value(); }
    QString title() const { return m_body.arabicContent.title.value_or(QString()); }
    void setTitle(const QString &value);
    QString content() const { return m_body.arabicContent.content.value_or(QString()); }
    void setContent(const QString &value);
    QString btn() const { return m_body.arabicContent.btn.value_or(QString()); }
    void setBtn(const QString &value);
    QString url() const { return m_body.url.value_or(QString()); }
    void setUrl(const QString &value);
    QString startDate() const { return m_body.startDate; }
    QString endDate() const { return m_body.endDate; }
    int startHour() const { return m_body.startTime.hour(); }
    int startMinute() const { return m_body.startTime.minute(); }
    int endHour() const { return m_body.endTime.hour(); }
    int endMinute() const { return m_body.endTime.minute(); }
    QString btnError() const { return m_btnError; }
    QString urlError() const { return m_urlError; }

signals:
    void savingChanged();
    void formChanged();
    void errorsChanged();
    // The advertisement was saved: the form closes.
    void saved();

private:
    std::shared_ptr<AdminAdvertisementsRepo> m_repository;
    std::shared_ptr<AdvertisementsChanged> m_changed;
    std::optional<int> m_id;
    CreateAdvertisementModel m_body;
    bool m_saving = false;
    QString m_btnError;
    QString m_urlError;
    std::shared_ptr<ToastService> m_toasts;
};

} // namespace tamsel

Q_DECLARE_METATYPE(tamsel::AdminAdvertisementModel)
