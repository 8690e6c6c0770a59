// The pictures library: the refresh rule between the server, the table PICTURES, the stamp
// "pictures_edit_date" and the file cache; the download of one picture; the holder's list
// and its per-address download flags.
#include "core/config/app_config.h"
#include "core/helpers/cache_manager_helper.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/platform/file_cache/file_cache.h"
#include "core/utilities/utils.h"
#include "features/pictures/data/repo/pictures_local_service.h"
#include "features/pictures/data/repo/pictures_repo.h"
#include "features/pictures/presentation/picture_view_state.h"
#include "features/pictures/presentation/pictures_cubit.h"
#include "support/loopback_http_server.h"
#include "support/state_recorder.h"
#include "support/test_doubles.h"
#include "unit/accounts/accounts_test.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tamsel;
using namespace tamsel::test;

namespace {

const QString kPictures = QStringLiteral("/api/v2/offline_content");
const QString kStampKey = QStringLiteral("pictures_edit_date");

// The stamp has three forms: a text is sent as it is, Null sends the key with null, and Undefined
// leaves the key out. With success false the list is still sent, so a test can tell whether its
// pictures were taken all the same.
QJsonObject picturesAnswer(const QStringList &urls, const QJsonValue &stamp, bool success = true)
{
    QJsonArray files;
    for (const QString &url : urls)
        files.append(QJsonObject{{"url", url}});
    QJsonObject data{{"files", files}};
    if (!stamp.isUndefined())
        data.insert("last_modified_at", stamp);
    return QJsonObject{{"success", success}, {"message", "ok"}, {"data", data}};
}

// Keeps the order, so a comparison checks the sequence of the pictures too.
QStringList urlsOf(const QList<PictureModel> &pictures)
{
    QStringList urls;
    for (const PictureModel &p : pictures)
        urls << p.url;
    return urls;
}

// Uses the repository, the table and the file cache of the registry. The list is answered by the
// fake network and the picture files by a loopback server, so a test can compare what was
// answered, stored and cached.
class PicturesTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        // Picture files the file cache fetches from a loopback server (it takes web addresses only).
        for (const char *name : {"a.jpg", "b.jpg", "old.jpg"}) {
            const QByteArray path = QByteArray("/") + name;
            pictureServer.on(path, LoopbackAnswer::ok(QByteArray("jpeg of ") + name));
            urls[QString::fromLatin1(name)] = pictureServer.url(QString::fromLatin1(path));
        }
        db = getIt().get<DatabaseHelper>();
        files = getIt().get<FileCache>();
        repo = getIt().get<PicturesRepo>();
    }

    // Between the cases of a table: an empty table, no stamp, an empty file cache.
    void resetStorage(const QStringList &tableUrls, const std::optional<QString> &stamp)
    {
        // Clearing first makes the table hold exactly the given addresses.
        db->clearTable("PICTURES");
        for (const QString &url : tableUrls)
            db->insertIntoDatabase({{"picture_url", url}}, "PICTURES");
        // Without a stamp the key is removed and not written with some other value, so that
        // reading it answers nothing, as on a first start.
        if (stamp)
            getIt().get<SharedPrefHelper>()->setString(kStampKey, *stamp);
        else
            getIt().get<SharedPrefHelper>()->removeValue(kStampKey);
        // Iterating a QMap gives its values, here the addresses and not the short names. Removing
        // them makes sure that a file found later was fetched by the case itself.
        for (const QString &url : urls)
            files->removeFile(url);
    }
    QStringList tableUrls() const
    {
        QStringList list;
        // Sorted by id, so that a comparison does not depend on the order in which the database
        // happens to give the rows.
        for (const QVariantMap &row : db->getFromDatabase("PICTURES", {}, {}, "id"))
            list << row.value("picture_url").toString();
        return list;
    }
    // Lets the background work (table, stamp, cache) run to its end.
    static void settle() { QTest::qWait(150); }

    LoopbackHttpServer pictureServer;
    QMap<QString, QString> urls;
    std::shared_ptr<DatabaseHelper> db;
    std::shared_ptr<FileCache> files;
    std::shared_ptr<PicturesRepo> repo;
};

// An answer with a stamp is shown in any case, but table, stamp and files are renewed only when
// its stamp differs from the stored one. With s1 stored and s1 answered, a and b are shown while
// the table keeps old; with s2 the table, the stamp and the files follow. An answer without stamp
// or data, an error or no connection gives the table's list and changes nothing.
TEST_F(PicturesTest, TheRefreshRuleRenewsTheCopyOnlyWhenTheStampChanges)
{
    const QString a = urls["a.jpg"], b = urls["b.jpg"], old = urls["old.jpg"];
    struct Case {
        const char *name;
        std::optional<QString> storedStamp;
        QStringList table;
        std::function<void(FakeRoute &)> server;
        QStringList shown;          // the list the call answers
        QStringList tableAfter;     // the table once the background work ended
        std::optional<QString> stampAfter;
        // Speaks of the two files the server lists, a.jpg and b.jpg, and not of old.jpg.
        bool filesCached;
    };
    // The lambdas below hold this list by reference, so it has to live as long as the cases.
    const QStringList fresh{a, b};
    const QList<Case> cases{
        {"first start", std::nullopt, {}, [&](FakeRoute &r) { r.reply(200, picturesAnswer(fresh, "s1")); },
         fresh, fresh, QStringLiteral("s1"), true},
        {"same stamp", QStringLiteral("s1"), {old}, [&](FakeRoute &r) { r.reply(200, picturesAnswer(fresh, "s1")); },
         fresh, {old}, QStringLiteral("s1"), false},
        {"new stamp", QStringLiteral("s1"), {old}, [&](FakeRoute &r) { r.reply(200, picturesAnswer(fresh, "s2")); },
         fresh, fresh, QStringLiteral("s2"), true},
        {"no stamp in the answer while one is stored", QStringLiteral("s1"), {old},
         [&](FakeRoute &r) { r.reply(200, picturesAnswer(fresh, QJsonValue::Null)); }, {old}, {old},
         QStringLiteral("s1"), false},
        {"offline", QStringLiteral("s1"), {old}, [](FakeRoute &r) { r.fail(QNetworkReply::HostNotFoundError); }, {old},
         {old}, QStringLiteral("s1"), false},
        {"offline on a device that never fetched", std::nullopt, {},
         [](FakeRoute &r) { r.fail(QNetworkReply::ConnectionRefusedError); }, {}, {}, std::nullopt, false},
        {"an answer without data", QStringLiteral("s1"), {old},
         [](FakeRoute &r) { r.reply(200, QJsonObject{{"success", true}, {"data", QJsonArray{}}}); }, {old}, {old},
         QStringLiteral("s1"), false},
        {"a server error", QStringLiteral("s1"), {old},
         [](FakeRoute &r) { r.reply(500, QJsonObject{{"success", false}, {"message", "down"}}); }, {old}, {old},
         QStringLiteral("s1"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetStorage(c.table, c.storedStamp);
        c.server(network().on("GET", kPictures));

        const NetworkResult<PicturesResponse> result = runTask(repo->getRemotePictures());
        // The call succeeds in each row. A request that fails falls back to the table, and an
        // empty table gives an empty list, not a failure.
        ASSERT_TRUE(result.isSuccess());
        EXPECT_TRUE(result.data().success);
        EXPECT_EQ(urlsOf(result.data().data.files), c.shown);

        // The list is answered before the background work ends. The rows that expect no change
        // need this wait as well, or they would pass before a wrong write could happen.
        settle();
        EXPECT_EQ(tableUrls(), c.tableAfter);
        EXPECT_EQ(getIt().get<SharedPrefHelper>()->getString(kStampKey), c.stampAfter);
        for (const QString &url : fresh)
            EXPECT_EQ(files->getFileFromCache(url).has_value(), c.filesCached) << url.toStdString();
    }
}

TEST_F(PicturesTest, OnlyAnUnreadableTableIsAFailure)
{
    // The request has to fail too, so that the repository turns to the table.
    network().on("GET", kPictures).fail(QNetworkReply::HostNotFoundError);
    // Dropped and not cleared: an empty table can still be read and gives an empty list, as the
    // offline row without a stamp shows.
    db->database().exec("DROP TABLE PICTURES");
    EXPECT_TRUE(runTask(repo->getRemotePictures()).isFailure());
}

// Regression: one bad address in the list stopped the caching of every picture after it.
TEST_F(PicturesTest, ABadAddressIsSkippedAndTheRestOfTheListIsCached)
{
    resetStorage({}, std::nullopt);
    const QString missing = pictureServer.url("/missing.jpg"); // no route: not found
    QList<PictureModel> pictures;
    for (const QString &url : {urls["a.jpg"], QStringLiteral("not an address"), missing,
                               QStringLiteral("ftp://pictures.test/c.jpg"), urls["b.jpg"]})
        pictures << PictureModel{url};

    // The answer counts the failures: the text that is no address, the file the server does not
    // have and the ftp address make 3 of the 5.
    EXPECT_EQ(runTask(getIt().get<PicturesLocalService>()->cachePicturesFiles(pictures)), 3);
    EXPECT_TRUE(files->getFileFromCache(urls["a.jpg"]).has_value());
    EXPECT_TRUE(files->getFileFromCache(urls["b.jpg"]).has_value()) << "the address after the bad ones";
    EXPECT_FALSE(files->getFileFromCache(missing).has_value());
}

// The pictures are cached in the background: the cache they go into stays until the last
// download ends, though the service that started them (and the registry with its cache, at a
// reset) may be gone by then.
TEST_F(PicturesTest, TheCacheOutlivesTheServiceWhileThePicturesDownload)
{
    // A cache apart from the registry's, so that the registry cannot be what keeps it alive.
    auto ownCache = FileCache::inTemporaryFolder();
    // Watches without owning, so it expires as soon as the last owner lets go.
    const std::weak_ptr<FileCache> watched = ownCache;
    // The cache is moved into the helper, which leaves the test no reference of its own that would
    // hide an early end.
    auto local = std::make_shared<PicturesLocalService>(db, std::make_shared<CacheManagerHelper>(std::move(ownCache)));
    // A QCoro task starts running at once, up to its first wait, so the downloads are under way
    // when the service is dropped in the next line.
    QCoro::Task<int> caching = local->cachePicturesFiles({PictureModel{urls["a.jpg"]}, PictureModel{urls["b.jpg"]}});
    local.reset();
    ASSERT_FALSE(watched.expired()) << "the cache went with the service";
    // Zero failures means that both files were fetched and stored after the service was gone.
    EXPECT_EQ(runTask(std::move(caching)), 0);
    EXPECT_TRUE(watched.expired()) << "the cache is kept beyond its downloads";
}

TEST_F(PicturesTest, ADownloadedPictureIsAJpegWithAFreshUuidInTheDocumentsFolder)
{
    // Describes a version 4 UUID in lower case without braces: the third group starts with 4 and
    // the fourth with 8, 9, a or b. A match is
    // tamsel-picture1b4e28ba-2fa1-4d3b-a3f5-ef19b5a7633b.jpg.
    const QRegularExpression pattern(
        "^tamsel-picture[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\.jpg$");
    const QString first = PicturesRepo::newPictureFileName();
    EXPECT_TRUE(pattern.match(first).hasMatch()) << first.toStdString();
    // Equal names would put two downloads on the same path.
    EXPECT_NE(first, PicturesRepo::newPictureFileName());

    // A picture of the back end itself: the language goes along.
    const QString address = AppConfig::instance().backendOrigin + QStringLiteral("/static/pictures/1.jpg");
    network().on("GET", address).replyRaw(200, "jpeg bytes", "image/jpeg");
    const NetworkResult<QString> saved = runTask(repo->downloadPhoto([](qint64, qint64) {}, address));
    ASSERT_TRUE(saved.isSuccess());
    const QFileInfo file(saved.data());
    EXPECT_TRUE(pattern.match(file.fileName()).hasMatch()) << file.fileName().toStdString();
    EXPECT_EQ(file.absolutePath(), QDir(Utils::applicationDocumentsPath()).absolutePath());
    QFile content(saved.data());
    ASSERT_TRUE(content.open(QIODevice::ReadOnly));
    EXPECT_EQ(content.readAll(), "jpeg bytes");
    // The checks of the notification below use the path only as text, so the file can go already.
    content.remove();

    EXPECT_EQ(network().last().header("X-App_Locale"), "en");

    // The download notification names the saved file.
    auto &notifications = static_cast<FakeLocalNotifications &>(*getIt().get<LocalNotificationsPlugin>());
    ASSERT_EQ(notifications.shown.size(), 1);
    EXPECT_EQ(notifications.shown[0].title, QStringLiteral("تم التحميل بنجاح"));
    const QJsonObject payload = QJsonDocument::fromJson(notifications.shown[0].payload.value_or("").toUtf8()).object();
    // What a tap needs, the type, the subtype and the path, lies one level down, under data as the
    // only key at the top.
    EXPECT_EQ(payload.keys(), QStringList{"data"});
    EXPECT_EQ(payload["data"].toObject()["type"], "download");
    EXPECT_TRUE(payload["data"].toObject()["subtype"].isNull());
    EXPECT_EQ(payload["data"].toObject()["filePath"], saved.data());

    // A picture of another host gets no session headers.
    session().sessionToken = QStringLiteral("tok-1");
    const QString elsewhere = QStringLiteral("https://cdn.elsewhere.test/pictures/2.jpg");
    network().on("GET", elsewhere).replyRaw(200, "other jpeg", "image/jpeg");
    const NetworkResult<QString> other = runTask(repo->downloadPhoto([](qint64, qint64) {}, elsewhere));
    ASSERT_TRUE(other.isSuccess());
    // The token was set just before this download, because without one a missing header would
    // prove nothing.
    EXPECT_FALSE(network().last().hasHeader("Authorization"));
    QFile::remove(other.data());
    // The picture from the other host shows its notification as well. This count is the base for
    // the failed download that follows.
    ASSERT_EQ(notifications.shown.size(), 2);

    // A failed download saves nothing and shows nothing.
    network().on("GET", address).reply(404, QJsonObject{{"message", "gone"}});
    EXPECT_TRUE(runTask(repo->downloadPhoto([](qint64, qint64) {}, address)).isFailure());
    EXPECT_EQ(notifications.shown.size(), 2);
}

// Adds the holder and the fake photo library. Pictures handed to the library are real files on
// disk, so TearDown deletes them by the recorded paths.
class PicturesCubitTest : public PicturesTest {
protected:
    void SetUp() override
    {
        PicturesTest::SetUp();
        cubit = getIt().get<PicturesCubit>();
        library = &static_cast<FakePhotoLibrary &>(*getIt().get<PhotoLibrary>());
    }
    void TearDown() override
    {
        // Runs before the base's TearDown, because library is a plain pointer that does not keep
        // the fake alive.
        for (const QString &path : library->added)
            QFile::remove(path);
        PicturesTest::TearDown();
    }
    std::shared_ptr<PicturesCubit> cubit;
    // Not owned: it points to the registry's photo library, seen as the fake that the tests
    // register.
    FakePhotoLibrary *library = nullptr;
};

// Regression: the holder lives as long as the process and added each load's pictures to
// those it held, so a second sign-in listed every picture twice.
TEST_F(PicturesCubitTest, ASecondLoadListsEveryPictureOnce)
{
    // The stored stamp equals the answered one, so neither load renews the table or the files and
    // the holder's own list is what the test sees.
    resetStorage({}, QStringLiteral("s1"));
    network().on("GET", kPictures).reply(200, picturesAnswer({urls["a.jpg"], urls["b.jpg"]}, "s1"));
    // Created before the first load, or the recorder would miss its loading state.
    StateRecorder states(*cubit);
    runTask(cubit->getRemotePictures());
    runTask(cubit->getRemotePictures());
    // Adding the second answer to the first would give four entries here.
    EXPECT_EQ(cubit->pictures(), (QStringList{urls["a.jpg"], urls["b.jpg"]}));
    EXPECT_EQ(cubit->status(), LoadStatus::Loaded);
    EXPECT_EQ(states.names, (QStringList{"GetPicturesLoading", "GetPicturesSuccess", "GetPicturesLoading",
                                         "GetPicturesSuccess"}));
}

// Regression: an answer with success false left the holder loading, and the page showed its
// spinner for ever.
TEST_F(PicturesCubitTest, AnAnswerThatDidNotSucceedEndsTheLoadAndKeepsTheList)
{
    resetStorage({}, QStringLiteral("s1"));
    network().on("GET", kPictures).reply(200, picturesAnswer({urls["a.jpg"]}, "s1"));
    runTask(cubit->getRemotePictures());
    // The refused answer lists another picture. A holder that took it all the same would show
    // b.jpg instead of a.jpg.
    network().on("GET", kPictures).reply(200, picturesAnswer({urls["b.jpg"]}, "s1", false));
    runTask(cubit->getRemotePictures());
    // Neither loading nor failed: the load ends quietly and the earlier list can still be shown.
    EXPECT_FALSE(cubit->loading());
    EXPECT_FALSE(cubit->failed());
    EXPECT_EQ(cubit->pictures(), QStringList{urls["a.jpg"]});
}

TEST_F(PicturesCubitTest, AnUnreadableListFailsTheLoad)
{
    // Both sources are taken away, since a failed request alone would still give the table's list.
    network().on("GET", kPictures).fail(QNetworkReply::HostNotFoundError);
    db->database().exec("DROP TABLE PICTURES");
    StateRecorder states(*cubit);
    runTask(cubit->getRemotePictures());
    EXPECT_TRUE(cubit->failed());
    EXPECT_EQ(states.names.last(), "GetPicturesError");
}

TEST_F(PicturesCubitTest, RefusedPhotoAccessLeavesTheButtonIdleAndShowsNothing)
{
    const QString address = QStringLiteral("https://cdn.test/pictures/1.jpg");
    network().on("GET", address).replyRaw(200, "jpeg", "image/jpeg");
    // Access is neither there beforehand nor granted when asked for, so the download has to end at
    // that question.
    library->allowed = false;
    library->grantOnRequest = false;
    DownloadPictureButtonState button;
    button.setCubit(cubit.get());
    button.setAddress(address);
    StateRecorder states(*cubit);

    runTask(cubit->downloadPicture(address));
    EXPECT_EQ(library->accessRequests, 1);
    // Not even a loading state is recorded: access is asked for before the download begins, which
    // is also why no request goes out.
    EXPECT_TRUE(states.names.isEmpty());
    EXPECT_FALSE(button.downloading());
    EXPECT_TRUE(network().requestsTo("GET", address).isEmpty());
    EXPECT_TRUE(toasts().isEmpty());
    EXPECT_TRUE(library->added.isEmpty());

    // Access granted when asked: the download runs and the picture reaches the library.
    library->grantOnRequest = true;
    runTask(cubit->downloadPicture(address));
    // Counts on from the first attempt: an earlier refusal is not remembered as final, and the
    // second download asks again.
    EXPECT_EQ(library->accessRequests, 2);
    ASSERT_EQ(library->added.size(), 1);
    EXPECT_TRUE(library->added[0].endsWith(".jpg"));
}

TEST_F(PicturesCubitTest, AnEndedDownloadClearsOnlyItsOwnAddressesFlag)
{
    const QString slow = QStringLiteral("https://cdn.test/pictures/slow.jpg");
    const QString broken = QStringLiteral("https://cdn.test/pictures/broken.jpg");
    // The delay of 300 ms lets the broken address fail first, which fixes the order of the states
    // compared at the end.
    network().on("GET", slow).replyRaw(200, "jpeg", "image/jpeg").after(std::chrono::milliseconds(300));
    network().on("GET", broken).fail(QNetworkReply::ConnectionRefusedError);
    DownloadPictureButtonState slowButton, brokenButton;
    slowButton.setCubit(cubit.get());
    slowButton.setAddress(slow);
    brokenButton.setCubit(cubit.get());
    brokenButton.setAddress(broken);
    StateRecorder states(*cubit);

    // A press starts the download and returns, so both downloads run side by side from here on.
    slowButton.press();
    brokenButton.press();
    EXPECT_TRUE(slowButton.downloading());
    EXPECT_TRUE(brokenButton.downloading());
    // A second press while it downloads starts nothing.
    slowButton.press();

    EXPECT_TRUE(QTest::qWaitFor([&] { return !brokenButton.downloading(); }, 3000));
    EXPECT_TRUE(slowButton.downloading()) << "the failure of another address leaves this one busy";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !slowButton.downloading(); }, 3000));

    // The slow button was pressed twice, yet the network was asked once.
    EXPECT_EQ(network().requestsTo("GET", slow).size(), 1);
    // Two loading states, one for each address: the ignored press adds none. The error comes
    // before the success because the other answer is delayed.
    EXPECT_EQ(states.names, (QStringList{"DownloadPictureLoading", "DownloadPictureLoading", "DownloadPictureError",
                                         "DownloadPictureSuccess"}));
    const auto *success = cubit->stateAs<pictures::DownloadPictureSuccess>();
    ASSERT_NE(success, nullptr);
    // The state names the address it belongs to, which lets each button tell its own end from that
    // of another download.
    EXPECT_EQ(success->address, slow);
    EXPECT_EQ(library->added.size(), 1);
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(PicturesCubitTest, TheHomeCardShowsOneOfTheLoadedPictures)
{
    resetStorage({}, QStringLiteral("s1"));
    const QStringList loaded{urls["a.jpg"], urls["b.jpg"], urls["old.jpg"]};
    network().on("GET", kPictures).reply(200, picturesAnswer(loaded, "s1"));
    // Wired before any load, when there is no list to draw a picture from.
    HomePictureState before;
    before.wireByModule(); // as its view does
    EXPECT_FALSE(before.hasPicture());
    runTask(cubit->getRemotePictures());
    QSet<QString> seen;
    // A card draws one of the three pictures when it is wired. If each is equally likely, 60 cards
    // miss a given one with a chance of (2/3)^60, about 3 in 100 billion, so bad luck does not
    // fail the test.
    for (int i = 0; i < 60; ++i) {
        HomePictureState card;
        card.wireByModule();
        ASSERT_TRUE(card.hasPicture());
        EXPECT_TRUE(loaded.contains(card.picture()));
        seen.insert(card.picture());
    }
    EXPECT_EQ(seen.size(), 3) << "each card draws again";

    // Nothing when the list is empty.
    network().on("GET", kPictures).reply(200, picturesAnswer({}, "s1"));
    // A successful answer with an empty list replaces the three pictures, unlike an answer with
    // success false, which keeps the list.
    runTask(cubit->getRemotePictures());
    HomePictureState after;
    after.wireByModule();
    EXPECT_FALSE(after.hasPicture());
}

// A failed load leaves the home page without a picture card (no placeholder left behind);
// the next load of the list shows one.
TEST_F(PicturesCubitTest, AFailedLoadShowsNoHomeCardAndTheNextLoadShowsOne)
{
    resetStorage({}, QStringLiteral("s1"));
    network().on("GET", kPictures).fail(QNetworkReply::HostNotFoundError);
    db->database().exec("DROP TABLE PICTURES");
    HomePictureState card;
    // The same card stays for both loads and is not wired again, so it has to follow the holder's
    // states by itself.
    card.wireByModule();
    QSignalSpy changed(&card, &HomePictureState::changed);
    runTask(cubit->getRemotePictures());
    EXPECT_FALSE(card.loading());
    EXPECT_FALSE(card.hasPicture());
    // The card ends without a picture, just as it began, but it still has to signal, so that a
    // view learns that the load is over.
    EXPECT_FALSE(changed.isEmpty());

    // Forgets the failed load's request, so that the count at the end covers the second load
    // alone.
    network().clearRequests();
    // The answer carries the stored stamp s1, so the server's list is shown without a renewal of
    // the table, which is still gone.
    network().on("GET", kPictures).reply(200, picturesAnswer({urls["a.jpg"]}, "s1"));
    // Starts the load and returns, so the loading state can be seen before the answer comes;
    // runTask would have waited it out.
    cubit->load();
    EXPECT_TRUE(card.loading());
    network().waitUntilIdle();
    // An idle network does not mean that the holder has dealt with the answer yet, so the event
    // loop runs on for a moment.
    settle();
    EXPECT_FALSE(card.loading());
    EXPECT_TRUE(card.hasPicture());
    EXPECT_EQ(network().requestsTo("GET", kPictures).size(), 1);
}

} // namespace
