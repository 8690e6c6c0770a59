/*
 * Turns the member held by a ForumUserCubit into rows the answers page can draw. The page sets the
 * cubit and the user id, then calls load, which asks the cubit for the member once. Status changes
 * of the cubit come back as changed, and mode and sections are worked out afresh from the cubit at
 * each read, with no copy of the answers kept here.
 */
#include "features/users_questions/presentation/user_answers_view.h"

#include "features/forum/presentation/forum_user_cubit.h"

namespace tamsel {

namespace {

QVariantMap line(const char *icon, const QString &text)
{
    return {{QStringLiteral("icon"), QStringLiteral("qrc:/assets/icons/") + QLatin1String(icon)},
            {QStringLiteral("text"), text}};
}

// A missing answer becomes an empty string, so its question is still listed.
QVariantMap question(const QString &text, const std::optional<QString> &answer)
{
    return {{QStringLiteral("question"), text}, {QStringLiteral("answer"), answer.value_or(QString())}};
}

} // namespace

UserAnswersView::UserAnswersView(QObject *parent) : QObject(parent) {}

QObject *UserAnswersView::cubit() const
{
    return m_cubit.data();
}

void UserAnswersView::setCubit(QObject *cubit)
{
    // Null or an object of another type gives null here, which leaves the view without a cubit.
    auto *typed = qobject_cast<ForumUserCubit *>(cubit);
    if (typed == m_cubit)
        return;
    // The old cubit is let go first, or its status changes would still raise changed here.
    if (m_cubit)
        disconnect(m_cubit, nullptr, this, nullptr);
    m_cubit = typed;
    if (m_cubit)
        connect(m_cubit, &ForumUserCubit::statusChanged, this, &UserAnswersView::changed);
    emit changed();
}

void UserAnswersView::setUserId(const QString &userId)
{
    if (userId == m_userId)
        return;
    m_userId = userId;
    emit changed();
}

void UserAnswersView::load()
{
    // Without a cubit the request isn't marked as made, so a later call can still load; after
    // that, further calls do nothing.
    if (m_requested || !m_cubit)
        return;
    m_requested = true;
    m_cubit->getUserData(m_userId, false);
}

UserAnswersView::Mode UserAnswersView::mode() const
{
    // Idle counts as loading, so the spinner and not the empty text shows before load has run.
    if (!m_cubit || m_cubit->status() == LoadStatus::Loading || m_cubit->status() == LoadStatus::Idle)
        return Loading;
    const auto &member = m_cubit->userData();
    // A member who has no questionnaire is shown the same way as a failed load.
    if (m_cubit->status() == LoadStatus::Failed || !member || !member->usersQuestions)
        return Empty;
    return Answers;
}

QVariantList UserAnswersView::sections() const
{
    // Mode Answers proves that the cubit, the member and the questionnaire are present, which the
    // dereferences below rely on.
    if (mode() != Answers)
        return {};
    const UserQuestions &q = *m_cubit->userData()->usersQuestions;
    const QString age = q.questionOne ? QString::number(*q.questionOne) : QString();
    auto text = [](const std::optional<QString> &value) { return value.value_or(QString()); };

    // Rows follow the page's order, not the question numbers: four, the marital status, stands
    // before three, the country.
    const QVariantList basic{
        line("forum_user.svg", age + QLatin1Char(' ') + tr("years")),
        line("globe.svg", text(q.questionTwo)),
        line("link.svg", text(q.questionFour)),
        line("location.svg", text(q.questionThree)),
    };
    const QVariantList addiction{
        line("block_outline.svg", text(q.questionFive)),
        line("sand_timer.svg", text(q.questionSeven)),
        line("calendar_time.svg", text(q.questionEight)),
        line("repeat.svg", text(q.questionSix)),
        line("device.svg", text(q.questionNine)),
        line("device.svg", text(q.questionTen)),
    };
    const QVariantList psychological{
        question(tr("Have you ever tried to quit? How many times?"), q.questionEleven),
        question(tr("Have you had any negative past experiences?"), q.questionTwelve),
        question(tr("Have you been diagnosed with a psychological disorder by a psychiatrist (e.g., depression, anxiety)?"),
                 q.questionThirteen),
    };
    return {
        QVariantMap{{QStringLiteral("title"), tr("Basic Info")}, {QStringLiteral("lines"), basic}},
        QVariantMap{{QStringLiteral("title"), tr("About Addiction")}, {QStringLiteral("lines"), addiction}},
        QVariantMap{{QStringLiteral("title"), tr("Psychological and Emotional Side")},
                    {QStringLiteral("questions"), psychological}},
    };
}

} // namespace tamsel
