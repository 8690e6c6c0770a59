/*
 * The desktop bridge is run against real files: values go into a JSON store, and reload requests
 * go into a second JSON file beside it. Each fixture test has its own temporary folder, and an
 * environment variable points the bridge to it. After a call the tests read the files back from
 * disk, so they see what another process would see. A group id has to be set before anything can
 * be saved.
 */
#include "core/platform/home_widget/home_widget_bridge.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// A desktop store in a temporary folder, named through TAMSEL_WIDGET_STORE.
class DesktopWidgetStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so nothing is written when
        // there is no folder.
        ASSERT_TRUE(dir.isValid());
        storeFile = dir.filePath(QStringLiteral("widget_store.json"));
        qputenv("TAMSEL_WIDGET_STORE", storeFile.toUtf8());
        bridge.setAppGroupId(QStringLiteral("group.halo_tally"));
    }
    // The variable belongs to the whole process and would otherwise send later tests to a deleted
    // folder.
    void TearDown() override { qunsetenv("TAMSEL_WIDGET_STORE"); }

    static QJsonObject readJson(const QString &path)
    {
        QFile file(path);
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError);
        EXPECT_TRUE(doc.isObject());
        return doc.object();
    }
    // Hidden files are listed too, so a leftover lock or temporary file is seen even if its name
    // starts with a dot.
    QStringList folderEntries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    QString storeFile;
    DesktopHomeWidgetBridge bridge;
};

TEST_F(DesktopWidgetStoreTest, EverySaveLeavesValidJsonWithNativeTypesAndNoTemporaryFiles)
{
    // The integers are spelled as qint64 so that each literal picks the intended alternative of
    // the variant. "counter" and "dailyInfo" come twice, so replacing a value is covered, and the
    // last text contains quotes that need escaping.
    const std::vector<std::pair<QString, HomeWidgetValue>> saves = {
        {"activeCounter", false}, {"timer", qint64(0)}, {"counter", qint64(1234)}, {"dailyInfo", QString(" ")},
        {"darkMode", true},       {"counter", qint64(0)}, {"dailyInfo", QStringLiteral("اشرب الماء \"الآن\"")},
    };
    for (const auto &[key, value] : saves) {
        SCOPED_TRACE(key.toStdString());
        bridge.saveWidgetData(key, value);
        EXPECT_EQ(folderEntries(), QStringList{"widget_store.json"});
        const QJsonObject stored = readJson(storeFile);
        const QJsonValue v = stored.value(key);
        // The JSON type is checked before the value, because toInteger() and toBool() give a
        // default for a value of the wrong type, and a wrongly stored 0 or false would go
        // unnoticed.
        if (std::holds_alternative<qint64>(value)) {
            EXPECT_TRUE(v.isDouble());
            EXPECT_EQ(v.toInteger(), std::get<qint64>(value));
        } else if (std::holds_alternative<bool>(value)) {
            EXPECT_TRUE(v.isBool());
            EXPECT_EQ(v.toBool(), std::get<bool>(value));
        } else {
            EXPECT_TRUE(v.isString());
            EXPECT_EQ(v.toString(), std::get<QString>(value));
        }
    }
    const QJsonObject stored = readJson(storeFile);
    // QJsonObject keeps its keys sorted, so the order here is alphabetical and not that of the
    // saves.
    EXPECT_EQ(stored.keys(), (QStringList{"activeCounter", "counter", "dailyInfo", "darkMode", "timer"}));
    EXPECT_EQ(stored.value("counter").toInteger(), 0);
    EXPECT_TRUE(stored.value("darkMode").toBool());
}

TEST_F(DesktopWidgetStoreTest, ReloadRequestsLeaveANoteBesideTheStore)
{
    const QStringList kinds = {"HaloTally", "ProgressCounter", "CircularProgressCounter", "DailyInfoWidget"};
    for (const QString &kind : kinds)
        bridge.updateWidget(HomeWidgetKind{kind, QStringLiteral("Receiver"), QStringLiteral("com.example.Widget")});
    // The fifth request repeats a kind and leaves the other two names empty.
    bridge.updateWidget(HomeWidgetKind{QStringLiteral("DailyInfoWidget"), {}, {}});

    const QJsonObject note = readJson(dir.filePath(QStringLiteral("widget_reload.json")));
    // Each request raises the sequence by one, and a kind remembers the number of its latest
    // request: "DailyInfoWidget" goes from 4 to 5 while "HaloTally" stays at 1.
    EXPECT_EQ(note.value("sequence").toInteger(), 5);
    const QJsonObject perKind = note.value("kinds").toObject();
    EXPECT_EQ(perKind.value("HaloTally").toInteger(), 1);
    EXPECT_EQ(perKind.value("CircularProgressCounter").toInteger(), 3);
    EXPECT_EQ(perKind.value("DailyInfoWidget").toInteger(), 5);
    EXPECT_TRUE(QDateTime::fromString(note.value("requestedAt").toString(), Qt::ISODateWithMs).isValid());
    EXPECT_EQ(folderEntries(), QStringList{"widget_reload.json"}) << "no store written by reloads, no lock left";
}

TEST_F(DesktopWidgetStoreTest, ADamagedStoreIsWrittenAnewAndEarlierKeysSurviveLaterWrites)
{
    {
        // The inner block closes the file, and so writes out the broken JSON, before the bridge
        // reads it.
        QFile file(storeFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"counter\": 3,");
    }
    bridge.saveWidgetData(QStringLiteral("counter"), qint64(4));
    bridge.saveWidgetData(QStringLiteral("darkMode"), false);
    // A second writer (the other process) sees and keeps what the first wrote.
    DesktopHomeWidgetBridge other;
    // The group id is held by each bridge object, so the second one needs its own.
    other.setAppGroupId(QStringLiteral("group.halo_tally"));
    other.saveWidgetData(QStringLiteral("dailyInfo"), QStringLiteral("tip"));
    const QJsonObject stored = readJson(storeFile);
    EXPECT_EQ(stored.value("counter").toInteger(), 4);
    // The default is true, so a lost key would fail here instead of passing for a stored false.
    EXPECT_FALSE(stored.value("darkMode").toBool(true));
    EXPECT_EQ(stored.value("dailyInfo").toString(), "tip");
}

TEST(DesktopWidgetStoreLocation, SharedFolderByDefaultAndOnlyPlainGroupNames)
{
    // The variable overrides the default location, so it must be absent here.
    qunsetenv("TAMSEL_WIDGET_STORE");
    EXPECT_EQ(DesktopHomeWidgetBridge::storeFilePath(QStringLiteral("group.halo_tally")),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  QStringLiteral("/group.halo_tally/widget_store.json"));
    // The name becomes a folder in the path, so empty names, separators, a leading dot and double
    // dots are refused with an exception.
    for (const char *bad : {"", "..", "../x", "a/b", ".hidden", "group..x"})
        EXPECT_THROW(DesktopHomeWidgetBridge::storeFilePath(QString::fromUtf8(bad)), HomeWidgetError) << bad;

    DesktopHomeWidgetBridge fresh;
    EXPECT_FALSE(fresh.appGroupId());
    EXPECT_THROW(fresh.saveWidgetData(QStringLiteral("counter"), qint64(1)), HomeWidgetError);
}

} // namespace
