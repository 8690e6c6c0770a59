#pragma once

#include "core/bloc/cubit.h"
#include "core/utilities/countries.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class CurrentUser;
class UsersQuestionsRepo;

namespace users_questions {
TAMSEL_SIMPLE_STATE(UsersQuestionsInitial)
TAMSEL_SIMPLE_STATE(SetAge)
TAMSEL_SIMPLE_STATE(SelectMaritalStatus)
TAMSEL_SIMPLE_STATE(SelectCountry)
TAMSEL_SIMPLE_STATE(SelectAddictionType)
TAMSEL_SIMPLE_STATE(SelectAddictionTool)
TAMSEL_SIMPLE_STATE(SelectFrequency)
TAMSEL_SIMPLE_STATE(SelectAddictionDuration)
TAMSEL_SIMPLE_STATE(SelectFirstExposure)
TAMSEL_SIMPLE_STATE(SelectFirstExposureMethod)
TAMSEL_SIMPLE_STATE(SelectExperience)
TAMSEL_SIMPLE_STATE(ChangeStep)
TAMSEL_SIMPLE_STATE(SubmitAnswersLoading)
TAMSEL_MESSAGE_STATE(SubmitAnswersSuccess)
TAMSEL_MESSAGE_STATE(SubmitAnswersError)
} // namespace users_questions

// The intake questionnaire: thirteen answers over three steps, sent together. Choice
// answers are the labels the user saw, in the interface language of the moment. Answers
// live here only and are lost with the page.
class UsersQuestionsCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the page by its route")
    Q_PROPERTY(int step READ step NOTIFY answersChanged)
    Q_PROPERTY(int age READ age NOTIFY answersChanged)
    Q_PROPERTY(QString countryText READ countryText NOTIFY answersChanged)
    Q_PROPERTY(QString countryFlag READ countryFlag NOTIFY answersChanged)
    Q_PROPERTY(QString nationalityText READ nationalityText NOTIFY answersChanged)
    Q_PROPERTY(QString nationalityFlag READ nationalityFlag NOTIFY answersChanged)
    Q_PROPERTY(QString maritalStatus READ maritalStatus NOTIFY answersChanged)
    Q_PROPERTY(QString addictionType READ addictionType NOTIFY answersChanged)
    Q_PROPERTY(QString addictionTool READ addictionTool NOTIFY answersChanged)
    Q_PROPERTY(QString frequency READ frequency NOTIFY answersChanged)
    Q_PROPERTY(QString addictionDuration READ addictionDuration NOTIFY answersChanged)
    Q_PROPERTY(QString firstExposure READ firstExposure NOTIFY answersChanged)
    Q_PROPERTY(QString firstExposureMethod READ firstExposureMethod NOTIFY answersChanged)
    Q_PROPERTY(QString experience READ experience NOTIFY answersChanged)
    Q_PROPERTY(QString quitAttempts READ quitAttempts WRITE setQuitAttempts NOTIFY fieldsChanged)
    Q_PROPERTY(QString diagnosis READ diagnosis WRITE setDiagnosis NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY fieldErrorsChanged)
    // True while the answers are sent.
    Q_PROPERTY(bool submitting READ isSubmitting NOTIFY submittingChanged)

public:
    static constexpr int kMinAge = 15;
    static constexpr int kMaxAge = 60;
    static constexpr int kSteps = 3;
    // The country the picker never offers.
    static inline const QString kExcludedCountry = QStringLiteral("IL");

    UsersQuestionsCubit(std::shared_ptr<UsersQuestionsRepo> repository, std::shared_ptr<CurrentUser> currentUser);

    int step() const { return m_step; }
    int age() const { return m_age; }
    const std::optional<CountryModel> &country() const { return m_country; }
    const std::optional<CountryModel> &nationality() const { return m_nationality; }
    QString countryText() const { return m_countryText; }
    QString nationalityText() const { return m_nationalityText; }
    QString countryFlag() const { return m_country ? m_country->shownFlag() : QString(); }
    QString nationalityFlag() const { return m_nationality ? m_nationality->shownFlag() : QString(); }
    QString maritalStatus() const { return m_maritalStatus.value_or(QString()); }
    QString addictionType() const { return m_addictionType.value_or(QString()); }
    QString addictionTool() const { return m_addictionTool.value_or(QString()); }
    QString frequency() const { return m_frequency.value_or(QString()); }
    QString addictionDuration() const { return m_addictionDuration.value_or(QString()); }
    QString firstExposure() const { return m_firstExposure.value_or(QString()); }
    QString firstExposureMethod() const { return m_firstExposureMethod.value_or(QString()); }
    QString experience() const { return m_experience.value_or(QString()); }
    QString quitAttempts() const { return m_quitAttempts; }
    QString diagnosis() const { return m_diagnosis; }
    void setQuitAttempts(const QString &text);
    void setDiagnosis(const QString &text);
    QVariantMap fieldErrors() const { return m_fieldErrors; }

    // The age slider moved (whole years, kept within 15..60).
    Q_INVOKABLE void setAge(int age);
    Q_INVOKABLE void selectMaritalStatus(const QString &label);
    Q_INVOKABLE void selectAddictionType(const QString &label);
    Q_INVOKABLE void selectAddictionTool(const QString &label);
    Q_INVOKABLE void selectFrequency(const QString &label);
    Q_INVOKABLE void selectAddictionDuration(const QString &label);
    Q_INVOKABLE void selectFirstExposure(const QString &label);
    Q_INVOKABLE void selectFirstExposureMethod(const QString &label);
    Q_INVOKABLE void selectExperience(const QString &label);
    // A country picked in the sheet, by its ISO code; an unknown or excluded code is ignored.
    Q_INVOKABLE void selectCountry(const QString &countryCode);
    Q_INVOKABLE void selectNationality(const QString &countryCode);
    Q_INVOKABLE void changeStep(int step);

    // Whether the questions of a step are answered (the age always is). Step 1 also fills
    // the country fields' errors.
    Q_INVOKABLE bool isStepComplete(int step);
    // A negative experience is chosen and both texts are not blank.
    Q_INVOKABLE bool isThirdFormValid() const;
    QCoro::Task<void> submitAnswers();
    // The body of POST /answer-questions.
    QJsonObject answersBody() const;

    // The options of a choice question ("maritalStatus", "addictionType", "addictionTool",
    // "frequency", "addictionDuration", "firstExposure", "firstExposureMethod",
    // "experience"), labelled in the interface language.
    Q_INVOKABLE QStringList options(const QString &question) const;
    // The picker's countries matching `query`, without the excluded one:
    // [{code, name, flag}], `name` in the interface language.
    Q_INVOKABLE QVariantList countries(const QString &query = QString()) const;
    // The unit under the age digits: the zero form of "years" with its digit removed.
    Q_INVOKABLE QString ageUnit() const;

    bool isSubmitting() const { return m_submitting; }

signals:
    void submittingChanged();
    // Every state change: the values shown with the states.
    void answersChanged();
    void fieldsChanged();
    void fieldErrorsChanged();

private:
    std::optional<CountryModel> pick(const QString &countryCode) const;
    void setFieldErrors(QVariantMap errors);

    std::shared_ptr<UsersQuestionsRepo> m_repository;
    std::shared_ptr<CurrentUser> m_currentUser;
    int m_step = 1;
    int m_age = kMinAge;
    std::optional<CountryModel> m_country;
    std::optional<CountryModel> m_nationality;
    QString m_countryText;
    QString m_nationalityText;
    std::optional<QString> m_maritalStatus;
    std::optional<QString> m_addictionType;
    std::optional<QString> m_addictionTool;
    std::optional<QString> m_frequency;
    std::optional<QString> m_addictionDuration;
    std::optional<QString> m_firstExposure;
    std::optional<QString> m_firstExposureMethod;
    std::optional<QString> m_experience;
    QString m_quitAttempts;
    QString m_diagnosis;
    QVariantMap m_fieldErrors;
    bool m_submitting = false;
};

} // namespace tamsel
