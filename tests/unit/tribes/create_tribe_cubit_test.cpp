// The tribe form: cups steps, type, badges, countries, and what create and edit send.
#include "shared/tribes/presentation/create_tribe_cubit.h"
#include "support/state_recorder.h"
#include "tribes_test_support.h"
#include "support/signed_in_user.h"

#include <QJsonArray>

using namespace tamsel;
using namespace tamsel::create_tribe;
using namespace tamsel::test;

namespace {

// The ids differ from the positions: position 0 holds "1" and position 1 holds "3".
// selectTribeIcon takes a position, while the form sends the id.
QJsonObject icons()
{
    return {{"success", true},
            {"data", QJsonArray{QJsonObject{{"id", "1"}, {"icon", "https://x.test/1.png"}},
                                QJsonObject{{"id", "3"}, {"icon", "https://x.test/3.png"}}}}};
}

// The default badge "3" is one that icons() offers; a test passes another id to get a badge that
// is not on offer.
SingleTribeData tribeRecord(const QString &id, int cups, const QString &iconId = "3")
{
    QJsonObject json{{"id", id}, {"name", "Old name"}, {"description", "d"}, {"location", "Jordan"},
                     {"icon", "https://x.test/3.png"}, {"icon_id", iconId}, {"invitation_type", "2"},
                     {"required_cups_count", cups}};
    return SingleTribeData::fromJson(json, "7");
}

class CreateTribeCubitTest : public TribesTest {
protected:
    void SetUp() override
    {
        // The base setup has to run before the session and the network double are used. The badge
        // reply is registered here so that it is ready when initForm loads the badges.
        TribesTest::SetUp();
        session().appLanguage = QStringLiteral("en");
        network().on("GET", "/api/v2/tribes-icons").reply(200, icons());
        cubit = getIt().get<CreateTribeCubit>();
    }
    std::shared_ptr<CreateTribeCubit> cubit;
};

// The fields of a sent multipart form, by name.
QMap<QString, QString> formFields(const QByteArray &body)
{
    QMap<QString, QString> fields;
    const QString text = QString::fromUtf8(body);
    // Matches a part whose name is followed directly by the blank line and the value, so
    // name="icon", a blank line and 1 give icon = 1. A part with a further header after the name
    // is left out, and a value ends at its first carriage return.
    static const QRegularExpression field(QStringLiteral("name=\"([^\"]+)\"\\r\\n\\r\\n([^\\r]*)\\r\\n"));
    for (auto it = field.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        fields.insert(m.captured(1), m.captured(2));
    }
    return fields;
}

} // namespace

// A value takes the nearest step. 4400 is 100 above 4300 and stays at index 13, 4450 is the middle
// between 4300 and 4600, and 4451 moves on to 14. Values outside the range take the first or last
// step: -5 gives 0 and 99999 gives 25.
TEST(CupsSteps, StepsOfAValue)
{
    const struct {
        int cups;
        int index;
    } rows[] = {{0, 0}, {300, 1}, {4300, 13}, {10000, 25}, {4400, 13}, {4450, 13} /* as near: the lower */,
                {4451, 14}, {-5, 0}, {99999, 25}, {150, 0}};
    for (const auto &row : rows)
        EXPECT_EQ(cups_steps::indexOf(row.cups), row.index) << row.cups;
    // The steps form a ring of 26, so going back from the first gives the last and going on from
    // the last gives the first.
    EXPECT_EQ(cups_steps::previous(0), 25);
    EXPECT_EQ(cups_steps::next(25), 0);
    EXPECT_EQ(cups_steps::next(3), 4);
}

TEST_F(CreateTribeCubitTest, ANewFormAndItsSteppers)
{
    runTask(cubit->initForm(std::nullopt));
    EXPECT_EQ(cubit->requiredCups(), 0);
    EXPECT_EQ(cubit->invitationType(), 1);
    // A new form starts on the first step, so one step down wraps to the last, 10000, and one step
    // up returns to 0.
    cubit->decreaseRequiredCups();
    EXPECT_EQ(cubit->requiredCups(), 10000);
    cubit->increaseRequiredCups();
    EXPECT_EQ(cubit->requiredCups(), 0);
    // Two changes lead back to the start, so the type switches between two values.
    cubit->changeInvitationType();
    cubit->changeInvitationType();
    EXPECT_EQ(cubit->invitationType(), 1);
    EXPECT_FALSE(cubit->canCreate());
    // The badge, the name and the country are set one after another; only with all three in place
    // does canCreate turn true.
    cubit->selectTribeIcon(1);
    cubit->setName("Riders");
    EXPECT_FALSE(cubit->canCreate()); // no location yet
    cubit->selectCountry("JO");
    EXPECT_EQ(cubit->location(), "Jordan");
    EXPECT_TRUE(cubit->canCreate()); // the description may stay empty
}

// The name and the description announce only a change to or from empty.
TEST_F(CreateTribeCubitTest, TypingAnnouncesOnlyAnEmptyOrAFirstCharacter)
{
    runTask(cubit->initForm(std::nullopt));
    // Attached after initForm, so the states of loading the form are not recorded.
    StateRecorder states(*cubit);
    const auto typed = [&](auto set, const char *text) {
        // Cleared before each call, so the result speaks of this one change and not of an earlier
        // one.
        states.names.clear();
        set(QString::fromLatin1(text));
        return states.names.contains("TypingRender");
    };
    const auto name = [this](const QString &t) { cubit->setName(t); };
    const auto description = [this](const QString &t) { cubit->setDescription(t); };
    EXPECT_TRUE(typed(name, "R"));
    EXPECT_FALSE(typed(name, "Ri"));
    // Shortening "Ri" to "R" is announced although neither text is empty: what counts is that the
    // new text has at most one character, however it was reached.
    EXPECT_TRUE(typed(name, "R"));
    EXPECT_TRUE(typed(name, ""));
    EXPECT_TRUE(typed(description, "A"));
    EXPECT_FALSE(typed(description, "A long one"));
    EXPECT_TRUE(typed(description, ""));
}

TEST_F(CreateTribeCubitTest, TheCountryPickerLeavesOutItsExcludedCodes)
{
    bool listed = false;
    for (const QVariant &entry : cubit->countries(QString()))
        listed = listed || entry.toMap().value("code") == "IL";
    EXPECT_FALSE(listed);
    // Choosing an excluded code directly has no effect either, so the rule does not rest on the
    // list alone.
    cubit->selectCountry("IL");
    EXPECT_EQ(cubit->location(), QString());
    // The location is the country's name in the language set at the moment of choosing, so the
    // switch has to come before selectCountry.
    session().appLanguage = QStringLiteral("ar");
    cubit->selectCountry("EG");
    EXPECT_EQ(cubit->location(), QStringLiteral("مصر"));
}

TEST_F(CreateTribeCubitTest, EditingAValueThatIsNoStepStartsOnTheNearestStep)
{
    runTask(cubit->initForm(tribeRecord("11", 4400)));
    EXPECT_EQ(cubit->requiredCups(), 4300);
    // The step down starts from 4300, where the form was placed, not from the record's 4400.
    cubit->decreaseRequiredCups();
    EXPECT_EQ(cubit->requiredCups(), 4000); // stays within the steps
    EXPECT_EQ(cubit->invitationType(), 2);
    ASSERT_TRUE(cubit->selectedTribeIcon());
    EXPECT_EQ(cubit->selectedTribeIcon()->id, QStringLiteral("3"));
    cubit->setName("New name"); // a tribe keeps its name
    EXPECT_EQ(cubit->name(), "Old name");
}

// The record names badge "99" while only "1" and "3" are offered. The badge stays unset and the
// rest of the record still fills the form.
TEST_F(CreateTribeCubitTest, ABadgeNotOfferedIsNotChosen)
{
    runTask(cubit->initForm(tribeRecord("11", 4300, "99")));
    EXPECT_FALSE(cubit->selectedTribeIcon());
    EXPECT_EQ(cubit->requiredCups(), 4300);
}

TEST_F(CreateTribeCubitTest, TheEditGoesToTheUsersTribeAndReplacesIt)
{
    runTask(cubit->initForm(tribeRecord("15", 600)));
    // A good answer is ready on purpose: if the edit were sent without a tribe of the user's, it
    // would succeed and the next check would fail.
    network().on("POST", "/api/v2/tribes/15").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"id", "15"}}}});
    runTask(cubit->updateTribe());
    EXPECT_TRUE(cubit->isIn<UpdateTribeFailure>()) << "no tribe of the user's: nothing is sent";
    EXPECT_TRUE(network().requestsTo("POST", "/api/v2/tribes/15").isEmpty());

    // The profile's tribe is called "mine" and the reply's "renewed", so the last check can tell
    // that the reply took its place.
    test::changeProfile([&](ProfileModel &p) { p.tribeData = TribeModel::fromJson(QJsonObject{{"id", "15"}, {"name", "mine"}}); });
    network().on("POST", "/api/v2/tribes/15").reply(200, QJsonObject{{"success", true}, {"message", "ok"}, {"data", QJsonObject{{"id", "15"}, {"name", "renewed"}}}});
    runTask(cubit->updateTribe());
    EXPECT_EQ(network().last().path(), "/api/v2/tribes/15");
    EXPECT_TRUE(cubit->isIn<UpdateTribeSuccess>());
    EXPECT_EQ(test::account().ownTribe()->name, QStringLiteral("renewed"));
}

TEST_F(CreateTribeCubitTest, CreateSendsTheFormAndKeepsTheNewTribe)
{
    runTask(cubit->initForm(std::nullopt));
    cubit->selectTribeIcon(0);
    cubit->setName("Riders");
    cubit->selectCountry("SA");
    // One step up from 0 is 300, the count expected in the form below.
    cubit->increaseRequiredCups();
    network().on("POST", "/api/v2/tribes").reply(200, QJsonObject{{"success", true}, {"message", "created"}, {"data", QJsonObject{{"id", "17"}}}});
    StateRecorder states(*cubit);
    runTask(cubit->createTribe());
    // The full list is compared, so an additional state between or after these two would fail.
    EXPECT_EQ(states.names, (QStringList{"CreateTribeLoading", "CreateTribeSuccess"}));
    const auto fields = formFields(network().last().body);
    EXPECT_EQ(fields.value("icon"), "1");
    EXPECT_EQ(fields.value("name"), "Riders");
    EXPECT_EQ(fields.value("description"), "");
    EXPECT_EQ(fields.value("location"), "Saudi Arabia");
    EXPECT_EQ(fields.value("required_cups_count"), "300");
    EXPECT_EQ(fields.value("invitation_type"), "1");
    // Fatal because the next line reads through the result, which is empty when the user has no
    // tribe.
    ASSERT_TRUE(test::account().ownTribe());
    EXPECT_EQ(test::account().ownTribe()->id, QStringLiteral("17"));

    network().on("POST", "/api/v2/tribes").reply(500, QJsonObject{{"message", "boom"}});
    runTask(cubit->createTribe());
    EXPECT_TRUE(cubit->isIn<CreateTribeFailure>());
    // The request succeeds with status 200 and the body refuses it; that ends in the same failure
    // state as the 500 above.
    network().on("POST", "/api/v2/tribes").reply(200, QJsonObject{{"success", false}, {"message", "taken"}});
    runTask(cubit->createTribe());
    ASSERT_TRUE(cubit->stateAs<CreateTribeFailure>());
    // The state before this call was already a failure, so only the text "taken" shows that this
    // one is new.
    EXPECT_EQ(cubit->stateAs<CreateTribeFailure>()->message, "taken");
}
