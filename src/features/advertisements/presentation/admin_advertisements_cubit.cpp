/*
 * Runs the administrators' advertisement list and the form that creates or edits one. The list
 * cubit loads all advertisements into its model and hands a row's advertisement to the form
 * through argumentsOf. The form cubit keeps the request body in m_body, and the setters write
 * straight into it. save() checks that body, sends it and reports through states, toasts and
 * signals. After a successful edit it emits AdvertisementsChanged::saved, the signal by which a
 * list can reload.
 */
#include "features/advertisements/presentation/admin_advertisements_cubit.h"

#include "core/network/network_exceptions.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/utilities/html_filter.h"
#include "core/utilities/toast_service.h"
#include "core/widget/form_kit.h"
#include "core/widget/widget_kit.h"
#include "features/advertisements/data/repo/advertisements_repository.h"
#include "l10n/translated_into.h"

#include <QTextDocumentFragment>

namespace tamsel {

using namespace advertisements;

namespace {

// Paragraphs become line breaks in the plain text, and simplified() folds such runs of white space
// into single spaces: "<p>Big</p><p>sale</p>" gives "Big sale". A missing text gives an empty one.
QString plain(const std::optional<QString> &html)
{
    if (!html)
        return {};
    return QTextDocumentFragment::fromHtml(HtmlFilter::sanitize(*html)).toPlainText().simplified();
}

} // namespace

// The first function supplies the key of a row, the pairs below name the roles and how each is
// read. Missing dates show as empty texts.
AdminAdvertisementsListModel::AdminAdvertisementsListModel(QObject *parent)
    : PagedListModel<AdminAdvertisementModel, int>(
          [](const AdminAdvertisementModel &a) { return a.id; },
          {{"advertisementId", [](const AdminAdvertisementModel &a) { return QVariant(a.id); }},
           {"title", [](const AdminAdvertisementModel &a) { return QVariant(plain(a.title)); }},
           {"content", [](const AdminAdvertisementModel &a) { return QVariant(plain(a.content)); }},
           {"fromDate", [](const AdminAdvertisementModel &a) { return QVariant(a.fromDate.value_or(QString())); }},
           {"toDate", [](const AdminAdvertisementModel &a) { return QVariant(a.toDate.value_or(QString())); }}},
          parent)
{
}

AdminAdvertisementsCubit::AdminAdvertisementsCubit(std::shared_ptr<AdminAdvertisementsRepo> repository)
    : Cubit(std::make_shared<const AdminAdvertisementsInitial>())
    , m_repository(std::move(repository))
    , m_model(new AdminAdvertisementsListModel(this))
{
}

AdminAdvertisementsCubit::~AdminAdvertisementsCubit() = default;

QCoro::Task<void> AdminAdvertisementsCubit::getAdvertisements()
{
    if (m_status == LoadStatus::Loading)
        co_return; // already loading
    // The error exits below set no status themselves: Failed is handed over here, and only the
    // success path sets Loaded. The guard therefore has to live until the coroutine ends.
    const auto op = beginLoad(m_status, &AdminAdvertisementsCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetAdvertisementsLoading>();
    const auto result = co_await m_repository->getAdminAdvertisements();
    if (result.isFailure()) {
        // errorMessage has no signal of its own and is announced by statusChanged, so it is filled
        // before the coroutine returns and releases the guard.
        m_errorMessage = NetworkExceptions::getErrorMessage(result.error());
        emitNew<GetAdvertisementsError>(m_errorMessage);
        co_return;
    }
    const AdminAdvertisementsResponse &response = result.data();
    // An answer that arrived can still be a refusal. Success without any data counts as one too,
    // but an empty list does not.
    if (!response.success || !response.data) {
        m_errorMessage = response.message;
        emitNew<GetAdvertisementsError>(m_errorMessage);
        co_return;
    }
    m_model->appendPage(*response.data, false);
    setStatus(m_status, LoadStatus::Loaded, &AdminAdvertisementsCubit::statusChanged);
    emitNew<GetAdvertisementsSuccess>();
}

QCoro::Task<void> AdminAdvertisementsCubit::refreshAdvertisements()
{
    const auto op = begin();
    // getAdvertisements appends to the model, so the old rows go first. If a load is already
    // running, the call below returns at once and that load's answer fills the emptied list.
    m_model->resetItems({}, true);
    QCoro::Task<void> loading = getAdvertisements();
    co_await std::move(loading);
}

void AdminAdvertisementsCubit::load()
{
    runDetached(getAdvertisements(), "advertisements");
}

void AdminAdvertisementsCubit::refresh()
{
    runDetached(refreshAdvertisements(), "advertisements refresh");
}

QVariant AdminAdvertisementsCubit::argumentsOf(int row) const
{
    // With three rows, 0 to 2 are accepted. Any other row gives an invalid variant, which the form
    // takes as a request for a new advertisement.
    if (row < 0 || row >= m_model->rowCount())
        return {};
    return QVariant::fromValue(m_model->at(row));
}

// The body is filled here already, so the form has valid dates and times before initialize is
// called. Without `changed`, a save tells no list.
CreateAdvertisementCubit::CreateAdvertisementCubit(std::shared_ptr<AdminAdvertisementsRepo> repository,
                                                   std::shared_ptr<ToastService> toasts,
                                                   std::shared_ptr<AdvertisementsChanged> changed)
    : Cubit(std::make_shared<const CreateAdvertisementInitial>())
    , m_repository(std::move(repository))
    , m_changed(std::move(changed))
    , m_body(CreateAdvertisementModel::createNew(clockNow()))
    , m_toasts(std::move(toasts))
{
}

CreateAdvertisementCubit::~CreateAdvertisementCubit() = default;

// m_id decides between update and creation. Both branches set the id and the body together, so
// nothing of a previously edited advertisement is left behind.
void CreateAdvertisementCubit::initializeCreationModel(const std::optional<AdminAdvertisementModel> &advertisement)
{
    if (advertisement) {
        m_id = advertisement->id;
        m_body = CreateAdvertisementModel::fromAdvertisementModel(*advertisement);
    } else {
        m_id.reset();
        m_body = CreateAdvertisementModel::createNew(clockNow());
    }
    emit formChanged();
}

void CreateAdvertisementCubit::initialize(const QVariant &advertisement)
{
    // canConvert alone would also accept other types that have a registered conversion, so the
    // exact type is compared as well. Whatever fails the test starts a new advertisement.
    if (advertisement.canConvert<AdminAdvertisementModel>() && advertisement.metaType() == QMetaType::fromType<AdminAdvertisementModel>())
        initializeCreationModel(advertisement.value<AdminAdvertisementModel>());
    else
        initializeCreationModel(std::nullopt);
}

// An editor's empty document still has markup: "<p><br></p>" is not an empty string, but its plain
// text is.
bool CreateAdvertisementCubit::hasContent(const QString &html)
{
    return !plain(html).isEmpty();
}

QCoro::Task<bool> CreateAdvertisementCubit::save()
{
    const auto op = begin(m_saving, &CreateAdvertisementCubit::savingChanged);
    if (!op)
        co_return false; // a save is on its way
    // Both fields are checked before either can stop the save, so both errors show at once, and
    // errors of an earlier attempt are replaced.
    m_btnError = WidgetKit::requiredFieldError(btn(), false);
    m_urlError = FormKit::linkError(url());
    emit errorsChanged();
    if (!m_btnError.isEmpty() || !m_urlError.isEmpty())
        co_return false;
    // The form has error texts for the caption and the link only, so missing content is reported
    // by a toast.
    if (!hasContent(content())) {
        m_toasts->show(l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "Write the advertisement content")), ToastStates::error);
        co_return false;
    }
    emitNew<CreateAdvertisementLoading>();
    // With an id of 7 this posts to /ads/7, without one to /ads. The repository takes the body by
    // value, so typing during the request does not change what is sent.
    QCoro::Task<NetworkResult<GeneralResponseModel>> call =
        m_id ? m_repository->updateAdvertisement(m_body, *m_id) : m_repository->createAdvertisement(m_body);
    const NetworkResult<GeneralResponseModel> result = co_await std::move(call);
    QString message;
    bool ok = false;
    // There are two ways to fail: the request itself, or an answer whose status is false. Both
    // leave ok false and go on with a message.
    if (result.isFailure()) {
        message = NetworkExceptions::getErrorMessage(result.error());
    } else {
        message = result.data().message;
        ok = result.data().status;
    }
    if (!ok) {
        emitNew<CreateAdvertisementError>(message);
        // The form may have been closed while the request was on its way; its toast is then left
        // out.
        if (!isClosed())
            m_toasts->show(message, ToastStates::error);
        // True means that the form was sent, not that the server accepted it.
        co_return true;
    }
    // Only an edit, opened from the list, reloads it; a new advertisement shows there once the
    // list is opened again.
    if (m_changed && m_id)
        emit m_changed->saved();
    emitNew<CreateAdvertisementSuccess>(message);
    // A closed form needs neither a toast nor the signal to close, while the list was already told
    // above in either case.
    if (!isClosed()) {
        m_toasts->show(message, ToastStates::success);
        emit saved();
    }
    co_return true;
}

void CreateAdvertisementCubit::submit()
{
    runDetached(save(), "advertisement save");
}

// formChanged makes the bound properties read the body again; the state emitted after it tells the
// cubit's listeners which field changed.
void CreateAdvertisementCubit::changeStartDate(const QDate &date)
{
    m_body.startDate = date.toString(QStringLiteral("yyyy-MM-dd"));
    emit formChanged();
    emitNew<advertisements::ChangeStartDate>();
}

void CreateAdvertisementCubit::changeEndDate(const QDate &date)
{
    m_body.endDate = date.toString(QStringLiteral("yyyy-MM-dd"));
    emit formChanged();
    emitNew<advertisements::ChangeEndDate>();
}

void CreateAdvertisementCubit::changeStartTime(int hour, int minute)
{
    // Times outside the day are ignored without a signal: 23:59 is taken, 24:00 is not.
    if (QTime(hour, minute).isValid()) {
        m_body.startTime = QTime(hour, minute);
        emit formChanged();
        emitNew<advertisements::ChangeStartTime>();
    }
}

void CreateAdvertisementCubit::changeEndTime(int hour, int minute)
{
    if (QTime(hour, minute).isValid()) {
        m_body.endTime = QTime(hour, minute);
        emit formChanged();
        emitNew<advertisements::ChangeEndTime>();
    }
}

// Once set, even an empty title is a value and goes out as an empty text; one never touched stays
// unset and goes out as null. The other text setters work the same way.
void CreateAdvertisementCubit::setTitle(const QString &value)
{
    m_body.arabicContent.title = value;
    emit formChanged();
}

void CreateAdvertisementCubit::setContent(const QString &value)
{
    m_body.arabicContent.content = value;
    emit formChanged();
}

void CreateAdvertisementCubit::setBtn(const QString &value)
{
    m_body.arabicContent.btn = value;
    emit formChanged();
}

void CreateAdvertisementCubit::setUrl(const QString &value)
{
    m_body.url = value;
    emit formChanged();
}

} // namespace tamsel
