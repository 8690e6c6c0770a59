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

using Label = std::pair<const char *, const char *>; // English, Arabic

bool isEnglish()
{
    return LocalizationHelper::instance()->isEnglish();
}

QStringList labels(std::initializer_list<Label> list)
{
    const bool en = isEnglish();
    QStringList out;
    for (const auto &[e, a] : list)
        out << QString::fromUtf8(en ? e : a);
    return out;
}

QString pickText(const char *e, const char *a)
{
    return QString::fromUtf8(isEnglish() ? e : a);
}

QStringList maritalOptions(const QString &gender)
{
    // Arabic forms follow the user's gender: the first for "M", the second otherwise.
    if (gender == QLatin1String("M"))
        return labels({{"Single", "أعزب"}, {"Married", "متزوج"}, {"Divorced", "مطلق"}, {"Widowed", "أرمل"}});
    return labels({{"Single", "عزباء"}, {"Married", "متزوجة"}, {"Divorced", "مطلقة"}, {"Widowed", "ارملة"}});
}

QStringList firstExposureAges()
{
    // "N years" / "N أعوام": for these ages the plural chooser always gives the plural form.
    QStringList out;
    const QString unit = pickText(" years", " أعوام");
    for (int age = 4; age <= 60; ++age)
        out << QString::number(age) + unit;
    return out;
}

} // namespace

UsersQuestionsCubit::UsersQuestionsCubit(std::shared_ptr<UsersQuestionsRepo> repository,
                                         std::shared_ptr<CurrentUser> currentUser)
    : Cubit(std::make_shared<UsersQuestionsInitial>())
    , m_repository(std::move(repository))
    , m_currentUser(std::move(currentUser))
{
    connect(this, &Cubit::stateChanged, this, &UsersQuestionsCubit::answersChanged);
}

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
    m_age = std::clamp(age, kMinAge, kMaxAge);
    emitNew<SetAge>();
}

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
    m_country = picked;
    m_countryText = picked->localizedName(isEnglish());
    QVariantMap errors = m_fieldErrors;
    errors.remove(QStringLiteral("country"));
    setFieldErrors(errors);
    emitNew<SelectCountry>();
}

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
    m_step = std::clamp(step, 1, kSteps);
    emitNew<ChangeStep>();
}

bool UsersQuestionsCubit::isStepComplete(int step)
{
    switch (step) {
    case 1: {
        QVariantMap errors;
        if (!m_country)
            errors.insert(QStringLiteral("country"), pickText("Country is required", "يرجى اختيار بلد"));
        if (!m_nationality)
            errors.insert(QStringLiteral("nationality"), pickText("Nationality is required", "يرجى اختيار جنسية"));
        setFieldErrors(errors);
        return m_country && m_nationality && m_maritalStatus;
    }
    case 2:
        return m_addictionType && m_frequency && m_addictionDuration && m_firstExposure && m_firstExposureMethod
            && m_addictionTool;
    case 3:
        return isThirdFormValid();
    default:
        return false;
    }
}

bool UsersQuestionsCubit::isThirdFormValid() const
{
    return m_experience.has_value() && !m_quitAttempts.trimmed().isEmpty() && !m_diagnosis.trimmed().isEmpty();
}

QJsonObject UsersQuestionsCubit::answersBody() const
{
    const auto text = [](const std::optional<QString> &value) { return value.value_or(QString()); };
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
    const auto op = begin(m_submitting, &UsersQuestionsCubit::submittingChanged);
    if (!op)
        co_return;
    emitNew<SubmitAnswersLoading>();
    const NetworkResult<GeneralResponseModel> result = co_await m_repository->answerQuestion(answersBody());
    if (result.isSuccess()) {
        const GeneralResponseModel &answer = result.data();
        if (answer.status)
            emitNew<SubmitAnswersSuccess>(answer.message);
        else
            emitNew<SubmitAnswersError>(answer.message);
    } else {
        emitNew<SubmitAnswersError>(NetworkExceptions::getErrorMessage(result.error()));
    }
}

QStringList UsersQuestionsCubit::options(const QString &question) const
{
    if (question == QLatin1String("maritalStatus"))
        return maritalOptions(m_currentUser->gender());
    if (question == QLatin1String("addictionType"))
        return labels({{"Pornography Only", "إباحية فقط"},
                       {"Masturbation Only", "استمناء فقط"},
                       {"Pornography and Masturbation", "إباحية واستمناء"}});
    if (question == QLatin1String("addictionTool"))
        return labels({{"Websites", "مواقع"}, {"Social Media", "مواقع التواصل"}, {"Movies", "أفلام"},
                       {"Stories", "قصص"}, {"Imagination", "خيال"}});
    if (question == QLatin1String("frequency"))
        return labels({{"Never Watch", "لا أشاهد أبدًا"},
                       {"Rarely (Once or Twice a Year)", "نادرًا (مرة أو مرتين في السنة)"},
                       {"Sometimes (Once or Twice a Month)", "أحيانا (مرة أو مرتين في الشهر)"},
                       {"Regularly (Multiple Times a Week)", "بانتظام (عدة مرات في الأسبوع)"},
                       {"Daily or More Than Once a Day", "يوميًا أو أكثر من مرة يوميًا"}});
    if (question == QLatin1String("addictionDuration"))
        return labels({{"Less Than a Year", "أقل من سنة"}, {"1 to 3 Years", "من 1 إلى 3 سنوات"},
                       {"4 to 6 Years", "من 4 إلى 6 سنوات"}, {"7 to 10 Years", "من 7 إلى 10 سنوات"},
                       {"More Than 10 Years", "أكثر من 10 سنوات"}});
    if (question == QLatin1String("firstExposure"))
        return firstExposureAges();
    if (question == QLatin1String("firstExposureMethod"))
        return labels({{"Friend", "صديق"}, {"Internet", "انترنت"}, {"Advertisement", "إعلان"},
                       {"Accidentally", "بالصدفة"}});
    if (question == QLatin1String("experience"))
        return labels({{"Harassment", "تحرش"}, {"Violence", "عنف"}, {"Neglect", "إهمال"}, {"Rejection", "رفض"},
                       {"None", "لا يوجد"}});
    return {};
}

QVariantList UsersQuestionsCubit::countries(const QString &query) const
{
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
    return pickText("0 years", "0 عام").remove(QLatin1Char('0'));
}

void UsersQuestionsCubit::setFieldErrors(QVariantMap errors)
{
    if (m_fieldErrors == errors)
        return;
    m_fieldErrors = std::move(errors);
    emit fieldErrorsChanged();
}

} // namespace tamsel
