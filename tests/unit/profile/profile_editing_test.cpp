/*
 * Tests editing a profile from the form down to the multipart request, and the page states that
 * show it. Set-up loads a profile, fills the form and then removes the cached copy and the
 * recorded requests, so what is found later comes from the edit itself. Pictures come through a
 * fake picker and cropper, and server answers are scripted per test. The field and page states are
 * attached to the same cubit, so a change made through one is seen by the others. The last tests
 * use the real desktop picker with its bridge and check the size of an uploaded picture.
 */
#include "core/controllers/layout_settings.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/platform/image_cropper/image_cropper.h"
#include "core/platform/image_picker/image_picker.h"
#include "core/platform/secure_store/secure_store.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/upload_pictures.h"
#include "features/profile/presentation/edit_profile_page_state.h"
#include "features/profile/presentation/profile_cubit.h"
#include "features/profile/presentation/profile_page_state.h"
#include "features/profile/presentation/user_name_field_state.h"
#include "profile_test_support.h"
#include "support/fake_navigator.h"
#include "support/network_test.h"
#include "support/state_recorder.h"
#include "support/test_doubles.h"
#include "support/signed_in_user.h"
#include "support/toast_texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tamsel;
using namespace tamsel::account;
using namespace tamsel::profile;
using namespace std::chrono_literals;
using test::profileFixture;

namespace {

const QString kAccountPath = QStringLiteral("/api/settings/account");
const QString kCheckPath = QStringLiteral("/api/v2/check_username");

// The names of the multipart form's parts, in order.
QStringList formFields(const test::RecordedRequest &request)
{
    QStringList names;
    // The semicolon or space before name= keeps filename= from matching. From `form-data;
    // name="picture"; filename="a.jpg"` only "picture" is taken.
    static const QRegularExpression name(QStringLiteral("[; ]name=\"([^\"]+)\""));
    auto it = name.globalMatch(QString::fromUtf8(request.body));
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

// An edit is answered with the user one level deeper, under data.user, whereas the profile request
// has the profile directly under data.
QJsonObject answerWithUser(QJsonObject user)
{
    return QJsonObject{{"success", true}, {"message", "updated"}, {"data", QJsonObject{{"user", user}}}};
}

class ProfileEditingTest : public test::ProfileHolderTest {
protected:
    void SetUp() override
    {
        ProfileHolderTest::SetUp();
        cubit = getIt().get<ProfileCubit>();
        // The casts give access to the scripted answers of the fakes. They yield null if something
        // else is registered, which the assertion below catches before a test dereferences them.
        picker = std::dynamic_pointer_cast<FakeImagePicker>(getIt().get<ImagePicker>());
        cropper = std::dynamic_pointer_cast<FakeImageCropper>(getIt().get<ImageCropper>());
        ASSERT_TRUE(picker && cropper);

        member = profileFixture("profile/member.json");
        network().on("GET", "/api/v2/user").reply(200, QJsonObject{{"success", true}, {"data", member}});
        test::runTask(cubit->getProfile(false));
        settle();
        ASSERT_TRUE(cubit->hasProfile());
        // Loading has cached the profile. Without the copy, a test that finds one knows the edit
        // wrote it, and a failed edit can be checked for having written nothing.
        store->remove("profile");
        // The same object under a second name: the cubit holds the profile and the form fields
        // alike.
        form = cubit;
        form->initProfileForm();
        network().clearRequests();
    }
    // Gives an empty text both when nothing is cached and when the copy has no name, so comparing
    // with a real name fails in either case.
    QString cachedUserName() const
    {
        const std::optional<QString> cached = store->read("profile");
        if (!cached)
            return {};
        return ProfileModel::fromJson(QJsonDocument::fromJson(cached->toUtf8()).object()).userName.value_or(QString());
    }

    std::shared_ptr<ProfileCubit> form;
    std::shared_ptr<FakeImagePicker> picker;
    std::shared_ptr<FakeImageCropper> cropper;
    // The served profile as JSON. Tests change a copy of it to build the next server answer.
    QJsonObject member;
};

TEST_F(ProfileEditingTest, TheFormStartsFromTheHeldProfile)
{
    form->setFirstName("changed");
    form->selectGender("F");
    // Taken before the form is filled again, because filling it must give a new key.
    const int key = form->formKey();

    form->initProfileForm();

    EXPECT_EQ(form->firstName(), "Ahmad Salem");
    EXPECT_EQ(form->userName(), "ahmad_salem");
    EXPECT_EQ(form->gender(), "M");
    EXPECT_EQ(form->picture(), "");
    EXPECT_NE(form->formKey(), key);
}

TEST_F(ProfileEditingTest, EachEditSendsOnlyItsFieldsAndTakesTheNewProfile)
{
    // The action is stored as a function and not as a started task, since the form, the route and
    // the state recorder have to be ready before it runs.
    struct Case {
        const char *name;
        std::function<QCoro::Task<void>()> run;
        QStringList fields;
    };
    const QString picture = QDir::temp().filePath("tamsel-avatar.png");
    QImage(4, 4, QImage::Format_RGB32).save(picture);
    const std::vector<Case> cases{
        {"first name", [&] { return form->updateFirstName(); }, {"first_name"}},
        {"user name", [&] { return form->updateUsername(); }, {"user_name"}},
        {"picture", [&] { picker->answers.push_back(picture); return form->updateImage(); }, {"picture"}},
        {"whole profile", [&] { return form->updateProfile(); }, {"first_name", "user_name", "gender"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        network().clearRequests();
        // Puts the form back to the held profile, so values left by the previous case do not leak
        // into this one.
        form->initProfileForm();
        form->setFirstName("Omar");
        form->setUserName("omar_new");
        QJsonObject updated = member;
        // The answer carries the new user name in every case, even when only the first name or the
        // picture was sent. Finding it in the held profile therefore shows that the server's
        // answer is taken over, not the form's text.
        updated["user_name"] = QStringLiteral("omar_new");
        network().on("POST", kAccountPath).reply(200, answerWithUser(updated));
        test::StateRecorder states(*form);

        test::runTask(c.run());
        settle();

        const auto sent = network().requestsTo("POST", kAccountPath);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(formFields(sent.first()), c.fields);
        EXPECT_EQ(states.names.last(), "UpdateProfileSuccess");
        EXPECT_EQ(cubit->profile()->userName, "omar_new");
        EXPECT_EQ(cachedUserName(), "omar_new");
        // Makes the next case prove its own caching instead of finding this one's copy.
        store->remove("profile");
    }
    // The picture goes under its own file name.
    form->initProfileForm();
    picker->answers.push_back(picture);
    network().clearRequests();
    test::runTask(form->updateImage());
    settle();
    EXPECT_TRUE(network().last().body.contains("filename=\"tamsel-avatar.jpg\""));
}

TEST_F(ProfileEditingTest, CompletingTheProfileSetsTheSessionGenderAndSendsThePicture)
{
    // Starts with "M" so that the later "F" is known to come from the completed edit.
    test::account().restoreGender(QStringLiteral("M"));
    const QString picture = QDir::temp().filePath("tamsel-complete.png");
    QImage(4, 4, QImage::Format_RGB32).save(picture);
    picker->answers.push_back(picture);
    test::runTask(form->selectImage());
    EXPECT_EQ(form->picture(), picture);
    EXPECT_TRUE(cropper->cropped.isEmpty()) << "completing the profile does not crop";
    // Created before the gender is chosen, so SelectGender belongs to the expected states while
    // picking the picture does not.
    test::StateRecorder states(*form);
    form->selectGender("F");
    QJsonObject updated = member;
    updated["gender"] = QStringLiteral("F");
    network().on("POST", kAccountPath).reply(200, answerWithUser(updated));

    test::runTask(form->updateProfile());
    settle();

    // The holder keeps and caches the new profile before it says the edit succeeded.
    EXPECT_EQ(states.names,
              (QStringList{"SelectGender", "UpdateProfileLoading", "UpdateCachedProfile", "UpdateProfileSuccess"}));
    EXPECT_EQ(formFields(network().last()), (QStringList{"first_name", "user_name", "gender", "picture"}));
    // In a multipart body an empty line ends a part's headers, so this finds a part whose whole
    // value is F.
    EXPECT_TRUE(network().last().body.contains("\r\n\r\nF\r\n"));
    EXPECT_EQ(test::account().gender(), "F");

    // An answer without a gender counts as "M".
    updated.remove("gender");
    // The form still has "F" selected, so the "M" below shows that the session follows the answer
    // and not the form.
    network().on("POST", kAccountPath).reply(200, answerWithUser(updated));
    test::runTask(form->updateProfile());
    EXPECT_EQ(test::account().gender(), "M");
}

TEST_F(ProfileEditingTest, ASecondSaveWhileTheFirstRunsSendsNothing)
{
    // The delay leaves the first save open while the second is asked for.
    network().on("POST", kAccountPath).reply(200, answerWithUser(member)).after(150ms);
    form->startUpdateProfile();
    // The loading state has to be set as soon as the save starts. It is checked before the second
    // call, because otherwise that call would not meet a running save.
    ASSERT_TRUE(form->isIn<UpdateProfileLoading>());
    form->startUpdateProfile();
    settle();
    EXPECT_EQ(network().requestsTo("POST", kAccountPath).size(), 1);
    EXPECT_TRUE(form->isIn<UpdateProfileSuccess>());
}

TEST_F(ProfileEditingTest, AFailedEditKeepsTheProfileAndTellsWhy)
{
    // The three answers fail at different levels: a refusal with status 200, a success that brings
    // no user, and no connection at all. The first two must show the server's own message, the
    // last the app's text for missing internet.
    struct Case {
        const char *name;
        std::function<void(test::FakeRoute &)> answer;
        QString message;
    };
    const std::vector<Case> cases{
        {"refused", [](test::FakeRoute &r) { r.reply(200, QJsonObject{{"success", false}, {"message", "Name refused"}}); }, "Name refused"},
        {"no data", [](test::FakeRoute &r) { r.reply(200, QJsonObject{{"success", true}, {"message", "No user"}}); }, "No user"},
        {"no connection", [](test::FakeRoute &r) { r.fail(QNetworkReply::ConnectionRefusedError); },
         NetworkExceptions::getErrorMessage(NetworkExceptions::noInternetConnection())},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.answer(network().on("POST", kAccountPath));
        form->setFirstName("Omar");
        test::StateRecorder states(*form);

        test::runTask(form->updateFirstName());
        settle();

        EXPECT_EQ(states.names, (QStringList{"UpdateProfileLoading", "UpdateProfileError"}));
        EXPECT_EQ(form->stateData().value("message").toString(), c.message);
        // The held first name is "Ahmad", while the form had been set to "Omar"; a failed save
        // must not carry the form's text over.
        EXPECT_EQ(cubit->profile()->firstName, "Ahmad");
        EXPECT_FALSE(store->read("profile")) << "nothing cached";
    }
}

// Backing out is not a failure: no loading state, no error and no request. The picture is never
// written to disk here, since only its path passes through the fakes.
TEST_F(ProfileEditingTest, CancellingThePickOrTheCropSendsNothing)
{
    const QString picture = QDir::temp().filePath("tamsel-cancel.png");
    test::StateRecorder states(*form);

    test::runTask(form->updateImage()); // the picker answers nothing
    EXPECT_TRUE(cropper->cropped.isEmpty());

    // The cropper notes the path even though it is cancelled, which proves that the second attempt
    // got past the picker.
    cropper->cancel = true;
    picker->answers.push_back(picture);
    test::runTask(form->updateImage());
    EXPECT_EQ(cropper->cropped, QStringList{picture});

    settle();
    EXPECT_TRUE(states.names.isEmpty());
    EXPECT_EQ(form->picture(), "");
    EXPECT_TRUE(network().requestsTo("POST", kAccountPath).isEmpty());
}

TEST_F(ProfileEditingTest, TheUserNameCheckGivesTheServersReason)
{
    network().on("POST", kCheckPath).reply(200, QJsonObject{{"success", true}, {"message", "free"}});
    form->setUserName("omar_1");
    test::StateRecorder states(*form);
    test::runTask(form->verifyUserName());
    EXPECT_EQ(network().last().json().value("user_name").toString(), "omar_1");

    // The message is taken from the body even though the status is 422, so the user reads the
    // server's reason.
    network().on("POST", kCheckPath).reply(422, QJsonObject{{"success", false}, {"message", "The user name has already been taken."}});
    test::runTask(form->verifyUserName());

    EXPECT_EQ(states.names, (QStringList{"VerifyUserNameLoading", "VerifyUserNameSuccess", "VerifyUserNameLoading",
                                         "VerifyUserNameError"}));
    EXPECT_EQ(form->stateData().value("message").toString(), "The user name has already been taken.");
}

// ---- The user-name field ----

TEST_F(ProfileEditingTest, TypingQuicklySendsOneCheckAfterTheLastStroke)
{
    network().on("POST", kCheckPath).reply(200, QJsonObject{{"success", true}});
    UserNameFieldState field;
    field.wireByModule(); // as its view does
    field.setCubit(form.get());

    field.textEdited("omar");   // too short: starts nothing
    // Longer than the 650 ms checked below, though a longer delay would still slip past it; the
    // name has four characters, one short of the required five.
    QTest::qWait(850);
    EXPECT_TRUE(network().requestsTo("POST", kCheckPath).isEmpty());

    for (const char *text : {"omar_", "omar_a", "omar_ab"}) {
        field.textEdited(QString::fromLatin1(text));
        // Shorter than the delay, so each stroke arrives while the previous one is still waiting
        // to be checked.
        QTest::qWait(200);
    }
    // The strokes fall at about 0, 200 and 400 ms and the loop ends at 600, so this reaches 1050
    // ms. That is long after the first stroke but only 650 after the last: having no request yet
    // shows that the wait starts again with each stroke.
    QTest::qWait(450); // 650 ms after the last stroke
    EXPECT_TRUE(network().requestsTo("POST", kCheckPath).isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !network().requestsTo("POST", kCheckPath).isEmpty(); }, 1000));
    settle();
    // Leaves time for a surplus check to turn up before they are counted.
    QTest::qWait(100);
    const auto checks = network().requestsTo("POST", kCheckPath);
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks.first().json().value("user_name").toString(), "omar_ab");
    EXPECT_EQ(field.statusText(), "omar_ab متاح");
}

TEST_F(ProfileEditingTest, TheLineUnderTheFieldFollowsTheCheck)
{
    UserNameFieldState field;
    field.wireByModule(); // as its view does
    field.setCubit(form.get());
    // The delay makes the busy phase visible between starting the check and settling.
    network().on("POST", kCheckPath).reply(422, QJsonObject{{"message", "Taken"}}).after(100ms);

    form->startVerifyUserName();
    EXPECT_TRUE(field.busy());
    EXPECT_EQ(field.statusKind(), "busy");
    EXPECT_EQ(field.statusText(), "جاري التحقق من اسم المستخدم...");
    EXPECT_FALSE(field.valid());
    EXPECT_EQ(field.validationError(), "") << "an error without text while checking";
    settle();

    EXPECT_FALSE(field.busy());
    EXPECT_EQ(field.errorMessage(), "Taken");
    EXPECT_EQ(field.statusKind(), "error");
    EXPECT_EQ(field.statusText(), "Taken");
    EXPECT_EQ(field.validationError(), "Taken");
    field.setMessageInStatus(false); // the form shows it as the field's error instead
    EXPECT_EQ(field.statusText(), "");

    // An empty name has its own message, which takes precedence over the server's "Taken" from the
    // earlier check.
    form->setUserName("");
    EXPECT_EQ(field.validationError(), "يرجى إدخال اسم المستخدم");
}

// The same button has two roles. Outside editing it validates the name and opens the field; while
// editing it saves. An empty or too short name gives a toast and the field stays closed.
TEST_F(ProfileEditingTest, TheCardButtonChecksTheNameBeforeEditingAndSaving)
{
    UserNameFieldState field;
    field.wireByModule(); // as its view does
    field.setCubit(form.get());
    int focusRequests = 0;
    QObject::connect(&field, &UserNameFieldState::focusRequested, [&] { ++focusRequests; });
    network().on("POST", kAccountPath).reply(200, answerWithUser(member));

    form->setUserName("");
    field.pressButton();
    form->setUserName("omar");
    field.pressButton();
    EXPECT_EQ(test::toastTexts(), (QStringList{"يرجى إدخال اسم المستخدم", "اسم المستخدم يجب أن يكون على الأقل 5 أحرف"}));
    EXPECT_FALSE(field.editing());

    form->setUserName("omar_1");
    field.pressButton();
    EXPECT_TRUE(field.editing());
    // The first accepted press must only open the field; saving takes a second one.
    EXPECT_TRUE(network().requestsTo("POST", kAccountPath).isEmpty());
    // The request for focus is waited for instead of being expected at once, so it may come a
    // little after the press.
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusRequests == 1; }, 1000));

    field.pressButton();
    settle();
    const auto sent = network().requestsTo("POST", kAccountPath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(formFields(sent.first()), QStringList{"user_name"});
    EXPECT_FALSE(field.editing()) << "a saved name ends editing";
}

TEST_F(ProfileEditingTest, ATakenNameMakesTheCardButtonDoNothing)
{
    UserNameFieldState field;
    field.wireByModule(); // as its view does
    field.setCubit(form.get());
    network().on("POST", kCheckPath).reply(422, QJsonObject{{"message", "Taken"}});
    // Six characters pass the length check, so it is the server's refusal that blocks the button.
    // The refusal also brings no toast.
    form->setUserName("omar_1");
    test::runTask(form->verifyUserName());

    field.pressButton();
    EXPECT_FALSE(field.editing());
    EXPECT_TRUE(test::toastTexts().isEmpty());
}

// ---- The settings page's end of a deletion ----

TEST_F(ProfileEditingTest, TheSettingsPageEndsADeletion)
{
    ProfilePageState page;
    page.wireByModule(); // as its view does
    page.setCubit(cubit.get());
    // The edit page's loading dialog closes on a deletion only; after a failure it stays.
    EditProfilePageState edit;
    edit.setCubit(cubit.get());
    // Watches the edit page, which listens to the same cubit as the settings page.
    QSignalSpy closed(&edit, &EditProfilePageState::deletionFinished);

    // The failure goes first, so the single signal counted at the end must stem from the
    // successful deletion.
    network().on("DELETE", "/api/user").fail(QNetworkReply::ConnectionRefusedError);
    test::runTask(cubit->deleteAccount());
    EXPECT_TRUE(test::toastTexts().isEmpty()); // a failed deletion shows nothing
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(navigator.calls.isEmpty());
    EXPECT_TRUE(cubit->hasProfile());

    network().on("DELETE", "/api/user").reply(200, QJsonObject{{"success", true}});
    test::runTask(cubit->deleteAccount());
    settle();
    EXPECT_EQ(closed.count(), 1);
    // Both page states follow the cubit, and still the login page must be opened exactly once.
    EXPECT_EQ(navigator.calls, QStringList{"pushAndRemoveUntil /login"});
}

// ---- The settings page's switches ----

TEST_F(ProfileEditingTest, TheDarkModeSwitchChangesTheLayoutAndFollowsIt)
{
    ProfilePageState page;
    page.wireByModule(); // as its view does
    page.setCubit(cubit.get());
    QSignalSpy changed(&page, &ProfilePageState::changed);
    // Looks the switch up by its key, so its place in the list may change. A missing switch is
    // reported as a failure of its own, because the false returned here would otherwise satisfy
    // the last check.
    const auto darkModeShown = [&page] {
        for (const QVariant &entry : page.entries()) {
            if (entry.toMap().value("key") == QStringLiteral("darkMode"))
                return entry.toMap().value("checked").toBool();
        }
        ADD_FAILURE() << "the page has no dark mode switch";
        return false;
    };

    page.toggle("darkMode", true);
    EXPECT_TRUE(session().isDarkMode);
    EXPECT_TRUE(darkModeShown());

    // A change made elsewhere (the shell) reaches the page too.
    changed.clear();
    // Changes the theme through the layout settings and not through the page. The signals of the
    // earlier toggle have been cleared, so the one found next comes from this change.
    getIt().get<LayoutSettings>()->changeTheme(false);
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_FALSE(darkModeShown());
}

TEST_F(ProfileEditingTest, TheVerificationEntryFollowsTheProfile)
{
    struct Case {
        const char *gender;
        bool verified;
        bool pending;
        QString kind;
        QString text;
    };
    // Shows which fact wins: gender "M" gives no entry text, a verified account beats a pending
    // request, and a pending request beats being unverified.
    const std::vector<Case> cases{
        {"M", false, false, "none", ""},
        {"F", true, true, "verified", "حسابك موثق الآن"},
        {"F", false, true, "pending", "الطلب قيد المراجعة"},
        {"F", false, false, "unverified", "الحساب غير موثق، وثقى لتستفيدى أكثر"},
    };
    ProfilePageState page;
    page.wireByModule(); // as its view does
    page.setCubit(cubit.get());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        QJsonObject profile = member;
        profile["gender"] = QString::fromLatin1(c.gender);
        profile["is_female_verified"] = c.verified;
        profile["has_pending_verification_request"] = c.pending;
        network().on("GET", "/api/v2/user").reply(200, QJsonObject{{"success", true}, {"data", profile}});
        test::runTask(cubit->getProfile(false));
        settle();

        EXPECT_EQ(page.verification().value("kind").toString(), c.kind);
        EXPECT_EQ(page.verification().value("text").toString(), c.text);
        // The navigator keeps earlier calls, so without this the last case would also count what
        // came before it.
        navigator.calls.clear();
        page.openVerification();
        // Only the unverified kind leads to the verification page; for the other three a tap does
        // nothing.
        EXPECT_EQ(navigator.calls, c.kind == "unverified" ? QStringList{"push /female-verification"} : QStringList{});
    }
}

// ---- The desktop picker and cropper ----

TEST(DesktopImageLayers, ThePickerAnswersWhatTheViewChose)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("me.png");
    QImage(2, 2, QImage::Format_RGB32).save(file);
    // One bridge serves the whole process and outlives this test. The handlers refer to local
    // variables, so they must not stay connected after it ends.
    ImagePickerBridge *bridge = ImagePickerBridge::instance();
    DesktopImagePicker picker;
    // The handler plays the part of the view and answers while the request is still being
    // signalled. The single-shot connection drops it after one call, so it cannot answer the
    // second request, which is meant to be cancelled.
    QObject::connect(bridge, &ImagePickerBridge::pickRequested, bridge, [&] { bridge->answer(QUrl::fromLocalFile(file)); },
                     Qt::SingleShotConnection);
    EXPECT_EQ(test::runTask(picker.pickImage()), file);

    QObject::connect(bridge, &ImagePickerBridge::pickRequested, bridge, [&] { bridge->cancel(); }, Qt::SingleShotConnection);
    EXPECT_EQ(test::runTask(picker.pickImage()), std::nullopt);
    EXPECT_FALSE(bridge->pending());
}

// Regression: the bridge's constructor was public (inherited from QObject), so the QML engine
// built an instance of its own: the root view's file dialog listened to that one, the picker
// asked the other, no dialog opened and a second request cancelled the first.
TEST(DesktopImageLayers, TheViewsBridgeWasNotThePickersOne)
{
    // Passes when the view and the picker share one bridge, whatever the test's name suggests. A
    // small QML object takes the bridge as a view would, and its address is compared with the C++
    // instance.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Tamsel\nQtObject { property var bridge: ImagePickerBridge }",
                      QUrl(QStringLiteral("qrc:/image_picker_bridge.qml")));
    // Creation fails if the module or the type cannot be found; the assertion then prints the QML
    // error instead of dereferencing null below.
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();
    EXPECT_EQ(view->property("bridge").value<QObject *>(), ImagePickerBridge::instance());
}

// Regression: the picked picture went up as it was, of any size and format.
TEST_F(ProfileEditingTest, PicturesWentUpAsPickedWithoutBoundOrReencoding)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("camera.png");
    // Large enough to need shrinking, and with sides of 4:3 so that a distorted result would show
    // in the height.
    QImage(4000, 3000, QImage::Format_RGB32).save(picture);
    picker->answers.push_back(picture);
    network().on("POST", kAccountPath).reply(200, answerWithUser(member));

    test::runTask(form->updateImage());
    settle();

    const QByteArray body = network().last().body;
    ASSERT_TRUE(body.contains("filename=\"camera.jpg\""));
    // Finds the picture's part by its file name, then the empty line that ends its headers; the 4
    // skips those line breaks. The slice runs on into the closing boundary, which the JPEG reader
    // ignores after the end of the image.
    const qsizetype start = body.indexOf("\r\n\r\n", body.indexOf("filename=\"camera.jpg\"")) + 4;
    const QImage sent = QImage::fromData(body.mid(start), "JPEG");
    // The long side comes down to the limit and the short side follows: 3000 × 2048 / 4000 = 1536,
    // so the proportions hold with a limit of 2048.
    EXPECT_EQ(sent.size(), QSize(UploadPictures::kMaxSide, 1536));
    EXPECT_TRUE(QFileInfo::exists(picture)) << "the picked file stays";

    // A file that is no picture sends nothing and says why.
    const QString broken = dir.filePath("broken.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();
    picker->answers.push_back(broken);
    network().clearRequests();
    test::StateRecorder states(*form);
    test::runTask(form->updateImage());
    settle();
    EXPECT_TRUE(network().requestsTo("POST", kAccountPath).isEmpty());
    EXPECT_EQ(states.names.last(), "UpdateProfileError");
    // A failed attempt must not leave the form marked as updating, even though no request was
    // sent.
    EXPECT_FALSE(form->isUpdating());
}

} // namespace
