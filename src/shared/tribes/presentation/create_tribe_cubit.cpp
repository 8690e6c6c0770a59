/*
 * Keeps the form that founds a tribe or edits an existing one, and submits it. Starting an edit
 * first fetches the tribe, then both ways load the badges, since an edited tribe's badge can only
 * be picked from that list. Changes are announced twice, by Qt signals for the fields and by
 * emitted states for the steps of the flow. A successful submission writes the returned tribe into
 * the shared account store before it reports success.
 */
#include "shared/tribes/presentation/create_tribe_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/utilities/app_session.h"
#include "core/utilities/countries.h"
#include "l10n/localization_helper.h"
#include "shared/tribes/tribes_repository.h"
#include "shared/account/account_store.h"

#include <cstdlib>

namespace tamsel {

using namespace create_tribe;

namespace cups_steps {

// Finds the step nearest to the given cups. The comparison is strict, so a tie stays with the
// earlier index: between steps of 100 and 200, 150 would take whichever is listed first.
int indexOf(int cups)
{
    int best = 0;
    for (int i = 0; i < int(kSteps.size()); ++i) {
        if (std::abs(kSteps.at(std::size_t(i)) - cups) < std::abs(kSteps.at(std::size_t(best)) - cups))
            best = i;
    }
    return best;
}

// Wraps around: the step after the last is the first, so the index stays valid for kSteps.
int next(int index)
{
    return index + 1 >= int(kSteps.size()) ? 0 : index + 1;
}

int previous(int index)
{
    return index <= 0 ? int(kSteps.size()) - 1 : index - 1;
}

} // namespace cups_steps

namespace {

bool englishChosen()
{
    return LocalizationHelper::instance()->isEnglish();
}

} // namespace

CreateTribeCubit::CreateTribeCubit(std::shared_ptr<TribesRepository> repository, std::shared_ptr<AccountStore> accountStore)
    : Cubit(std::make_shared<const CreateTribeInitial>())
    , m_repository(std::move(repository))
    , m_accountStore(std::move(accountStore))
{
}

CreateTribeCubit::~CreateTribeCubit() = default;

// Fills the fields at once and announces them before awaiting the badges, so the form needn't wait
// for that second request. With no tribe given, the fields are left as they are.
QCoro::Task<void> CreateTribeCubit::initForm(std::optional<SingleTribeData> tribe)
{
    const auto op = begin();
    m_editedTribe = std::move(tribe);
    if (m_editedTribe)
        fillFrom(*m_editedTribe);
    emit formChanged();
    QCoro::Task<void> icons = getTribeIcons();
    co_await std::move(icons);
    if (m_editedTribe && m_editedTribe->icon) {
        // The badge is matched by id against the loaded list. A tribe without an id for its badge
        // matches nothing, even a listed badge that has no id either.
        const std::optional<QString> wanted = m_editedTribe->iconId;
        for (const TribeIcon &icon : m_icons) {
            if (wanted && icon.id == wanted) {
                m_selectedIcon = icon;
                break;
            }
        }
        if (!m_selectedIcon)
            qCInfo(lcNet) << "the tribe's badge is not among the badges offered; none is chosen";
        emit formChanged();
    }
}

QCoro::Task<void> CreateTribeCubit::initFormFor(const QString &tribeId)
{
    // The Failed status is handed over here because the early return below sets none itself; only
    // a usable answer reaches Loaded.
    const auto op = beginLoad(m_formStatus, &CreateTribeCubit::formChanged, LoadStatus::Loading, LoadStatus::Failed);
    const auto result = co_await m_repository->getSingleTribe(tribeId);
    if (result.isFailure() || !result.data().success || !result.data().data)
        co_return; // the form shows its failure
    setStatus(m_formStatus, LoadStatus::Loaded, &CreateTribeCubit::formChanged);
    QCoro::Task<void> filling = initForm(result.data().data);
    co_await std::move(filling);
}

void CreateTribeCubit::fillFrom(const SingleTribeData &tribe)
{
    m_name = tribe.name.value_or(QString());
    m_description = tribe.description.value_or(QString());
    m_location = tribe.location.value_or(QString());
    bool ok = false;
    // A missing type counts as "1". Text that isn't a number, or a number other than 1 and 2, also
    // becomes 1: "2" gives 2, while "3" and "abc" give 1.
    const int type = tribe.invitationType.value_or(QStringLiteral("1")).toInt(&ok);
    m_invitationType = ok && (type == 1 || type == 2) ? type : 1;
    // The form holds an index into the steps, not the cups themselves, so a tribe whose count lies
    // between two steps is shown, and sent back, as the nearest one.
    m_stepIndex = cups_steps::indexOf(tribe.requiredCupsCount);
}

// A failed load leaves m_icons untouched, so badges from an earlier load stay selectable.
QCoro::Task<void> CreateTribeCubit::getTribeIcons()
{
    const auto op = beginLoad(m_iconsStatus, &CreateTribeCubit::iconsChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetTribesIconsLoading>();
    const auto result = co_await m_repository->getTribesIcons();
    if (result.isSuccess() && result.data().success && result.data().data) {
        m_icons = *result.data().data;
        setStatus(m_iconsStatus, LoadStatus::Loaded, &CreateTribeCubit::iconsChanged);
        emit iconsChanged();
        emitNew<GetTribesIconsSuccess>();
    } else {
        emitNew<GetTribesIconsFailure>();
    }
}

// Both submissions send these same fields. The icon is left out, not sent empty, when no badge
// with an id is chosen, which can happen in an edit since canUpdate doesn't ask for one.
HttpFormData CreateTribeCubit::form() const
{
    HttpFormData form;
    if (m_selectedIcon && m_selectedIcon->id)
        form.addField(QStringLiteral("icon"), *m_selectedIcon->id);
    form.addField(QStringLiteral("name"), m_name)
        .addField(QStringLiteral("description"), m_description)
        .addField(QStringLiteral("location"), m_location)
        .addField(QStringLiteral("required_cups_count"), QString::number(requiredCups()))
        .addField(QStringLiteral("invitation_type"), QString::number(m_invitationType));
    return form;
}

QCoro::Task<void> CreateTribeCubit::createTribe()
{
    // Shares m_submitting with updateTribe. When begin gives no operation, the call ends before
    // any state or request.
    const auto op = begin(m_submitting, &CreateTribeCubit::submittingChanged);
    if (!op)
        co_return;
    emitNew<CreateTribeLoading>();
    const auto result = co_await m_repository->createTribe(form());
    if (result.isFailure()) {
        emitNew<CreateTribeFailure>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    const CreateTribeResponse &answer = result.data();
    // A request that went through can still be refused: then the server's own message is shown,
    // not the network error's. A success without a tribe counts as a refusal too.
    if (!answer.success || !answer.data) {
        emitNew<CreateTribeFailure>(answer.message.value_or(QString()));
        co_return;
    }
    // The store changes before the success state goes out, so whoever reacts to that state already
    // finds the new tribe in the profile.
    m_accountStore->change([&answer](ProfileModel &p) { p.tribeData = answer.data; });
    emitNew<CreateTribeSuccess>(answer.message.value_or(QString()));
}

QCoro::Task<void> CreateTribeCubit::updateTribe()
{
    // The edit goes to the user's own tribe (none: an empty id, which the repository refuses).
    const std::optional<TribeModel> own = m_accountStore->ownTribe();
    // The id comes from the account store, not from m_editedTribe, which only filled the form.
    const QString tribeId = own ? own->id.value_or(QString()) : QString();
    const auto op = begin(m_submitting, &CreateTribeCubit::submittingChanged);
    if (!op)
        co_return;
    emitNew<UpdateTribeLoading>();
    const auto result = co_await m_repository->updateTribe(tribeId, form());
    if (result.isFailure()) {
        emitNew<UpdateTribeFailure>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    const CreateTribeResponse &answer = result.data();
    if (!answer.success || !answer.data) {
        emitNew<UpdateTribeFailure>(answer.message.value_or(QString()));
        co_return;
    }
    m_accountStore->change([&answer](ProfileModel &p) { p.tribeData = answer.data; });
    emitNew<UpdateTribeSuccess>(answer.message.value_or(QString()));
}

void CreateTribeCubit::startCreating()
{
    runDetached(initForm(std::nullopt), "tribe form");
}

void CreateTribeCubit::startEditing(const QString &tribeId)
{
    runDetached(initFormFor(tribeId), "tribe form");
}

// The index refers to the order icons() lists. An index out of range changes nothing and emits
// nothing.
void CreateTribeCubit::selectTribeIcon(int index)
{
    if (index < 0 || index >= m_icons.size())
        return;
    m_selectedIcon = m_icons.at(index);
    emit formChanged();
    emitNew<SelectTribeIcon>();
}

// Switches between 1 and 2, the two values fillFrom lets through.
void CreateTribeCubit::changeInvitationType()
{
    m_invitationType = m_invitationType == 1 ? 2 : 1;
    emit formChanged();
    emitNew<ChangeInvitationType>();
}

void CreateTribeCubit::increaseRequiredCups()
{
    m_stepIndex = cups_steps::next(m_stepIndex);
    emit formChanged();
    emitNew<ChangeRequiredCups>();
}

void CreateTribeCubit::decreaseRequiredCups()
{
    m_stepIndex = cups_steps::previous(m_stepIndex);
    emit formChanged();
    emitNew<ChangeRequiredCups>();
}

// The language is read once per call, so the search and the names shown agree.
QVariantList CreateTribeCubit::countries(const QString &query) const
{
    QVariantList list;
    const bool en = englishChosen();
    for (const CountryModel &country : CountryList::pickable(query, en))
        list.append(QVariantMap{{QStringLiteral("code"), country.countryCode},
                                {QStringLiteral("name"), country.localizedName(en)},
                                {QStringLiteral("flag"), country.shownFlag()}});
    return list;
}

void CreateTribeCubit::selectCountry(const QString &code)
{
    // Repeats the exclusion for codes that don't come from the pickable list, in either letter
    // case.
    if (CountryList::leftOut().contains(code, Qt::CaseInsensitive))
        return;
    const std::optional<QString> name = CountryList::nameOf(code, englishChosen());
    if (!name)
        return;
    // The location is stored as a name in the language of the moment, not as a code, so a later
    // language change doesn't translate it.
    m_location = *name;
    emit formChanged();
    emitNew<SelectCountry>();
}

// The check is made only here; createTribe itself sends whatever the fields hold.
void CreateTribeCubit::create()
{
    if (canCreate())
        runDetached(createTribe(), "tribe creation");
}

void CreateTribeCubit::update()
{
    if (canUpdate())
        runDetached(updateTribe(), "tribe edit");
}

QVariantList CreateTribeCubit::icons() const
{
    QVariantList list;
    for (const TribeIcon &icon : m_icons)
        list.append(QVariantMap{{QStringLiteral("iconId"), icon.id.value_or(QString())},
                                {QStringLiteral("icon"), icon.icon.value_or(QString())}});
    return list;
}

QString CreateTribeCubit::selectedIcon() const
{
    return m_selectedIcon ? m_selectedIcon->icon.value_or(QString()) : QString();
}

void CreateTribeCubit::setName(const QString &name)
{
    if (editing() || m_name == name)
        return; // a tribe keeps its name
    m_name = name;
    emit formChanged();
    // The extra state marks the lengths around the empty boundary, where canCreate can change: ""
    // to "A" and back emit it, "A" to "Ab" emits formChanged alone.
    if (m_name.size() <= 1)
        typingRender();
}

void CreateTribeCubit::setDescription(const QString &description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit formChanged();
    if (m_description.size() <= 1)
        typingRender();
}

void CreateTribeCubit::typingRender()
{
    emitNew<TypingRender>();
}

// The description may stay empty when founding a tribe, but a badge is required.
bool CreateTribeCubit::canCreate() const
{
    return m_selectedIcon.has_value() && !m_name.isEmpty() && !m_location.isEmpty();
}

// An edit reverses that: the description is required, while the badge may be missing.
bool CreateTribeCubit::canUpdate() const
{
    return editing() && !m_name.isEmpty() && !m_description.isEmpty() && !m_location.isEmpty();
}

} // namespace tamsel
