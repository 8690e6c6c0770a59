/*
 * Checks the table of widget configurations in process, then the built program from outside. The
 * first two tests read the bundle directly: the order and fields of its configurations, the lookup
 * by kind and the background each one picks for an entry. The last test writes a store file, runs
 * the binary as a child process and judges it by its exit code and by the size and corner colour
 * of the PNG it leaves.
 */
#include "halo_tally_bundle.h"
#include "test_support.h"

#include <QImage>
#include <QProcess>

using namespace halo_tally;
using namespace halo_tally::test;

TEST(HaloTallyBundle, DeclaresTheFourWidgetsInOrder)
{
    const auto &widgets = HaloTallyBundle::widgets();
    // Stops the test on a wrong count, because the loop below uses the same index for both lists
    // and a fifth widget would read past the end of expected.
    ASSERT_EQ(widgets.size(), 4u);
    const struct {
        const char *kind, *name, *description;
        std::vector<WidgetFamily> families;
    } expected[] = {
        {"HaloTally", "Counter Widget", "Displays the days counter", {WidgetFamily::Medium}},
        {"ProgressCounter", "Linear Progress Counter", "Your progress", {WidgetFamily::Medium}},
        {"CircularProgressCounter", "Circular Counter with Timer Widget", "Displays the days progress",
         {WidgetFamily::Medium}},
        {"DailyInfoWidget", "Daily Info Widget", "Displays Daily Info", {WidgetFamily::Medium, WidgetFamily::Large}},
    };
    for (size_t i = 0; i < widgets.size(); ++i) {
        EXPECT_EQ(widgets[i].kind, expected[i].kind);
        EXPECT_EQ(widgets[i].displayName, expected[i].name);
        EXPECT_EQ(widgets[i].description, expected[i].description);
        EXPECT_EQ(widgets[i].supportedFamilies, expected[i].families) << expected[i].kind;
        EXPECT_TRUE(widgets[i].contentMarginsDisabled);
    }
    // An unknown kind gives a null pointer, not a fallback widget, so a caller has to check before
    // using the result.
    EXPECT_EQ(HaloTallyBundle::widget("Nope"), nullptr);
    EXPECT_EQ(HaloTallyBundle::intent().title(), "Start a timer");
    EXPECT_EQ(HaloTallyBundle::intent().parameterTitle(), "Timer is running");
}

TEST(HaloTallyBundle, BackgroundsByThemeAndTheTipWidgetAlwaysTeal)
{
    for (const char *kind : {"HaloTally", "ProgressCounter", "CircularProgressCounter"}) {
        const WidgetConfiguration *w = HaloTallyBundle::widget(kind);
        EXPECT_EQ(w->background(entryWith(0, true)), QColor(0x14, 0x14, 0x16)) << kind;
        EXPECT_EQ(w->background(entryWith(0, false)), QColor(Qt::white)) << kind;
    }
    const WidgetConfiguration *tip = HaloTallyBundle::widget("DailyInfoWidget");
    EXPECT_EQ(tip->background(entryWith(0, true)), QColor(0x1A, 0xC5, 0xCF));
    EXPECT_EQ(tip->background(entryWith(0, false)), QColor(0x1A, 0xC5, 0xCF));
}

// The program itself, as the README runs it.
TEST(CommandLine, RendersAWidgetFromAStoreFileToAPng)
{
    StoreFolder folder;
    folder.writeStore(R"({"counter": 100, "darkMode": false})");
    const QString out = folder.storeFile() + QStringLiteral(".png");
    const auto run = [](const QStringList &args) {
        QProcess process;
        process.start(QStringLiteral(HALO_TALLY_EXTENSION_BINARY), args);
        // Also false when the program could not be started, so a missing binary fails here too.
        EXPECT_TRUE(process.waitForFinished(60000));
        return process.exitCode();
    };
    ASSERT_EQ(run({"--render", "HaloTally", "--store", folder.storeFile(), "--out", out, "--dark"}), 0);
    QImage image(out);
    ASSERT_FALSE(image.isNull());
    // Without --scale the picture has 2 pixels per point: 338 x 158 points become 676 x 316.
    EXPECT_EQ(image.size(), QSize(676, 316));
    // Four pixels in from the left and bottom edges, which is point (2, 156), where the view draws
    // nothing over the background.
    EXPECT_TRUE(near(image.pixelColor(4, 312), QColor(0x14, 0x14, 0x16), 2)) << "--dark overrides the store";

    ASSERT_EQ(run({"--render", "DailyInfoWidget", "--family", "large", "--scale", "1", "--store", folder.storeFile(),
                   "--out", out}),
              0);
    EXPECT_EQ(QImage(out).size(), QSize(338, 354));

    // The picture from the runs above still exists, so only the exit code tells that a call was
    // refused.
    EXPECT_EQ(run({"--render", "HaloTally", "--family", "large", "--store", folder.storeFile(), "--out", out}), 2)
        << "the day-dot widget has no large size";
    EXPECT_EQ(run({"--render", "Clock", "--store", folder.storeFile(), "--out", out}), 2);
    EXPECT_EQ(run({"--render", "HaloTally", "--store", folder.storeFile()}), 2) << "no output file";
}
