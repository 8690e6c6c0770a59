/*
 * Collects the questionnaire's answers in memory and sends them as one request. A choice is stored
 * first and a state emitted after it, which the constructor's connection turns into
 * answersChanged, so the page rereads the values; the two typed texts and the field errors have
 * signals of their own. isStepComplete tells whether a step is filled in, but changeStep and
 * submitAnswers don't consult it, so that check is left to the caller.
 */
#include "features/users_questions/presentation/users_questions_cubit.h"

#include "core/network/network_exceptions.h"
#include "core/utilities/app_session.h"
#include "features/users_questions/data/repo/users_questions_repo.h"
#include "l10n/localization_helper.h"
#include "shared/account/current_user.h"


#include <algorithm>
#include <utility>

namespace tamsel {

using namespace users_questions;

namespace {

bool isEnglish()
{
    return LocalizationHelper::instance()->isEnglish();
}

// Both branches have the same English source text; the second argument of tr is the disambiguation
// that lets a translation give each gender its own form.
QStringList maritalOptions(const QString &gender)
{
    // Arabic forms follow the user's gender: the first for "M", the second otherwise.
    if (gender == QLatin1String("M"))
        return {UsersQuestionsCubit::tr("Single", "male"), UsersQuestionsCubit::tr("Married", "male"),
                UsersQuestionsCubit::tr("Divorced", "male"), UsersQuestionsCubit::tr("Widowed", "male")};
    return {UsersQuestionsCubit::tr("Single", "female"), UsersQuestionsCubit::tr("Married", "female"),
            UsersQuestionsCubit::tr("Divorced", "female"), UsersQuestionsCubit::tr("Widowed", "female")};
}

QStringList firstExposureAges()
{
    // For these ages the plural chooser always gives the plural form.
    QStringList out;
    // The format is translated once and filled in for each age, which gives 57 labels, in English
    // from "4 years" to "60 years".
    const QString format = UsersQuestionsCubit::tr("%1 years");
    for (int age = 4; age <= 60; ++age)
        out << format.arg(age);
    return out;
}

} // namespace

UsersQuestionsCubit::UsersQuestionsCubit(std::shared_ptr<UsersQuestionsRepo> repository,
                                         std::shared_ptr<CurrentUser> currentUser)
    : Cubit(std::make_shared<UsersQuestionsInitial>())
    , m_repository(std::move(repository))
    , m_currentUser(std::move(currentUser))
{
    // The properties notify through answersChanged, not through the state itself, so this link is
    // what makes a newly stored answer visible to bindings.
    connect(this, &Cubit::stateChanged, this, &UsersQuestionsCubit::answersChanged);
}

// Typed text is kept as entered and trimmed only when checked or sent. It raises fieldsChanged and
// emits no state, and text equal to the stored one stops here.
void UsersQuestionsCubit::setQuitAttempts(const QString &text)
{
    if (m_quitAttempts == text)
        return;
    m_quitAttempts = text;
    emit fieldsChanged();
}

void UsersQuestionsCubit::setDiagnosis(const QString &text)
{
    if (m_diagnosis == text)
        return;
    m_diagnosis = text;
    emit fieldsChanged();
}

void UsersQuestionsCubit::setAge(int age)
{
    // An age of 70 is stored as 60 and an age of 3 as 15.
    m_age = std::clamp(age, kMinAge, kMaxAge);
    emitNew<SetAge>();
}

// The label is stored as it comes, without a check against options(). Like the other choices
// below, it can be replaced later but not cleared.
void UsersQuestionsCubit::selectMaritalStatus(const QString &label)
{
    m_maritalStatus = label;
    emitNew<SelectMaritalStatus>();
}

void UsersQuestionsCubit::selectAddictionType(const QString &label)
{
    m_addictionType = label;
    emitNew<SelectAddictionType>();
}

void UsersQuestionsCubit::selectAddictionTool(const QString &label)
{
    m_addictionTool = label;
    emitNew<SelectAddictionTool>();
}

void UsersQuestionsCubit::selectFrequency(const QString &label)
{
    m_frequency = label;
    emitNew<SelectFrequency>();
}

void UsersQuestionsCubit::selectAddictionDuration(const QString &label)
{
    m_addictionDuration = label;
    emitNew<SelectAddictionDuration>();
}

void UsersQuestionsCubit::selectFirstExposure(const QString &label)
{
    m_firstExposure = label;
    emitNew<SelectFirstExposure>();
}

void UsersQuestionsCubit::selectFirstExposureMethod(const QString &label)
{
    m_firstExposureMethod = label;
    emitNew<SelectFirstExposureMethod>();
}

void UsersQuestionsCubit::selectExperience(const QString &label)
{
    m_experience = label;
    emitNew<SelectExperience>();
}

// The excluded code is refused here as well, in any letter case, so a country left out of the
// picker can't be selected by its code either.
std::optional<CountryModel> UsersQuestionsCubit::pick(const QString &countryCode) const
{
    if (countryCode.compare(kExcludedCountry, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return CountryList::byCode(countryCode);
}

void UsersQuestionsCubit::selectCountry(const QString &countryCode)
{
    const std::optional<CountryModel> picked = pick(countryCode);
    if (!picked)
        return;
    // Both the record and a text are kept: the record's own name goes into the request, while the
    // text is for display, in the interface language at the time of picking.
    m_country = picked;
    m_countryText = picked->localizedName(isEnglish());
    // Works on a copy and removes this field's error only, so a nationality error stays until a
    // nationality is picked.
    QVariantMap errors = m_fieldErrors;
    errors.remove(QStringLiteral("country"));
    setFieldErrors(errors);
    emitNew<SelectCountry>();
}

// Does for the nationality what selectCountry does for the country, and emits the same
// SelectCountry state.
void UsersQuestionsCubit::selectNationality(const QString &countryCode)
{
    const std::optional<CountryModel> picked = pick(countryCode);
    if (!picked)
        return;
    m_nationality = picked;
    m_nationalityText = picked->localizedName(isEnglish());
    QVariantMap errors = m_fieldErrors;
    errors.remove(QStringLiteral("nationality"));
    setFieldErrors(errors);
    emitNew<SelectCountry>();
}

void UsersQuestionsCubit::changeStep(int step)
{
    // Steps count from 1, so 0 becomes 1 and 4 becomes 3.
    m_step = std::clamp(step, 1, kSteps);
    emitNew<ChangeStep>();
}

bool UsersQuestionsCubit::isStepComplete(int step)
{
    switch (step) {
    case 1: {
        QVariantMap errors;
        if (!m_country)
            errors.insert(QStringLiteral("country"), tr("Country is required"));
        if (!m_nationality)
            errors.insert(QStringLiteral("nationality"), tr("Nationality is required"));
        // Set even when the map is empty, which clears the messages left by an earlier check.
        setFieldErrors(errors);
        // The marital status is required too but has no error entry, so the step can be incomplete
        // while fieldErrors is empty.
        return m_country && m_nationality && m_maritalStatus;
    }
    case 2:
        return m_addictionType && m_frequency && m_addictionDuration && m_firstExposure && m_firstExposureMethod
            && m_addictionTool;
    case 3:
        return isThirdFormValid();
    // A number outside 1 to 3 is no step and so is not complete.
    default:
        return false;
    }
}

bool UsersQuestionsCubit::isThirdFormValid() const
{
    // An experience must be chosen even when there is nothing to tell, as "None" is one of its
    // options; texts made of spaces alone count as blank.
    return m_experience.has_value() && !m_quitAttempts.trimmed().isEmpty() && !m_diagnosis.trimmed().isEmpty();
}

QJsonObject UsersQuestionsCubit::answersBody() const
{
    // An unanswered choice goes out as an empty string and its key is not dropped, so the body has
    // all thirteen keys at any time.
    const auto text = [](const std::optional<QString> &value) { return value.value_or(QString()); };
    // The numbers don't follow the order of the form: six is the frequency and ten the tool.
    // Countries go by the list's own name whatever the interface language, while choices go as the
    // labels that were shown.
    const QJsonObject data{
        {QStringLiteral("question_one"), m_age},
        {QStringLiteral("question_two"), m_nationality ? m_nationality->name : QString()},
        {QStringLiteral("question_three"), m_country ? m_country->name : QString()},
        {QStringLiteral("question_four"), text(m_maritalStatus)},
        {QStringLiteral("question_five"), text(m_addictionType)},
        {QStringLiteral("question_six"), text(m_frequency)},
        {QStringLiteral("question_seven"), text(m_addictionDuration)},
        {QStringLiteral("question_eight"), text(m_firstExposure)},
        {QStringLiteral("question_nine"), text(m_firstExposureMethod)},
        {QStringLiteral("question_ten"), text(m_addictionTool)},
        {QStringLiteral("question_eleven"), m_quitAttempts.trimmed()},
        {QStringLiteral("question_twelve"), text(m_experience)},
        {QStringLiteral("question_thirteen"), m_diagnosis.trimmed()},
    };
    return QJsonObject{{QStringLiteral("data"), data}};
}

QCoro::Task<void> UsersQuestionsCubit::submitAnswers()
{
    // begin is given the submitting flag and its signal; when it yields nothing, the call ends
    // before a state is emitted or a request is made.
    const auto op = begin(m_submitting, &UsersQuestionsCubit::submittingChanged);
    if (!op)
        co_return;
    emitNew<SubmitAnswersLoading>();
    // The body is built before the coroutine waits, so answers changed while the request is under
    // way don't alter what is sent.
    const NetworkResult<GeneralResponseModel> result = co_await m_repository->answerQuestion(answersBody());
    if (result.isSuccess()) {
        const GeneralResponseModel &answer = result.data();
        // A request can succeed and its reply still carry a false status; that ends as an error
        // too, with the reply's own message. Only a failed request takes its text from
        // NetworkExceptions.
        if (answer.status)
            emitNew<SubmitAnswersSuccess>(answer.message);
        else
            emitNew<SubmitAnswersError>(answer.message);
    } else {
        emitNew<SubmitAnswersError>(NetworkExceptions::getErrorMessage(result.error()));
    }
}

// The names match this class's properties. Only the marital status depends on the user, whose
// gender is read at each call.
QStringList UsersQuestionsCubit::options(const QString &question) const
{
    if (question == QLatin1String("maritalStatus"))
        return maritalOptions(m_currentUser->gender());
    if (question == QLatin1String("addictionType"))
        return {tr("Pornography Only"), tr("Masturbation Only"), tr("Pornography and Masturbation")};
    if (question == QLatin1String("addictionTool"))
        return {tr("Websites"), tr("Social Media"), tr("Movies"), tr("Stories"), tr("Imagination")};
    if (question == QLatin1String("frequency"))
        return {tr("Never Watch"), tr("Rarely (Once or Twice a Year)"), tr("Sometimes (Once or Twice a Month)"), tr("Regularly (Multiple Times a Week)"), tr("Daily or More Than Once a Day")};
    if (question == QLatin1String("addictionDuration"))
        return {tr("Less Than a Year"), tr("1 to 3 Years"), tr("4 to 6 Years"), tr("7 to 10 Years"), tr("More Than 10 Years")};
    if (question == QLatin1String("firstExposure"))
        return firstExposureAges();
    if (question == QLatin1String("firstExposureMethod"))
        return {tr("Friend"), tr("Internet"), tr("Advertisement"), tr("Accidentally")};
    if (question == QLatin1String("experience"))
        return {tr("Harassment"), tr("Violence"), tr("Neglect"), tr("Rejection"), tr("None")};
    // An unknown name gives an empty list.
    return {};
}

QVariantList UsersQuestionsCubit::countries(const QString &query) const
{
    // Read once, so that the search's ordering and the names shown use the same language.
    const bool en = isEnglish();
    QVariantList out;
    for (const CountryModel &country : CountryList::search(query, {kExcludedCountry}, en)) {
        out.append(QVariantMap{{QStringLiteral("code"), country.countryCode},
                               {QStringLiteral("name"), country.localizedName(en)},
                               {QStringLiteral("flag"), country.shownFlag()}});
    }
    return out;
}

QString UsersQuestionsCubit::ageUnit() const
{
    // In English "0 years" leaves " years", its space included; a zero form written without the
    // digit passes unchanged.
    return tr("0 years").remove(QLatin1Char('0'));
}

void UsersQuestionsCubit::setFieldErrors(QVariantMap errors)
{
    // An equal map stops here, so checking step 1 again with the same gaps doesn't notify the
    // page.
    if (m_fieldErrors == errors)
        return;
    m_fieldErrors = std::move(errors);
    emit fieldErrorsChanged();
}

} // namespace tamsel
