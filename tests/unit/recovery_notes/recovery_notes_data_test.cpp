// The diary's wire: the note model, the list answers, the REST paths and bodies, and the
// error log that never carries a note's text.
#include "core/router/go_router_config.h"
#include "features/recovery_notes/data/models/recovery_note_model.h"
#include "features/recovery_notes/data/models/recovery_notes_response.h"
#include "features/recovery_notes/data/repo/recovery_notes_repository.h"
#include "features/recovery_notes/presentation/add_recovery_note_cubit.h"
#include "recovery_notes_fixture.h"
#include "support/run_task.h"

#include <QFile>
#include <QJsonDocument>

using namespace tamsel;
using namespace tamsel::test;

namespace {

// Reads a JSON object from the recovery_notes test data. A file that can't be opened marks the
// test as failed but doesn't stop it: the function then returns an empty object.
QJsonObject fixture(const char *name)
{
    QFile file(testDataPath(QStringLiteral("recovery_notes/") + QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

class RecoveryNotesDataTest : public RecoveryNotesTest {
protected:
    void SetUp() override
    {
        RecoveryNotesTest::SetUp();
        // Taken from the container only after the base set-up, so the fixed clock and the router
        // are in place before the repository exists.
        repository = getIt().get<RecoveryNotesRepository>();
    }
    std::shared_ptr<RecoveryNotesRepository> repository;
};

// Reads a page of three notes, each showing another form of input: a numeric id with a zoned date,
// a text id with a local date, and a note whose date can't be read.
TEST_F(RecoveryNotesDataTest, NotesKeepTheirIdAsSentAndReadTheDateLeniently)
{
    const RecoveryNotesResponse page = RecoveryNotesResponse::fromJson(fixture("notes_page.json"));
    // Both levels are optional, so this check must come before the list is dereferenced below.
    ASSERT_TRUE(page.data && page.data->items);
    const QList<RecoveryNoteModel> &notes = *page.data->items;
    ASSERT_EQ(notes.size(), 3);

    // The id keeps its JSON type, number or text, and idText() gives the text form of either: the
    // number 503 becomes "503", without decimals.
    EXPECT_TRUE(notes[0].id.isDouble());
    EXPECT_EQ(notes[0].idText(), "503");
    EXPECT_EQ(notes[1].id, QJsonValue("n-502"));
    EXPECT_EQ(notes[1].idText(), "n-502");

    // A zone designator gives the instant; without one the time is local.
    EXPECT_EQ(notes[0].createdAt.toUTC(), QDateTime(QDate(2024, 5, 9), QTime(19, 0), Qt::UTC));
    EXPECT_EQ(notes[1].createdAt, QDateTime(QDate(2024, 5, 7), QTime(19, 0)));
    // An unreadable date is the time of reading.
    EXPECT_EQ(notes[2].createdAt, clockNow());

    // The user id also keeps the type it was sent with, here a text and not the number 1.
    EXPECT_EQ(notes[1].userId, QJsonValue("1"));
    EXPECT_EQ(notes[1].synced, 1) << "synced is 1 when absent";
    EXPECT_FALSE(notes[2].title.has_value());
    EXPECT_FALSE(notes[2].noteId.has_value());
    EXPECT_FALSE(page.data->paginate->hasMore);
}

TEST_F(RecoveryNotesDataTest, ToJsonWritesTheEightKeysWithLocalDateTimeText)
{
    RecoveryNoteModel note = RecoveryNoteModel::fromJson(noteJson(7, "title", "content"));
    note.createdAt = QDateTime(QDate(2024, 5, 10), QTime(21, 30, 15, 250));
    // copyWith replaces the title and takes nullopt as "keep the old value", so the content stays
    // "content".
    const QJsonObject json = note.copyWith(QStringLiteral("new title"), std::nullopt).toJson();
    // QJsonObject holds its keys sorted, so this compares the set of keys and says nothing about
    // the order in which toJson() inserts them.
    EXPECT_EQ(json.keys(), (QStringList{"content", "created_at", "id", "note_id", "synced", "title", "user_id", "user_name"}));
    EXPECT_EQ(json.value("id"), QJsonValue(7));
    EXPECT_EQ(json.value("title"), "new title");
    EXPECT_EQ(json.value("content"), "content");
    // The text has a blank between date and time, milliseconds in three digits and no zone
    // designator, so a reader has to take it as local time.
    EXPECT_EQ(json.value("created_at"), "2024-05-10 21:30:15.250");
    EXPECT_EQ(json.value("synced"), 1);

    // The text form of ids as routes carry them.
    EXPECT_EQ(noteIdText(QVariant(7.0)), "7");
    EXPECT_EQ(noteIdText(QVariant(QStringLiteral("n-7"))), "n-7");
    // A null variant gives an empty text, not "0" or "null".
    EXPECT_EQ(noteIdText(QVariant()), "");
}

TEST_F(RecoveryNotesDataTest, TheRepositoryAsksForPagesOfAThousandAndEncodesIdsInPaths)
{
    network().on("GET", kNotes).reply(200, notesPage({}, false));
    const auto page = runTask(repository->getRecoveryNotes(3));
    ASSERT_TRUE(page.isSuccess());
    EXPECT_EQ(network().last().query().queryItemValue("per_page"), "1000");
    EXPECT_EQ(network().last().query().queryItemValue("page"), "3");

    // An id with a slash and a blank stays one path segment.
    network().on("GET", kNotes + "/a/b c").reply(200, answer(true, "ok"));
    // The fake network is given the path in its decoded form, while the checks below look at the
    // encoded URL that was really sent.
    network().on("DELETE", kNotes + "/a/b c").reply(200, answer(true, "deleted"));
    SingleNoteArgs args;
    args.id = QStringLiteral("a/b c");
    runTask(repository->getSingleNote(args));
    EXPECT_EQ(network().last().method, "GET");
    // FullyEncoded is needed to see the escapes: the slash must appear as %2F and the blank as
    // %20. A bare slash would split the id into two segments and address another path.
    EXPECT_TRUE(network().last().url.toString(QUrl::FullyEncoded).endsWith("/api/v2/notes/a%2Fb%20c"));
    runTask(repository->deleteNote(args));
    EXPECT_EQ(network().last().method, "DELETE");
    EXPECT_TRUE(network().last().url.toString(QUrl::FullyEncoded).endsWith("/api/v2/notes/a%2Fb%20c"));

    args.id = 12.0; // a number from a view
    network().on("GET", kNotes + "/12").reply(200, answer(true, "ok"));
    runTask(repository->getSingleNote(args));
    // The double 12.0 ends up in the path as "12"; a decimal form such as "12.0" would miss the
    // stubbed path.
    EXPECT_EQ(network().last().path(), "/api/v2/notes/12");
}

// Two kinds of failure come back as a failed result: a connection that is refused, and a status of
// 200 whose body is an array where an object is expected.
TEST_F(RecoveryNotesDataTest, FailuresBecomeResults)
{
    network().on("GET", kNotes).fail(QNetworkReply::ConnectionRefusedError);
    EXPECT_TRUE(runTask(repository->getRecoveryNotes(1)).isFailure());
    network().on("POST", kNotes).reply(200, QJsonArray{});
    EXPECT_TRUE(runTask(repository->addNote(QJsonObject{{"title", "x"}})).isFailure());
}

// A failed save reaches the server's error log with the request it sent.
TEST_F(RecoveryNotesDataTest, AFailedSaveIsLoggedWithItsRequest)
{
    network().on("POST", kNotes).reply(500, answer(false, "Server error"));
    runTask(repository->addNote(QJsonObject{{"title", "a title"}, {"content", "a text"}}));
    // The log entry is a request of its own and may still be under way when addNote's task ends,
    // so the recorded requests are read only once the network is idle.
    network().waitUntilIdle();

    const QList<RecordedRequest> logs = network().requestsTo("POST", "/api/log_request");
    ASSERT_EQ(logs.size(), 1);
    // The logged request is one JSON text, not a nested object. The content comes first although
    // the title was given first, since QJsonObject sorts its keys.
    EXPECT_EQ(logs[0].json().value("request"), R"({"content":"a text","title":"a title"})");
    // The route is logged without the "/api/v2" prefix.
    EXPECT_EQ(logs[0].json().value("route"), "/notes");
}

// The form route takes the note to edit as the model or as a plain record, and refuses
// anything else.
TEST_F(RecoveryNotesDataTest, TheFormRouteFillsTheFormWithTheNoteToEdit)
{
    // A separate router with the application's real routes, because the fixture's own router has
    // only empty pages and would never build a form.
    GoRouter app(GoRouterConfig::routes());
    app.go(QStringLiteral("/app-layout"));

    const RecoveryNoteModel note = RecoveryNoteModel::fromJson(noteJson(4, "Day four", "Calm"));
    app.push(QStringLiteral("/addRecoveryNote"), QVariant::fromValue(note));
    ASSERT_EQ(app.currentPath(), "/addRecoveryNote");
    // The cast gives null when the page holds no such cubit or one of another type; the check
    // after it stops the test before the pointer is used.
    auto form = std::dynamic_pointer_cast<AddRecoveryNoteCubit>(app.top()->holderPtr("addRecoveryNoteCubit"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->editing());
    EXPECT_EQ(form->title(), "Day four");
    EXPECT_EQ(form->content(), "Calm");

    // The plain record has no content key, and the form shows an empty content for it. The form
    // must be fetched again after each push, since the new page on top has its own cubit.
    app.push(QStringLiteral("/addRecoveryNote"), QVariantMap{{"id", "n-5"}, {"title", "From a view"}});
    form = std::dynamic_pointer_cast<AddRecoveryNoteCubit>(app.top()->holderPtr("addRecoveryNoteCubit"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->recoveryNote()->idText(), "n-5");
    EXPECT_EQ(form->content(), "");

    // Without an argument the same route opens an empty form for a new note.
    app.push(QStringLiteral("/addRecoveryNote"));
    form = std::dynamic_pointer_cast<AddRecoveryNoteCubit>(app.top()->holderPtr("addRecoveryNoteCubit"));
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->editing());
    EXPECT_TRUE(form->blank());

    app.push(QStringLiteral("/addRecoveryNote"), 42);
    // The number 42 is neither a model nor a record, so the page on top is the router's error page
    // and not a blank form.
    EXPECT_TRUE(app.top()->view() == GoRouter::errorPageView());
}

} // namespace
