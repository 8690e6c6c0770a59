/*
 * Runs the key-value storage helpers and stores through normal use, failing writes, restarts and
 * damaged files. The fixture tests put SharedPrefHelper and SecureStorageHelper on in-memory
 * stores whose writes can be made to fail. The file tests open a store on a path in a temporary
 * directory, change it, and compare what another instance on the same path reads back. They also
 * look at file modes, inodes and directory listings, because privacy and clean-up cannot be seen
 * through the store's own methods. The umask, the session and the dependency container belong to
 * the whole process, so tests set them before relying on them.
 */
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/platform/device_id/device_identifier.h"
#include "core/platform/preferences/preferences_store.h"
#include "core/platform/secure_store/desktop_secure_store.h"
#include "core/platform/secure_store/file_secure_store.h"
#include "core/platform/secure_store/keychain_secure_store.h"
#include "core/platform/secure_store/secure_store.h"
#include "core/utilities/app_session.h"
#include "core/helpers/secure_storage_utils.h"
#include "support/doubles/preferences_store_double.h"
#include "support/test_doubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

using namespace tamsel;

namespace {

using Entries = QHash<QString, QString>;

class KeyValueStoresTest : public ::testing::Test {
protected:
    // Test bodies also call this by hand to begin a table row with empty stores. It therefore
    // reassigns each member, and takes the raw pointer from the new secureStore so that it does
    // not keep pointing at the previous one.
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        secureStore = std::make_shared<InMemorySecureStore>();
        secure = std::make_shared<SecureStorageHelper>(secureStore);
        prefsStore = std::make_shared<InMemoryPreferencesStore>();
        prefs = std::make_shared<SharedPrefHelper>(prefsStore);
        session() = AppSession{};
        store = secureStore.get();
    }

    std::shared_ptr<InMemorySecureStore> secureStore;
    std::shared_ptr<SecureStorageHelper> secure;
    // Borrowed from secureStore, to seed entries and switch failures on underneath the helper;
    // fetch it again whenever secureStore is replaced.
    InMemorySecureStore *store = nullptr;
    std::shared_ptr<InMemoryPreferencesStore> prefsStore;
    std::shared_ptr<SharedPrefHelper> prefs;
};

TEST_F(KeyValueStoresTest, FirstRunCleanUp)
{
    // The entries are those of the secure store, while didRunBefore is a flag in the preferences.
    struct Case {
        const char *name;
        bool didRunBefore;
        Entries before;
        Entries after;
    };
    const Entries full = {{"device_id", "d-1"}, {"token", "t"}, {"locale", "en"}, {"profile", "{}"}};
    const std::vector<Case> cases = {
        {"first run keeps only device_id", false, full, {{"device_id", "d-1"}}},
        {"first run without device_id empties the store", false, {{"token", "t"}, {"dark", "1"}}, {}},
        {"second run leaves the store alone", true, full, full},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without fresh stores the flag set during the first row would still be there, and the
        // second row would no longer be a first run.
        SetUp();
        for (auto it = c.before.cbegin(); it != c.before.cend(); ++it)
            store->write(it.key(), it.value());
        // For a first run the flag is left absent, not stored as false, which is the state of a
        // new installation.
        if (c.didRunBefore)
            prefs->setValue("didRunBefore", true);

        // In the first row four entries go in, and token, locale and profile are dropped, which
        // leaves device_id = d-1. In the last row the flag is present and all four stay.
        prefs->setupIosCache(*secure);

        EXPECT_EQ(store->readAll(), c.after);
        EXPECT_EQ(prefs->getValue<bool>("didRunBefore"), std::optional<bool>(true));
    }

    // Regression: preferences that cannot keep the flag made every start a first run, each
    // ending the session; now the store is left alone and the start goes on.
    SetUp();
    for (auto it = full.cbegin(); it != full.cend(); ++it)
        store->write(it.key(), it.value());
    // Only the preferences fail here. The secure store still accepts removals, so finding all four
    // entries afterwards means that no clean-up took place, not that one was attempted and failed.
    prefsStore->failWrites = true;
    EXPECT_NO_THROW(prefs->setupIosCache(*secure));
    EXPECT_EQ(store->readAll(), full);
}

TEST_F(KeyValueStoresTest, FailedWriteIsTakenBackAndReported)
{
    // Has to be stored before failWrites is set, as it is the value the helper must still return
    // after the failures.
    secure->saveData("token", "old");
    store->failWrites = true;
    EXPECT_THROW(secure->saveData("token", "new"), SecureStoreError);
    EXPECT_THROW(secure->removeData("token"), SecureStoreError);
    // Read through the same helper: if it remembered a value before the store had accepted it,
    // this would give "new", or nothing after the failed removal.
    EXPECT_EQ(secure->getData("token"), std::optional<QString>("old"));
    EXPECT_NO_THROW(secure->deleteAllExcept()); // errors ignored there
    EXPECT_EQ(secure->getData("token"), std::optional<QString>("old"));
}

TEST(FileSecureStore, IsOwnerOnlyAndSurvivesARestart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("secure_store.json");
    // The old mask is kept and put back before the first ASSERT, which could otherwise leave the
    // test early with the whole process on umask 0.
    const mode_t oldMask = ::umask(0); // a permissive umask must not widen the file
    {
        FileSecureStore fileStore(path);
        fileStore.write("token", "secret");
        fileStore.write("locale", "ar");
        fileStore.remove("locale");
    }
    ::umask(oldMask);

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // st_mode also holds the file type, so the mask keeps the permission bits only: 0100600 for a
    // regular file becomes 0600.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    FileSecureStore reopened(path);
    EXPECT_EQ(reopened.readAll(), (Entries{{"token", "secret"}}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"secure_store.json"}); // no temp files left
}

TEST(FileSecureStore, ALongValueLivesInItsOwnFileAndShortWritesLeaveItAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("secure_store.json");
    const QString posts = QString(300000, QLatin1Char('p'));
    const QString categories = QString(5000, QLatin1Char('c'));
    const auto fileSize = [&] { return QFileInfo(path).size(); };
    const auto valueFiles = [&] { return QDir(path + ".values").entryList(QDir::Files); };
    {
        FileSecureStore store(path);
        store.write("token", "secret");
        store.write("offline_posts", posts);
        // The main file holds the token and at most a small trace of offline_posts, against 300000
        // characters of value.
        EXPECT_LT(fileSize(), 100); // the long value is not in the main file
        ASSERT_EQ(valueFiles().size(), 1);
        // The store picks the name of the value file, so it is taken from the listing; the ASSERT
        // on the size guarantees that first() has an element.
        const QByteArray postsFile = QFile::encodeName(QDir(path + ".values").filePath(valueFiles().first()));
        struct stat before {}, after {}, folder {};
        ASSERT_EQ(::stat(postsFile.constData(), &before), 0);
        store.write("locale", "ar"); // rewrites the short entries only (a rewrite makes a new file)
        ASSERT_EQ(::stat(postsFile.constData(), &after), 0);
        // Compared by inode because a rewrite with the same 300000 characters could not be told
        // apart by content.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode & 0777, 0600u);
        ASSERT_EQ(::stat(QFile::encodeName(path + ".values").constData(), &folder), 0);
        // A folder needs the execute bit before its owner can enter it, hence 0700 here and 0600
        // for the file.
        EXPECT_EQ(folder.st_mode & 0777, 0700u);

        store.write("post_categories", categories);
        // The value shrinks from 5000 characters to 11. A value file left over from the long form
        // would make the isEmpty check after the removal of offline_posts fail.
        store.write("post_categories", "short again");
        store.write("offline_posts", posts + "!");
    }
    {
        FileSecureStore reopened(path);
        EXPECT_EQ(reopened.readAll(), (Entries{{"token", "secret"}, {"locale", "ar"}, {"post_categories", "short again"},
                                               {"offline_posts", posts + "!"}}));
        reopened.remove("offline_posts");
        EXPECT_TRUE(valueFiles().isEmpty());
        // Written again so that deleteAll has a value file to clear; otherwise the next check
        // would pass on a folder that was empty already.
        reopened.write("offline_posts", posts);
        reopened.deleteAll();
        EXPECT_TRUE(valueFiles().isEmpty());
    }
    EXPECT_TRUE(FileSecureStore(path).readAll().isEmpty());
}

TEST(FileSecureStore, TheMainFileWinsOverAValueFileLeftByAnInterruptedChange)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("secure_store.json");
    const QString posts = QString(3000, QLatin1Char('p'));
    {
        FileSecureStore store(path);
        store.write("offline_posts", posts);
    }
    // Only one long value was written, so the single file listed is the one holding offline_posts.
    const QString leftover = QDir(path + ".values").filePath(QDir(path + ".values").entryList(QDir::Files).first());
    // Copied aside now, because the next write is expected to remove the original.
    QFile::copy(leftover, leftover + ".kept");
    {
        FileSecureStore store(path);
        store.write("offline_posts", "short");
    }
    QFile::rename(leftover + ".kept", leftover); // as if the old file had not been removed

    FileSecureStore reopened(path);
    // Both versions are on disk at this point, "short" in the main file and 3000 characters in the
    // value file, and the main file has to decide.
    EXPECT_EQ(reopened.read("offline_posts"), std::optional<QString>("short"));
    EXPECT_FALSE(QFile::exists(leftover));
    reopened.remove("offline_posts");
    // A third instance reads the disk afresh: once the key is removed, the old posts must not come
    // back from a forgotten value file.
    EXPECT_FALSE(FileSecureStore(path).read("offline_posts").has_value());
}

TEST(FileSecureStore, AWideFileIsNarrowedAndADamagedOneSetAside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("secure_store.json");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"token":"t"})");
    }
    // Replaces the whole permission set, giving mode 0604, so that opening the store has something
    // to narrow.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    FileSecureStore wide(path);
    EXPECT_EQ(wide.read("token"), std::optional<QString>("t"));
    EXPECT_FALSE(QFile::permissions(path) & QFile::ReadOther);

    if (KeychainSecureStore::isAvailable())
        GTEST_SKIP() << "a keyring is running: the desktop store is the keyring";
    // Regression: a second damage replaced the copy kept of the first. Each damaged file is
    // kept under a name of its own.
    QByteArrayList damaged;
    // The round number goes into the damaged text, "{not json 0" and then "{not json 1", so the
    // two kept copies can be told apart.
    for (int round = 0; round < 2; ++round) {
        damaged << QByteArray("{not json ") + QByteArray::number(round);
        {
            // The inner scope closes the file, which gets the bytes to disk before the store opens
            // it.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damaged.last());
        }
        auto desktop = openDesktopSecureStore(dir.path());
        ASSERT_NE(dynamic_cast<FileSecureStore *>(desktop.get()), nullptr);
        EXPECT_TRUE(desktop->readAll().isEmpty());
    }
    QByteArrayList kept;
    for (const QString &name : QDir(dir.path()).entryList({"secure_store.json.damaged-*"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        kept << f.readAll();
        EXPECT_FALSE(f.permissions() & (QFile::ReadOther | QFile::ReadGroup)) << "a kept copy stays the owner's";
    }
    // The names of the copies need not sort in the order of the damage, so contents are compared
    // in sorted order. The damaged list is sorted already, since its last digit rises.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, damaged);
}

TEST(Preferences, DesktopFileKeepsEveryTypeAcrossARestart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.prefs");
    {
        SharedPrefHelper prefs(std::make_shared<SettingsPreferencesStore>(path));
        prefs.setString("books_cache_date", "2024-01-01");
        prefs.setValue("count", qint64(42));
        prefs.setValue("flag", true);
        prefs.setValue("ratio", 0.5);
        // A list of one is the edge case, as some settings formats read it back as a plain string.
        prefs.setValue("one", QStringList{"only"});
        prefs.setValue("gone", 1);
        prefs.removeValue("gone");
    }

    const SharedPrefHelper prefs(std::make_shared<SettingsPreferencesStore>(path));
    EXPECT_EQ(prefs.getString("books_cache_date"), std::optional<QString>("2024-01-01"));
    EXPECT_EQ(prefs.getValue<qint64>("count"), std::optional<qint64>(42));
    EXPECT_EQ(prefs.getValue<bool>("flag"), std::optional<bool>(true));
    EXPECT_EQ(prefs.getValue<double>("ratio"), std::optional<double>(0.5));
    EXPECT_EQ(prefs.getValue<QStringList>("one"), std::optional<QStringList>(QStringList{"only"}));
    EXPECT_FALSE(prefs.getValue<qint64>("gone").has_value());
    // Another type than the stored one reads as nothing.
    EXPECT_FALSE(prefs.getValue<QString>("count").has_value());
    // QVariant would turn this text into true, and the 42 above into "42", so getValue has to
    // compare the stored type instead of converting.
    EXPECT_FALSE(prefs.getValue<bool>("books_cache_date").has_value());
}

// Regression: an unreadable preferences file refused every write ("the preferences file is
// damaged") for ever. It is set aside under a name of its own and the preferences start anew.
TEST(Preferences, ADamagedFileIsSetAsideAndStartedAnew)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.prefs");
    QByteArrayList damaged;
    for (int round = 0; round < 2; ++round) {
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("\xff\xff\xff\x7f", 4) + QByteArray("damage ") + QByteArray::number(round));
        }
        damaged << QByteArray("\xff\xff\xff\x7f", 4) + QByteArray("damage ") + QByteArray::number(round);
        // The constructor does the setting aside. In the second round it meets damage to a file
        // that the first round had rebuilt.
        SettingsPreferencesStore store(path);
        EXPECT_TRUE(store.rebuiltFromDamage());
        EXPECT_FALSE(store.value("didRunBefore").isValid());
        // Writes 2026-02-01 in round 0 and 2026-02-02 in round 1, so the value read after
        // reopening shows which round it came from.
        EXPECT_NO_THROW(store.setValue("journey_start_date", QString("2026-02-0%1").arg(round + 1)));
    }
    SettingsPreferencesStore reopened(path);
    // The flag speaks of this opening only, not of earlier rebuilds of the same path.
    EXPECT_FALSE(reopened.rebuiltFromDamage());
    EXPECT_EQ(reopened.value("journey_start_date"), QVariant(QString("2026-02-02")));

    QByteArrayList kept;
    for (const QString &name : QDir(dir.path()).entryList({"preferences.prefs.damaged-*"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        kept << f.readAll();
    }
    std::sort(kept.begin(), kept.end());
    std::sort(damaged.begin(), damaged.end());
    EXPECT_EQ(kept, damaged) << "each damaged file is kept, none replaced";

    // Preferences emptied of every value are no damage.
    reopened.remove("journey_start_date");
    // This key was never stored here, so removing an absent key is covered too.
    reopened.remove("didRunBefore");
    SettingsPreferencesStore emptied(path);
    EXPECT_FALSE(emptied.rebuiltFromDamage());
}

// Regression: the preferences were 0644 in a 0755 folder, so any local user could read them.
// The folder and every file of it are the owner's, also after a damaged file was started anew.
TEST(Preferences, TheFolderAndItsFilesAreTheOwnersAloneAlsoAfterARebuild)
{
    // A failed stat gives 0777, which none of the checks expects, so a missing file fails them
    // instead of slipping through.
    const auto modeOf = [](const QString &path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0777u;
    };
    const QFile::Permissions wide = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // "readable" is a marker: the test then has the store itself write a valid file. Other
    // non-empty content goes to the path as raw bytes.
    struct Case {
        const char *name;
        QByteArray before; // the file an earlier run left, 0644 in a 0755 folder; none when empty
    } cases[] = {
        {"no folder yet", {}},
        {"a readable file of an earlier run", "readable"},
        {"a damaged file", QByteArray("\xff\xff\xff\x7f", 4) + "damage"},
    };
    const mode_t oldMask = ::umask(022); // the usual default, which makes files 0644
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString folder = dir.filePath("data");
        const QString path = folder + "/preferences.prefs";
        if (c.before == "readable") {
            // The temporary store is gone at the end of the statement, so the permissions widened
            // below are those of a finished file.
            SettingsPreferencesStore(path).setValue("journey_start_date", QString("2026-02-01"));
        } else if (!c.before.isEmpty()) {
            QDir().mkpath(folder);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.before);
        }
        if (!c.before.isEmpty()) {
            ASSERT_TRUE(QFile::setPermissions(folder, wide));
            // Taking the execute bits out of 0755 leaves 0644.
            ASSERT_TRUE(QFile::setPermissions(path, wide & ~(QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)));
        }

        SettingsPreferencesStore store(path);
        // Forces a write, so that the case without a folder also has a file whose mode can be
        // checked.
        store.setValue("didRunBefore", true);
        // The std::string makes this a comparison of text; two char pointers would be compared by
        // address.
        EXPECT_EQ(store.rebuiltFromDamage(), c.name == std::string("a damaged file"));
        EXPECT_EQ(modeOf(folder), 0700u);
        EXPECT_EQ(modeOf(path), 0600u);
        // Hidden files are listed as well, so copies set aside and helper files fall under the
        // same rule as the preferences.
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            EXPECT_EQ(modeOf(QDir(folder).filePath(name)), 0600u) << name.toStdString();
        }
        if (c.before == "readable") {
            EXPECT_EQ(store.value("journey_start_date"), QVariant(QString("2026-02-01")));
        }
    }
    ::umask(oldMask);
}

TEST(DeviceIdentifier, StableAndFilledOnce)
{
    EXPECT_EQ(DesktopDeviceIdentifier::fromMachineId("machine", "tamsel"),
              DesktopDeviceIdentifier::fromMachineId("machine", "tamsel"));
    EXPECT_NE(DesktopDeviceIdentifier::fromMachineId("machine", "tamsel"),
              DesktopDeviceIdentifier::fromMachineId("machine", "other"));
    // Without a machine id the result must be empty, not a digest that all such machines would
    // share.
    EXPECT_TRUE(DesktopDeviceIdentifier::fromMachineId({}, "tamsel").isEmpty());

    QTemporaryDir dir;
    DesktopDeviceIdentifier desktop(dir.path(), "tamsel");
    const QString first = desktop.deviceId();
    EXPECT_FALSE(first.isEmpty());
    // A second object on the same folder must arrive at the same id, as after a restart.
    EXPECT_EQ(DesktopDeviceIdentifier(dir.path(), "tamsel").deviceId(), first);

    configureDependencies(PlatformEnvironment::Test);
    session() = AppSession{};
    SecureStorageUtils::saveDeviceId(*getIt().get<DeviceIdentifierProvider>());
    EXPECT_EQ(session().deviceId, "test-device-id");
    // A value that could not come from the provider: if the second call filled the id again, it
    // would return to "test-device-id".
    session().deviceId = "kept";
    SecureStorageUtils::saveDeviceId(*getIt().get<DeviceIdentifierProvider>());
    EXPECT_EQ(session().deviceId, "kept");
}

} // namespace
