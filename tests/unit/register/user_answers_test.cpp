/*
 * Tests how a member's users_questions become the sections of the answers view, and which mode the
 * view takes when there are none or the load fails. The test network answers the member request,
 * the cubit loads it, and the view, bound to that cubit and to member 7, takes its mode and
 * sections from the cubit's state. Loading is asynchronous, so the tests wait for it to end before
 * they read anything.
 */
#include "features/forum/presentation/forum_user_cubit.h"
#include "features/users_questions/presentation/user_answers_view.h"
#include "support/network_test.h"
#include "support/signed_in_user.h"

#include <QTest>

using namespace tamsel;
using namespace tamsel::forum;

namespace {

const QString kMember = QStringLiteral("/api/v2/user/get-user-data-by-id/7");

class UserAnswersTest : public test::NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        test::changeProfile([](ProfileModel &p) { p.isAdmin = true; });
        cubit = getIt().get<ForumUserCubit>();
        view.setCubit(cubit.get());
        view.setUserId(QStringLiteral("7"));
    }
    // The wait runs the event loop so that the reply can arrive. A timeout leaves only this
    // helper, so the tests check the mode again themselves.
    void loadAndWait()
    {
        view.load();
        QTRY_VERIFY_WITH_TIMEOUT(view.mode() != UserAnswersView::Loading, 5000);
    }

    std::shared_ptr<ForumUserCubit> cubit;
    // Declared after the cubit, so it is destroyed first, while the cubit it points to is still
    // held.
    UserAnswersView view;
};

// Undefined leaves users_questions out of the reply, while Null writes the key with a null value.
QJsonObject member(const QJsonValue &questions)
{
    QJsonObject data{{"id", 7}, {"first_name", "Ahmad"}};
    if (!questions.isUndefined())
        data.insert("users_questions", questions);
    return {{"success", true}, {"message", "ok"}, {"data", data}};
}

} // namespace

TEST_F(UserAnswersTest, AnswersAreLaidOutInThreeSections)
{
    network().on("GET", kMember).reply(200, member(QJsonObject{
        {"question_one", 31}, {"question_two", "Egyptian"}, {"question_three", QJsonValue::Null}, {"question_eleven", "Twice"}}));
    loadAndWait();

    ASSERT_EQ(view.mode(), UserAnswersView::Answers);
    const QVariantList sections = view.sections();
    ASSERT_EQ(sections.size(), 3);
    const QVariantList basic = sections[0].toMap().value("lines").toList();
    // The number 31 gets the Arabic word for years after it; the text answer below is shown
    // unchanged.
    EXPECT_EQ(basic[0].toMap().value("text"), QStringLiteral("31 سنة"));
    EXPECT_EQ(basic[1].toMap().value("text"), QStringLiteral("Egyptian"));
    EXPECT_EQ(basic[3].toMap().value("text"), QString()) << "a null answer is an empty line";
    // Six lines although the reply carries only four answers, so unanswered questions keep their
    // place.
    EXPECT_EQ(sections[1].toMap().value("lines").toList().size(), 6);
    const QVariantList questions = sections[2].toMap().value("questions").toList();
    EXPECT_EQ(questions[0].toMap().value("answer"), QStringLiteral("Twice"));
    EXPECT_EQ(network().last().url.path(), kMember);
}

TEST_F(UserAnswersTest, NoAnswersOrAFailedLoadShowTheEmptyState)
{
    struct Case {
        const char *name;
        int status;
        QJsonObject body;
    };
    const Case cases[] = {
        {"no users_questions", 200, member(QJsonValue::Undefined)},
        {"users_questions null", 200, member(QJsonValue::Null)},
        {"success false", 200, QJsonObject{{"success", false}, {"message", "nope"}}},
        {"server error", 500, QJsonObject{{"message", "boom"}}},
    };
    for (const Case &c : cases) {
        network().on("GET", kMember).reply(c.status, c.body);
        // Loads through the cubit instead of view.load(), which shows that the view follows the
        // cubit's state whoever started the load.
        cubit->getUserData(QStringLiteral("7"), false);
        QTRY_VERIFY_WITH_TIMEOUT(!cubit->isIn<GetUserDataLoading>(), 5000);
        EXPECT_EQ(view.mode(), UserAnswersView::Empty) << c.name;
        EXPECT_TRUE(view.sections().isEmpty()) << c.name;
    }
}

// The page loads the member whoever opens it; the forum offers it to administrators only.
TEST_F(UserAnswersTest, AMemberWhoIsNotAnAdministratorSeesTheAnswersToo)
{
    test::changeProfile([](ProfileModel &p) { p.isAdmin = false; });
    network().on("GET", kMember).reply(200, member(QJsonObject{{"question_one", 31}}));
    loadAndWait();
    EXPECT_EQ(view.mode(), UserAnswersView::Answers);
    // Binding the cubit and the id in SetUp and then calling load() must not fetch the member
    // twice.
    EXPECT_EQ(network().requestsTo("GET", kMember).size(), 1);
}
