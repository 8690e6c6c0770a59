// The diary's holders and page states: paging, the single note, deletion, the form and its
// checks, and the refusals offline.
#include "core/network/network_info.h"
#include "features/recovery_notes/data/repo/recovery_notes_repository.h"
#include "features/recovery_notes/presentation/add_recovery_note_cubit.h"
#include "features/recovery_notes/presentation/add_recovery_note_page_state.h"
#include "features/recovery_notes/presentation/recovery_notes_cubit.h"
#include "features/recovery_notes/presentation/single_recovery_note_page_state.h"
#include "recovery_notes_fixture.h"
#include "support/run_task.h"
#include "support/state_recorder.h"

#include <QSignalSpy>

using namespace tamsel;
using namespace tamsel::test;
using namespace tamsel::recovery_notes;

namespace {

// Checks the diary's list, its single note and its form by running two cubits and their page
// states over the fake network. The list cubit loads the notes page by page and also holds the
// note being shown; the form cubit saves a new or edited note, after which the list is loaded from
// the start and a shown note is fetched again. The page states turn results into toasts and route
// changes, and they ask this connection check before an edit or a deletion. Work started by a page
// state has to be followed by settle() before its effects are read.
class StaticNetworkInfo final : public NetworkInfo {
public:
    bool online = true;
    // Reads the flag at the moment of the call, so a test can go from offline to online between
    // two actions of the same page state.
    QCoro::Task<bool> checkConnectivity() override { co_return online; }
};

// Sets the id alone and leaves the other arguments at their defaults, which is enough to load a
// note.
SingleNoteArgs argsOf(const QVariant &id)
{
    SingleNoteArgs args;
    args.id = id;
    return args;
}

// Makes its cubits directly over the registry's repository, so each test starts with an empty list
// and an empty form. The fixture owns them, and the page states get raw pointers.
class RecoveryNotesCubitTest : public RecoveryNotesTest {
protected:
    void SetUp() override
    {
        RecoveryNotesTest::SetUp();
        cubit = std::make_shared<RecoveryNotesCubit>(getIt().get<RecoveryNotesRepository>());
        form = std::make_shared<AddRecoveryNoteCubit>(getIt().get<RecoveryNotesRepository>());
        info = std::make_shared<StaticNetworkInfo>();
        single.wireByModule(); // as the views do; the test's connection check replaces the registry's
        formState.wireByModule();
        single.setRouter(router.get());
        single.setNetworkInfo(info);
        single.setCubit(cubit.get());
        formState.setRouter(router.get());
        formState.setCubit(form.get());
        // The form's page state needs the list cubit as well, because a successful save has to
        // reload the list and the note being shown there.
        formState.setNotesCubit(cubit.get());
    }
    void TearDown() override
    {
        // Outstanding replies are waited for first, so that none arrives at a cubit that is
        // already closed; the base class takes its environment down last because the cubits work
        // on it.
        network().waitUntilIdle();
        cubit->close();
        form->close();
        RecoveryNotesTest::TearDown();
    }
    QList<RecordedRequest> listRequests() { return network().requestsTo("GET", kNotes); }
    // Shows note `id` on the single page opened over the list.
    void showNote(int id)
    {
        // The reply is registered before the load that needs it, and both pages are pushed so that
        // closing the note page leads back to the list.
        network().on("GET", kNotes + "/" + QString::number(id))
            .reply(200, QJsonObject{{"success", true}, {"message", "ok"}, {"data", noteJson(id, "Day " + QString::number(id))}});
        router->push(QStringLiteral("/recoveryNotes"));
        router->push(QStringLiteral("/recoveryNote"));
        runTask(cubit->getSingleNote(argsOf(id)));
        // ASSERT in a helper ends just the helper. The calling test goes on, so a failed load here
        // shows up there as further failures.
        ASSERT_TRUE(cubit->hasNote());
    }
    // Used where a page state started the work and gives the test no task to wait for. The replies
    // are waited for first; then the events still queued are processed, so that toasts and route
    // changes are in place.
    void settle()
    {
        network().waitUntilIdle();
        QCoreApplication::processEvents();
    }

    std::shared_ptr<RecoveryNotesCubit> cubit;
    std::shared_ptr<AddRecoveryNoteCubit> form;
    std::shared_ptr<StaticNetworkInfo> info;
    // The page states are declared after the cubits and the connection check, so they are
    // destroyed before the objects they point to.
    SingleRecoveryNotePageState single;
    AddRecoveryNotePageState formState;
};

TEST_F(RecoveryNotesCubitTest, TheFirstPageAsksForAThousandAndAnAnswerWithoutMoreEndsThePaging)
{
    const struct {
        const char *name;
        // An empty optional makes a reply without the paginate block, false makes one that says
        // there is no more; both have to end the paging.
        std::optional<bool> hasMore;
    } cases[] = {{"no paginate block", std::nullopt}, {"hasMore false", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The request log is shared by both turns; without clearing it the second turn would count
        // two list requests instead of one.
        network().clearRequests();
        // A new cubit for each turn, because the previous one has reached its end and would send
        // nothing.
        auto fresh = std::make_shared<RecoveryNotesCubit>(getIt().get<RecoveryNotesRepository>());
        network().on("GET", kNotes).reply(200, notesPage({noteJson(1, "One"), noteJson(2, "Two")}, c.hasMore));
        StateRecorder states(*fresh);

        runTask(fresh->getRecoveryNotes());
        ASSERT_EQ(listRequests().size(), 1);
        EXPECT_EQ(listRequests()[0].query().queryItemValue("page"), "1");
        EXPECT_EQ(listRequests()[0].query().queryItemValue("per_page"), "1000");
        EXPECT_EQ(fresh->count(), 2);
        EXPECT_TRUE(fresh->isEnd());
        EXPECT_EQ(fresh->listStatus(), LoadStatus::Loaded);

        // Position 0 of a range of 0 is the end of a list too short to scroll, which would
        // normally ask for the next page. Neither this nor the direct call may send a request or
        // emit a state once the end is known.
        fresh->notesList()->viewedAt(0, 0);
        runTask(fresh->getRecoveryNotes());
        EXPECT_EQ(listRequests().size(), 1) << "nothing after the end";
        EXPECT_EQ(states.names, (QStringList{"GetRecoveryNotesLoading", "GetRecoveryNotesSuccess"}));
        // A cubit made inside the test is closed here, since TearDown() closes just the fixture's
        // two.
        fresh->close();
    }
}

TEST_F(RecoveryNotesCubitTest, TheNextPageLoadsOnlyWhenScrolledExactlyToTheEnd)
{
    // The two chained replies answer the first and the second request in that order.
    network().on("GET", kNotes)
        .reply(200, notesPage({noteJson(1, "One")}, true))
        .reply(200, notesPage({noteJson(2, "Two")}, false));
    runTask(cubit->getRecoveryNotes());
    // page() is the page to ask for next, so it stands at 2 once page 1 has arrived.
    EXPECT_EQ(cubit->page(), 2);

    // 120 of 400 is still above the end and loads nothing; 400 of 400 is the end and loads page 2,
    // whose note is added behind the first.
    cubit->notesList()->viewedAt(120, 400);
    settle();
    EXPECT_EQ(listRequests().size(), 1);
    cubit->notesList()->viewedAt(400, 400);
    settle();
    ASSERT_EQ(listRequests().size(), 2);
    EXPECT_EQ(listRequests()[1].query().queryItemValue("page"), "2");
    EXPECT_EQ(cubit->count(), 2);
    EXPECT_EQ(cubit->notes().at(1).title, "Two");
}

TEST_F(RecoveryNotesCubitTest, ASecondLoadWhileOneRunsSendsNothing)
{
    // The delay keeps the first load running while the second call is made.
    network().on("GET", kNotes).reply(200, notesPage({noteJson(1, "One")}, true)).after(std::chrono::milliseconds(50));
    // A QCoro task starts running when it is called and not when it is awaited, so this load is
    // already on its way at the next line.
    auto first = cubit->getRecoveryNotes();
    auto second = cubit->getRecoveryNotes();
    runTask(std::move(second));
    runTask(std::move(first));
    EXPECT_EQ(listRequests().size(), 1);
    EXPECT_EQ(cubit->count(), 1);
}

// Regression: a page still on its way when the list was reset (after a save) landed in the
// fresh list, and blocked the fresh load.
TEST_F(RecoveryNotesCubitTest, APageThatArrivesAfterAResetIsDropped)
{
    // The delay of 80 ms lets the old answer arrive after the reset and after the fresh page.
    network().on("GET", kNotes).reply(200, notesPage({noteJson(1, "Old")}, false)).after(std::chrono::milliseconds(80));
    auto stale = cubit->getRecoveryNotes();
    // The reset has two effects to prove: the page on its way no longer counts, and a new load may
    // start although the old one has not ended.
    cubit->resetPagination();
    network().on("GET", kNotes).reply(200, notesPage({noteJson(2, "Fresh")}, false));
    runTask(cubit->getRecoveryNotes());
    // The old load has to end before the checks; otherwise its late answer could still be
    // outstanding and the test would prove nothing.
    runTask(std::move(stale));
    ASSERT_EQ(cubit->count(), 1);
    EXPECT_EQ(cubit->notes().at(0).title, "Fresh");
    EXPECT_EQ(cubit->listStatus(), LoadStatus::Loaded);
}

TEST_F(RecoveryNotesCubitTest, LoadErrorsCarryTheServerMessageOrTheNetworkText)
{
    const struct {
        const char *name;
        int status;
        QJsonObject body;
        QString message;
    } cases[] = {
        {"refused", 200, answer(false, "Notes are closed"), "Notes are closed"},
        {"no data", 200, answer(true, "Nothing here"), "Nothing here"},
        {"server error", 500, answer(false, "The server is busy"), "The server is busy"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto fresh = std::make_shared<RecoveryNotesCubit>(getIt().get<RecoveryNotesRepository>());
        network().on("GET", kNotes).reply(c.status, c.body);
        // The same reply also serves the single note, so each row checks the list's error and the
        // note's error together.
        network().on("GET", kNotes + "/3").reply(c.status, c.body);
        runTask(fresh->getRecoveryNotes());
        EXPECT_TRUE(fresh->isIn<GetRecoveryNotesError>());
        EXPECT_EQ(fresh->listStatus(), LoadStatus::Failed);
        EXPECT_EQ(fresh->listError(), c.message);
        EXPECT_FALSE(fresh->isEnd()) << "a failed page may be asked again";

        runTask(fresh->getSingleNote(argsOf(3)));
        EXPECT_TRUE(fresh->isIn<GetSingleNoteError>());
        EXPECT_EQ(fresh->noteError(), c.message);
        EXPECT_FALSE(fresh->hasNote());
        fresh->close();
    }
}

TEST_F(RecoveryNotesCubitTest, TheSingleNoteIsForgottenWhileItLoadsAgain)
{
    showNote(5);
    EXPECT_EQ(cubit->noteTitle(), "Day 5");
    EXPECT_EQ(cubit->noteStatus(), LoadStatus::Loaded);
    // The delay of 30 ms leaves time to look at the cubit between the request and its answer.
    network().on("GET", kNotes + "/5").reply(200, QJsonObject{{"success", true}, {"data", noteJson(5, "Changed")}})
        .after(std::chrono::milliseconds(30));
    // Created after showNote(), so the states of the first load do not enter the recording.
    StateRecorder states(*cubit);
    // The refresh takes no id. The cubit has to remember which note was shown, although the note
    // itself is dropped while the new one loads.
    auto refresh = cubit->refreshSingleNote();
    EXPECT_FALSE(cubit->hasNote());
    EXPECT_EQ(cubit->noteStatus(), LoadStatus::Loading);
    runTask(std::move(refresh));
    EXPECT_EQ(cubit->noteTitle(), "Changed");
    EXPECT_EQ(states.names, (QStringList{"GetSingleNoteLoading", "GetSingleNoteSuccess"}));
}

TEST_F(RecoveryNotesCubitTest, DeletingRemovesTheNoteFromTheListThenClosesThePageWithTheMessage)
{
    network().on("GET", kNotes).reply(200, notesPage({noteJson(4, "Four"), noteJson(5, "Five"), noteJson(6, "Six")}, false));
    runTask(cubit->getRecoveryNotes());
    showNote(5);
    network().on("DELETE", kNotes + "/5").reply(200, answer(true, "The note was deleted"));
    bool listedAtClose = true;
    // Looks at the list at the moment the route changes. Of three notes two must be left by then;
    // if the page closed first, the size would still be 3 and the flag would stay true. It starts
    // as true so that a page that does not close fails as well.
    QObject::connect(router.get(), &GoRouter::locationChanged, [&] { listedAtClose = cubit->notes().size() != 2; });

    single.confirmDelete();
    settle();

    EXPECT_TRUE(cubit->isIn<DeleteNoteSuccess>());
    EXPECT_FALSE(listedAtClose) << "the note leaves the list before the page closes";
    ASSERT_EQ(cubit->count(), 2);
    EXPECT_EQ(cubit->notes().at(0).idText(), "4");
    EXPECT_EQ(cubit->notes().at(1).idText(), "6");
    EXPECT_EQ(router->currentPath(), "/recoveryNotes");
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts()[0], (Toast{"The note was deleted", ToastStates::success}));
}

TEST_F(RecoveryNotesCubitTest, ARefusedDeletionKeepsThePageAndShowsTheMessage)
{
    network().on("GET", kNotes).reply(200, notesPage({noteJson(5, "Five")}, false));
    runTask(cubit->getRecoveryNotes());
    showNote(5);
    // A refusal can come as HTTP 200 with success false or as a real error status; both must leave
    // the list and the page as they were.
    for (const auto &[status, body, message] : {std::tuple{200, answer(false, "Not allowed"), QString("Not allowed")},
                                                std::tuple{404, answer(false, "The note was not found"), QString("The note was not found")}}) {
        // Toasts add up over the turns, so they are cleared to make the count of one hold for each
        // reply.
        clearToasts();
        network().on("DELETE", kNotes + "/5").reply(status, body);
        single.confirmDelete();
        settle();
        EXPECT_TRUE(cubit->isIn<DeleteNoteError>());
        EXPECT_EQ(cubit->count(), 1);
        EXPECT_EQ(router->currentPath(), "/recoveryNote");
        ASSERT_EQ(toasts().size(), 1);
        EXPECT_EQ(toasts()[0], (Toast{message, ToastStates::error}));
    }
}

TEST_F(RecoveryNotesCubitTest, OfflineEditAndDeleteShowWhyAndOpenNothing)
{
    showNote(5);
    // showNote() has sent a request of its own, which must not count against the check that being
    // offline sends nothing.
    network().clearRequests();
    info->online = false;
    // The page state does not ask the question itself but emits this signal for its view, so the
    // count shows whether the user would be asked.
    QSignalSpy asked(&single, &SingleRecoveryNotePageState::deleteRequested);

    single.edit();
    settle();
    single.askDelete();
    settle();

    EXPECT_EQ(router->currentPath(), "/recoveryNote");
    EXPECT_EQ(asked.count(), 0);
    EXPECT_TRUE(network().requests().isEmpty());
    EXPECT_EQ(toastTexts(), (QStringList{"You must be online to edit note", "You must be online to delete note"}));

    // Online: the form opens with the shown note, and the question is asked.
    info->online = true;
    single.edit();
    // The connection check is a coroutine, so the route is read after settle() and not right after
    // edit().
    settle();
    ASSERT_EQ(router->currentPath(), "/addRecoveryNote");
    EXPECT_EQ(router->top()->extra().value<RecoveryNoteModel>().idText(), "5");
    single.askDelete();
    settle();
    EXPECT_EQ(asked.count(), 1);
}

// An empty title or content stops the form with "field required" under the field.
TEST_F(RecoveryNotesCubitTest, EmptyFieldsStopTheForm)
{
    // Title and content are judged independently, so two empty fields give two errors at once and
    // a filled one clears its own.
    const struct {
        const char *title;
        const char *content;
        const char *titleError;
        const char *contentError;
    } cases[] = {
        {"", "", "field required", "field required"},
        {"", "text", "field required", ""},
        {"title", "", "", "field required"},
        {"title", "text", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.title) + "/" + c.content);
        form->setTitle(QString::fromUtf8(c.title));
        form->setContent(QString::fromUtf8(c.content));
        const bool valid = form->validate();
        EXPECT_EQ(valid, QString::fromUtf8(c.titleError).isEmpty() && QString::fromUtf8(c.contentError).isEmpty());
        EXPECT_EQ(form->titleError(), c.titleError);
        EXPECT_EQ(form->contentError(), c.contentError);
    }

    // The last row left both fields filled. Emptying the title makes the form invalid again, and
    // send() has to notice that by itself.
    form->setTitle(QString());
    form->send();
    settle();
    EXPECT_TRUE(network().requestsTo("POST", kNotes).isEmpty());

    session().appLanguage = QStringLiteral("ar");
    form->validate();
    EXPECT_EQ(form->titleError(), "الحقل مطلوب");
}

TEST_F(RecoveryNotesCubitTest, ANewNoteSendsTheFiveKeysThenReloadsTheListAndCloses)
{
    network().on("GET", kNotes).reply(200, notesPage({noteJson(1, "One")}, false));
    runTask(cubit->getRecoveryNotes());
    router->push(QStringLiteral("/recoveryNotes"));
    router->push(QStringLiteral("/addRecoveryNote"));
    network().on("POST", kNotes).reply(200, answer(true, "The note was added"));
    network().on("GET", kNotes).reply(200, notesPage({noteJson(2, "New"), noteJson(1, "One")}, false));
    // Clears the record of sent requests, not the replies registered above, so the counts below
    // cover just the save and the reload after it.
    network().clearRequests();

    form->setTitle(QStringLiteral("A calm day"));
    form->setContent(QStringLiteral("I walked after work.\nNo urges today."));
    StateRecorder states(*form);
    form->send();
    settle();

    EXPECT_EQ(states.names, (QStringList{"AddRecoveryNoteLoading", "AddRecoveryNoteSuccess"}));
    // value(0) gives an empty request if nothing was sent, so a missing POST shows as a failed
    // comparison and not as an access outside the list.
    const QJsonObject body = network().requestsTo("POST", kNotes).value(0).json();
    // The timestamp is recomputed after the save and has to match to the millisecond, which needs
    // a clock that stands still during the test. It is sent as a string, while "synced" is a
    // number.
    EXPECT_EQ(body, (QJsonObject{{"timestamp", QString::number(clockNow().toMSecsSinceEpoch())},
                                 {"title", "A calm day"},
                                 {"content", "I walked after work.\nNo urges today."},
                                 {"created_at", "2024-05-10 21:30:15.250"},
                                 {"synced", 0}}));
    // The list starts again from page 1 and shows the new note; no single note was shown.
    ASSERT_EQ(listRequests().size(), 1);
    EXPECT_EQ(listRequests()[0].query().queryItemValue("page"), "1");
    EXPECT_EQ(cubit->count(), 2);
    EXPECT_EQ(router->currentPath(), "/recoveryNotes");
    EXPECT_EQ(toasts(), (QList<Toast>{{"The note was added", ToastStates::success}}));
}

TEST_F(RecoveryNotesCubitTest, AnEditSendsTheWholeRecordAndRefreshesTheShownNote)
{
    showNote(5);
    router->push(QStringLiteral("/addRecoveryNote"));
    // Loading a note into the form makes it an edit: send() then posts to the address of note 5
    // and not to the list's.
    form->setRecoveryNote(*cubit->shownNote());
    EXPECT_EQ(form->title(), "Day 5");
    network().on("POST", kNotes + "/5").reply(200, answer(true, "The note was updated"));
    network().on("GET", kNotes).reply(200, notesPage({noteJson(5, "Day 5, later")}, false));
    network().on("GET", kNotes + "/5").reply(200, QJsonObject{{"success", true}, {"data", noteJson(5, "Day 5, later")}});
    network().clearRequests();

    form->setTitle(QStringLiteral("Day 5, later"));
    form->send();
    settle();

    QJsonObject expected = noteJson(5, "Day 5, later");
    // The record keeps the note's own day, 2024-05-09, and does not take the time of the edit; the
    // time is written with milliseconds, as for a new note.
    expected.insert("created_at", "2024-05-09 21:30:00.000");
    EXPECT_EQ(network().requestsTo("POST", kNotes + "/5").value(0).json(), expected);
    EXPECT_EQ(network().requestsTo("GET", kNotes + "/5").size(), 1) << "the shown note is loaded again";
    EXPECT_EQ(cubit->noteTitle(), "Day 5, later");
    EXPECT_EQ(router->currentPath(), "/recoveryNote");
    EXPECT_EQ(toastTexts(), QStringList{"The note was updated"});
}

TEST_F(RecoveryNotesCubitTest, ARefusedSaveStaysOnTheFormWithTheMessage)
{
    router->push(QStringLiteral("/addRecoveryNote"));
    form->setTitle(QStringLiteral("t"));
    form->setContent(QStringLiteral("c"));
    // The second turn sends the same form again without filling it. That works because a refusal
    // keeps the fields; an emptied title or content would stop the form before any request.
    for (const auto &[status, message] : {std::pair{200, QString("Try later")}, std::pair{422, QString("The title is required.")}}) {
        clearToasts();
        network().on("POST", kNotes).reply(status, answer(false, message));
        form->send();
        settle();
        EXPECT_TRUE(form->isIn<AddRecoveryNoteError>());
        EXPECT_FALSE(form->sending());
        EXPECT_EQ(router->currentPath(), "/addRecoveryNote");
        EXPECT_EQ(toasts(), (QList<Toast>{{message, ToastStates::error}}));
    }
}

TEST_F(RecoveryNotesCubitTest, LeavingTheFormAsksOnlyWhenAFieldHasText)
{
    router->push(QStringLiteral("/addRecoveryNote"));
    QSignalSpy asked(&formState, &AddRecoveryNotePageState::leaveRequested);
    // The form cubit is new and both fields are empty, so there is nothing to lose and no question
    // is asked.
    formState.back();
    EXPECT_EQ(router->currentPath(), "/app-layout") << "both fields empty: closes at once";

    // An untouched note being edited has filled fields: the question comes.
    router->push(QStringLiteral("/addRecoveryNote"));
    form->setRecoveryNote(RecoveryNoteModel::fromJson(noteJson(5, "Day 5")));
    formState.back();
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(router->currentPath(), "/addRecoveryNote");
    // The page closes on the answer and not on back(): false keeps the form open, true returns to
    // the page below.
    formState.leaveAnswered(false);
    EXPECT_EQ(router->currentPath(), "/addRecoveryNote");
    formState.leaveAnswered(true);
    EXPECT_EQ(router->currentPath(), "/app-layout");
}

} // namespace
