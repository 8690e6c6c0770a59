/*
 * Text, link, date and level helpers are checked mostly through tables of inputs and expected
 * results, together with the objects that open links, copy text and queue toasts. The fixture adds
 * fixed host addresses and a recording navigator to the base fixture's registry, session and
 * clock. A link can therefore be followed to its end: either a push on the navigator or an address
 * noted by the launcher double. Configuration and navigator are global, so they are put back after
 * each test.
 */
#include "support/test_doubles.h"
#include "test_environment.h"

#include "core/config/app_config.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/platform/url_launcher/url_launcher.h"
#include "core/router/root_navigator.h"
#include "core/utilities/toast_service.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/router/post_links.h"
#include "core/utilities/utils.h"
#include "support/doubles/store_review_double.h"
#include "support/doubles/url_launcher_double.h"
#include "support/signed_in_user.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <functional>
#include <memory>
#include <optional>

using namespace tamsel;

namespace {

// Keeps the location and argument of each push and ignores the other moves, so a test sees in-app
// navigation only when it comes through push().
class RecordingNavigator final : public RootNavigator {
public:
    QList<std::pair<QString, QVariant>> pushes;
    // Reports a context, so code that asks before navigating is not turned away.
    bool hasContext() const override { return true; }
    QString currentLocation() const override { return {}; }
    void go(const QString &, const QVariant &) override {}
    void push(const QString &location, const QVariant &extra) override { pushes.append({location, extra}); }
    void pushReplacement(const QString &, const QVariant &) override {}
    void pushAndRemoveUntil(const QString &, const QVariant &) override {}
};

class UtilsTest : public UtilsTestBase {
protected:
    void SetUp() override
    {
        UtilsTestBase::SetUp();
        // The copy is taken before any change, because setInstance() below replaces the
        // configuration for the whole program.
        savedConfig = AppConfig::instance();
        AppConfig config = savedConfig;
        // Expected links in the tests are spelled out with these hosts, so a change here has to be
        // repeated there.
        config.webBase = "https://tamsel.app/";
        config.driveHost = "https://drive.google.com";
        config.videoThumbnailHost = "https://img.youtube.com";
        AppConfig::setInstance(config);
        setRootNavigator(&navigator);
    }
    void TearDown() override
    {
        // The navigator is a member of this fixture and dies with it, so the global pointer must
        // be cleared first.
        setRootNavigator(nullptr);
        AppConfig::setInstance(savedConfig);
        UtilsTestBase::TearDown();
    }
    FakeUrlLauncher &launcher() { return static_cast<FakeUrlLauncher &>(*getIt().get<UrlLauncher>()); }
    ToastService &toasts() { return *getIt().get<ToastService>(); }
    const OutsideLinks &links() { return *getIt().get<OutsideLinks>(); }

    AppConfig savedConfig;
    RecordingNavigator navigator;
};

} // namespace

TEST_F(UtilsTest, ExtractsHashtags)
{
    // A tag counts only at the start of the text or after white space, and the character after it
    // matters too: "#x#y" and "#emoji😀" give nothing, while "#end?" gives "end". Results keep the
    // order of first appearance, and "Tamsel" and "tamsel" are different tags.
    const std::pair<const char *, QStringList> cases[] = {
        {"", {}},
        // repeated tag once; glued "#" after a letter gives nothing; "." ends a tag
        {"#hello world#glued #x#y #hello. #تعافي!", {"hello", "تعافي"}},
        {"#a # lone", {"a"}},
        {"#Tamsel #tamsel #Tamsel", {"Tamsel", "tamsel"}},
        {"#snake_case2, #الحرية_٢٠٢٤; #ﻻ:", {"snake_case2", "الحرية_٢٠٢٤", "ﻻ"}},
        {"(#paren) #emoji😀 #end?", {"end"}},
        {"line one\n#next\t#tab", {"next", "tab"}},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(Utils::extractHashtags(QString::fromUtf8(text)), expected) << text;
}

TEST_F(UtilsTest, MediaKindsByExtension)
{
    struct Case {
        const char *path;
        bool video, media;
    };
    // The extension must be the last thing in the path and in lower case: "clip.MP4" and
    // "a.mp4?x=1" are neither video nor media. The videos listed are media too, whereas "a.png" is
    // media only.
    const Case cases[] = {
        {"/x/a.mp4", true, true},  {"a.webm", true, true},     {"clip.MP4", false, false},
        {"a.png", false, true},    {"Photo.JPG", false, false},   {"a.jpeg", false, true},    {"a.mp4?x=1", false, false},
        {"a.mp4.txt", false, false}, {"a.pdf", false, false},  {"", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Utils::isVideo(c.path), c.video) << c.path;
        EXPECT_EQ(Utils::isValidMedia(c.path), c.media) << c.path;
    }
}

TEST_F(UtilsTest, FormatsDurations)
{
    // Minutes are not carried into hours: 3725 seconds are 62 minutes and 5 seconds, hence
    // "62:05". A negative duration is shown as zero.
    const std::pair<qint64, const char *> cases[] = {
        {0, "00:00"}, {5, "00:05"}, {307, "05:07"}, {3660, "61:00"}, {3725, "62:05"}, {-3, "00:00"},
    };
    for (const auto &[seconds, expected] : cases)
        EXPECT_EQ(Utils::formatDuration(seconds), expected) << seconds;
}

TEST_F(UtilsTest, ColoursFromHex)
{
    // White is the answer to everything that cannot be read as a colour, a missing value included.
    const QRgb white = 0xFFFFFFFF;
    // Six digits get full opacity, so "1bc5cf" becomes 0xFF1BC5CF; eight digits bring their own
    // alpha in front. Five or seven digits are refused. "+1234567" has the right length, but its
    // sign is not a hex digit, though a number parser might accept it.
    const std::pair<std::optional<QString>, QRgb> cases[] = {
        {"#1BC5CF", 0xFF1BC5CF}, {"1bc5cf", 0xFF1BC5CF}, {"##1BC5CF", 0xFF1BC5CF},
        {"#801BC5CF", 0x801BC5CF}, {"#12345", white},     {"", white},
        {std::nullopt, white},     {"#GGGGGG", white},    {"+1234567", white},
        {"#1BC5CF0", white},
    };
    for (const auto &[hex, expected] : cases)
        EXPECT_EQ(Utils::getColorFromHex(hex).rgba(), expected) << hex.value_or("(none)").toStdString();
}

TEST_F(UtilsTest, DriveAndThumbnailLinks)
{
    // The id is the path part after "/d/"; the rest of the address, query included, is dropped.
    EXPECT_EQ(Utils::convertDriveLinkToDownloadLink("https://drive.google.com/file/d/1AbC_d-9/view?usp=sharing"),
              "https://drive.google.com/uc?export=download&id=1AbC_d-9");
    // A link without an id is written to the log as it came.
    static QStringList logged;
    // The list is static because a message handler is a plain function pointer and its lambda
    // cannot capture; being static, it also outlives a run and must be emptied when the test is
    // repeated.
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) { logged << message; });
    EXPECT_EQ(Utils::convertDriveLinkToDownloadLink("https://drive.google.com/open?id=1AbC"), "");
    EXPECT_EQ(Utils::convertDriveLinkToDownloadLink(""), "");
    // The old handler goes back before the comparison, so later messages do not land in the list.
    qInstallMessageHandler(previous);
    EXPECT_EQ(logged, (QStringList{"Error: Could not extract file ID from the link: https://drive.google.com/open?id=1AbC",
                                   "Error: Could not extract file ID from the link: "}));
    EXPECT_EQ(Utils::getYoutubeThumbnail("dQw4w9WgXcQ"), "https://img.youtube.com/vi/dQw4w9WgXcQ/0.jpg");
}

TEST_F(UtilsTest, InviteLinkCarriesBase64ValuesThatDecodeBack)
{
    // The name is 12 bytes in UTF-8, which makes 16 characters without padding. Its last three
    // bytes, "99?", encode to "OTk_", where the ordinary alphabet would have a "/". The 11 bytes
    // of the device id need one "=" at the end.
    const QString user = QString::fromUtf8("سامي_99?");
    const QString device = "F0E1>D2C3~?";
    session().deviceId = device;
    const std::optional<QString> link = Utils::getInviteLink(user);
    ASSERT_TRUE(link);

    const QString prefix = "https://tamsel.app/shares/invite/?user=";
    ASSERT_TRUE(link->startsWith(prefix)) << link->toStdString();
    // "&" is not in the base64 alphabet, so the separator cannot occur inside a value and the
    // split gives exactly two parts.
    const QStringList values = link->mid(prefix.size()).split("&device=");
    ASSERT_EQ(values.size(), 2);
    for (const QString &value : values) {
        EXPECT_EQ(value.size() % 4, 0) << "padded with '='";
        // "+" and "/" would mean the ordinary alphabet, and "%" would mean the values had been
        // percent-encoded on top.
        EXPECT_FALSE(value.contains('+') || value.contains('/') || value.contains('%')) << value.toStdString();
    }
    const auto decode = [](const QString &v) {
        // Decoding stops at the first wrong character instead of skipping it, so a damaged value
        // cannot pass by luck.
        const auto r = QByteArray::fromBase64Encoding(v.toLatin1(), QByteArray::Base64UrlEncoding
                                                                        | QByteArray::AbortOnBase64DecodingErrors);
        EXPECT_TRUE(r);
        return QString::fromUtf8(*r);
    };
    EXPECT_EQ(decode(values[0]), user);
    EXPECT_EQ(decode(values[1]), device);

    // Both halves are required: an empty user name gives no link, and neither does a session
    // without a device id.
    EXPECT_FALSE(Utils::getInviteLink(""));
    session().deviceId.clear();
    EXPECT_FALSE(Utils::getInviteLink(user));
}

TEST_F(UtilsTest, OpenUrlOpensOnlyWebAddresses)
{
    const std::pair<const char *, bool> cases[] = {
        {"https://t.me/tamsel", true},
        {"http://example.com/a?b=1", true},
        {"HTTPS://Example.com", true},
        {"https://ar.wikipedia.org/wiki/تعافي", true},
        {" https://t.me/a b ", true},
        {"https:no-host", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"mailto:a@b.co", false},
        {"tamsel://invite", false},
        {"https://", false},
        {"/single-post", false},
        {"", false},
    };
    for (const auto &[url, opens] : cases) {
        launcher().openedUrls.clear();
        EXPECT_EQ(links().openUrl(url), opens) << url;
        // A refused address must not reach the launcher at all; the return value alone would not
        // show that.
        EXPECT_EQ(launcher().openedUrls.size(), opens ? 1 : 0) << url;
    }
    // For a good address the result is the launcher's own, so its failure comes back as false.
    launcher().succeeds = false;
    EXPECT_FALSE(links().openUrl("https://example.com"));
}

TEST_F(UtilsTest, PostLinksOpenInsideTheAppOthersOutside)
{
    // The path is a number, so the post opens in the app, and the id travels as the integer 42,
    // not as text.
    PostLinks::launchPostUrl("https://tamsel.app/42", links());
    ASSERT_EQ(navigator.pushes.size(), 1);
    EXPECT_EQ(navigator.pushes[0].first, "/single-post");
    EXPECT_EQ(navigator.pushes[0].second, QVariant(42));
    EXPECT_TRUE(launcher().openedUrls.isEmpty());

    // Four near misses go outside: a path that is no number, a host that merely begins like ours,
    // another host with a numeric path, and an empty path.
    for (const char *outside : {"https://tamsel.app/about", "https://tamsel.app.example.com/42",
                                "https://example.com/42", "https://tamsel.app/"})
        PostLinks::launchPostUrl(outside, links());
    EXPECT_EQ(navigator.pushes.size(), 1);
    EXPECT_EQ(launcher().openedUrls.size(), 4);
    // Neither kind of link applies here: nothing is pushed, nothing is launched and nothing is
    // thrown, so the count stays at 4.
    EXPECT_NO_THROW(PostLinks::launchPostUrl("javascript:alert(1)", links()));
    EXPECT_EQ(launcher().openedUrls.size(), 4);
}

TEST_F(UtilsTest, OpenFileNeedsAnExistingFile)
{
    QTemporaryFile file;
    // The file gets its name, and exists on disk, only once it has been opened.
    ASSERT_TRUE(file.open());
    EXPECT_TRUE(links().openFile(file.fileName()));
    // The launcher receives the absolute path, so the result does not depend on the working
    // directory.
    EXPECT_EQ(launcher().openedFiles, QStringList{QFileInfo(file.fileName()).absoluteFilePath()});
    EXPECT_FALSE(links().openFile(file.fileName() + ".missing"));
}

// Made from what it is handed, not from the registry: the store page follows the review it was
// given, and without one no store page opens.
TEST(OutsideLinksObjectTest, UsesOnlyWhatItWasHanded)
{
    const auto launcher = std::make_shared<FakeUrlLauncher>();
    const auto review = std::make_shared<FakeStoreReview>();
    const OutsideLinks links(launcher, review);

    EXPECT_TRUE(links.openOutsideLink("https://example.com/a"));
    EXPECT_EQ(launcher->openedUrls, (QList<QUrl>{QUrl("https://example.com/a")}));

    // From here on the launcher refuses, so a valid address fails too.
    launcher->succeeds = false;
    EXPECT_FALSE(links.openOutsideLink("javascript:alert(1)"));
    EXPECT_FALSE(links.openOutsideLink("https://example.com/b"));
    EXPECT_FALSE(links.openOutsideFile("/no/such/file"));

    review->available = false;
    EXPECT_FALSE(links.openAppOnStore());
    review->available = true;
    EXPECT_TRUE(links.openAppOnStore());
    // One listing after two calls: the attempt with the review unavailable opened none.
    EXPECT_EQ(review->listingsOpened, 1);
    EXPECT_FALSE(OutsideLinks(launcher, nullptr).openAppOnStore());
    EXPECT_EQ(review->listingsOpened, 1);
}

TEST_F(UtilsTest, CopyTextAndToastQueue)
{
    // The wording is chosen when the text is copied, not when the toast is taken: the first toast
    // stays English although the language changes before it is read.
    setEnglish(true);
    getIt().get<ClipboardCopy>()->copyText("abc");
    setEnglish(false);
    getIt().get<ClipboardCopy>()->copyText(QString::fromUtf8("نص"));
    toasts().show("Saved", ToastStates::info);

    EXPECT_EQ(static_cast<FakeClipboard &>(*getIt().get<Clipboard>()).content, QString::fromUtf8("نص"));
    // Stops the test if a toast is missing, because the lines below dereference the results
    // without looking.
    ASSERT_EQ(toasts().pendingCount(), 3);
    EXPECT_EQ(*toasts().takeNext(), (Toast{"Text Copied!", ToastStates::success}));
    EXPECT_EQ(*toasts().takeNext(), (Toast{QString::fromUtf8("تم نسخ النص !"), ToastStates::success}));
    // The same queue read in its other form, a map with the message and the colour that belongs to
    // its state; when nothing waits, the map is empty.
    const QVariantMap last = toasts().takeNextToast();
    EXPECT_EQ(last.value("message").toString(), "Saved");
    EXPECT_EQ(last.value("color").value<QColor>(), QColor("#757575"));
    EXPECT_FALSE(toasts().takeNext());
    EXPECT_TRUE(toasts().takeNextToast().isEmpty());

    EXPECT_EQ(toastColor(ToastStates::success), QColor("#4CAF50"));
    EXPECT_EQ(toastColor(ToastStates::warning), QColor("#FFEB3B"));
    EXPECT_EQ(toastColor(ToastStates::error), QColor("#F44336"));
}

// A toast shows its message as it is, an empty one too (a cancelled call, an unexpected error).
TEST_F(UtilsTest, AToastShowsItsMessageAsItIsEvenEmpty)
{
    // Neither message is dropped or trimmed, so a caller that wants silence must not call show()
    // at all.
    toasts().show("", ToastStates::error);
    toasts().show(" \n", ToastStates::error);

    EXPECT_EQ(*toasts().takeNext(), (Toast{"", ToastStates::error}));
    EXPECT_EQ(*toasts().takeNext(), (Toast{" \n", ToastStates::error}));
}

TEST_F(UtilsTest, CountryNames)
{
    EXPECT_EQ(Utils::getCountryNameFromCode("SA"), "Saudi Arabia");
    EXPECT_EQ(Utils::getCountryNameFromCode("eg"), "Egypt");
    // The code must be a known pair of letters in either case; the three-letter "SAU" is not
    // shortened to "SA".
    for (const char *unknown : {"ZZ", "", "SAU", "1A"})
        EXPECT_FALSE(Utils::getCountryNameFromCode(unknown)) << unknown;
}

TEST_F(UtilsTest, MuteEndAndDayHelpers)
{
    EXPECT_EQ(Utils::getUnMuteDateString(), "2024-05-15 12:00"); // no mute end: now
    // The time is shown with the figures it was sent with. Converted to Berlin summer time, 18:30
    // UTC would read 20:30.
    test::changeProfile([](ProfileModel &p) { p.unmuteAt = QStringLiteral("2024-06-01T18:30:00.000000Z"); });
    EXPECT_EQ(Utils::getUnMuteDateString(), "2024-06-01 18:30");
    // A value that is no date is handed back unchanged instead of being replaced by the current
    // time.
    test::changeProfile([](ProfileModel &p) { p.unmuteAt = QStringLiteral("soon"); });
    EXPECT_EQ(Utils::getUnMuteDateString(), "soon");

    // The seconds are there to be lost: the day starts at 00:00:00, and 8:30:59 combined with the
    // day gives 8:30:00.
    const QDateTime t = local(2024, 5, 15, 17, 45, 12);
    EXPECT_EQ(Utils::dateFromDateTime(t), local(2024, 5, 15, 0, 0));
    EXPECT_EQ(Utils::combineDateTimeAndTimeOfDay(t, QTime(8, 30, 59)), local(2024, 5, 15, 8, 30));
    EXPECT_DOUBLE_EQ(Utils::getAppVersion(), 4.5);
}

TEST_F(UtilsTest, LevelTables)
{
    // The pairs sit on both sides of the steps: a level begins at its lower bound, so 29 is still
    // level 4 and 30 is level 5. Level 18 has no upper end, and a negative count, which fits no
    // range, lands there as well.
    const std::pair<int, int> levels[] = {{0, 0},   {2, 0},    {3, 1},    {29, 4},    {30, 5},  {364, 15},
                                          {365, 16}, {499, 17}, {500, 18}, {10000, 18}, {-1, 18}};
    for (const auto &[count, level] : levels)
        EXPECT_EQ(Utils::getLevelIndex(count), level) << count;

    // The maximum is the next goal above the count: 89 days aim at 90, and reaching 90 moves the
    // goal to 180. Past the last goal, and for a negative count, it stays at 500.
    const std::pair<int, int> maxima[] = {{0, 90},   {89, 90},   {90, 180},   {269, 270},
                                          {364, 365}, {365, 500}, {1000, 500}, {-1, 500}};
    for (const auto &[days, max] : maxima)
        EXPECT_EQ(Utils::getCounterMax(days), max) << days;

    // Certificates fall at levels 5, 7, 9, 12, 14, 16: 30, 60, 90, 180, 270 and 365 points.
    QList<int> certificatePoints;
    // A certificate level is an index into the ranges, and element 0 is the range's lower bound;
    // level 5 gives 30, in line with the level table above.
    for (int level : Utils::certificateLevels)
        certificatePoints << Utils::counterRanges[level][0];
    EXPECT_EQ(certificatePoints, (QList<int>{30, 60, 90, 180, 270, 365}));
}
