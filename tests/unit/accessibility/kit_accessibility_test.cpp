// The widget kit's controls as a screen reader meets them: through Qt's accessibility
// interface (the one AT-SPI reads), each has a role and a name, and its press (or focus)
// action does what a tap does. A password field gives its mask, never its clear text.
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/platform/url_launcher/url_launcher.h"
#include "core/utilities/app_session.h"
#include "core/widget/masked_text_accessibility.h"
#include "core/widget/screen_reader_support.h"
#include "core/widget/widget_kit.h"
#include "l10n/localization_helper.h"
#include "support/doubles/url_launcher_double.h"

#include <QAccessible>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tamsel;

namespace {

// The kit's controls in one window; `presses` counts the taps that reached a control.
const char *kControls = R"(
import QtQuick
import Tamsel

Window {
    width: 360; height: 900; visible: true
    property int presses: 0
    property bool expanded: longText.expanded
    Column {
        width: 360
        CustomButton { objectName: "button"; text: "Send"; onTap: presses++ }
        CustomMenuButton { objectName: "customMenuButton"; label: "Delete"; onTap: presses++ }
        AnchorMenuButton { objectName: "anchorMenuButton"; label: "Partial Ban"; onTap: presses++ }
        RoundedIconButton { objectName: "roundedButton"; label: "Videos"; onTap: presses++ }
        DefaultBackButton { objectName: "backButton"; action: function() { presses++ } }
        PasswordEye { objectName: "passwordEye"; onTap: presses++ }
        LinkifiedTextWidget { objectName: "linkified"; text: "Read https://tamsel.app/guide." }
        ExpandableTextWidget { id: longText; objectName: "expandable"; width: 200; maxLines: 1; text: "word ".repeat(200) }
        AppFormField { objectName: "titledField"; title: "E-mail"; hint: "name@example.com" }
        AppFormField { objectName: "hintedField"; hint: "Your name" }
        AppFormField { objectName: "passwordField"; title: "Password"; obscureText: true; text: "s3cret-Pass" }
        BottomNavBar {
            objectName: "bottomBar"; width: 360
            pages: [{ title: "Home", icon: "" }, { title: "More", icon: "" }]
            onTapped: (index) => presses += 10 * (index + 1)
        }
    }
}
)";

class KitAccessibilityTest : public ::testing::Test {
protected:
    // The window the test looks at.
    virtual const char *view() const { return kControls; }

    static void SetUpTestSuite()
    {
        QStandardPaths::setTestModeEnabled(true);
        configureDependencies(PlatformEnvironment::Test);
        WidgetKit::instance()->setLanguage(QStringLiteral("en"));
        // The views pick their texts by the session's language (Arabic unless told).
        session().appLanguage = QStringLiteral("en");
        LocalizationHelper::instance()->notifyLanguageChanged();
    }

    void SetUp() override
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(QByteArray(view()), QUrl(QStringLiteral("qrc:/kit_accessibility.qml")));
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->requestActivate();
        (void)QTest::qWaitForWindowActive(window.get());
        installMaskedTextAccessibility();
    }

    QQuickItem *item(const char *name) const { return window->findChild<QQuickItem *>(QString::fromLatin1(name)); }
    // Searches the visual children (a Repeater's delegates are not object children).
    static QQuickItem *visualChild(QQuickItem *parent, const QString &name)
    {
        for (QQuickItem *child : parent->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = visualChild(child, name))
                return found;
        }
        return nullptr;
    }
    static QAccessibleInterface *accessible(QObject *object) { return QAccessible::queryAccessibleInterface(object); }
    int presses() const { return window->property("presses").toInt(); }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

// Any view as a screen reader meets it once one runs: texts, tabs, menu items, rows, greyed
// controls, wheels, modal popups and toasts.
const char *kView = R"(
import QtQuick
import QtQuick.Controls
import Tamsel

Window {
    width: 360; height: 900; visible: true
    property int presses: 0
    property int toggles: 0
    property int moves: 0
    property bool covered: true
    property var toasts: []
    Column {
        objectName: "page"
        width: 360
        Text { objectName: "days"; text: "12 days" }
        Text { objectName: "styled"; text: "<b>Rules</b> of&nbsp;the tribe"; textFormat: Text.StyledText }
        Text { objectName: "named"; text: "3"; Accessible.name: "3 medals" }
        Page { width: 200; height: 30; title: "Journey"; Text { objectName: "inPage"; text: "Day 5" } }
        Button { objectName: "button"; text: "Start"; Text { objectName: "inner"; text: "inside" } }
        Button { objectName: "greyed"; text: "Start"; enabled: false }
        CustomButton { objectName: "greyedKit"; text: "Save"; isEnabled: false; onTap: presses++ }
        TabButton { objectName: "tab"; text: "Battle"; onClicked: presses++ }
        MenuItem { objectName: "menuItem"; text: "Reply"; onTriggered: presses += 10 }
        ItemDelegate { objectName: "row"; text: "Egypt"; onClicked: presses += 100 }
        Item {
            objectName: "customRow"; width: 10; height: 10
            Accessible.role: Accessible.ListItem; Accessible.name: "Male"
            Accessible.onPressAction: presses += 1000
        }
        Item {
            objectName: "likes"; width: 120; height: 20
            Accessible.role: Accessible.Button; Accessible.name: "Like"
            Accessible.onPressAction: presses++
            Row { Text { text: "3" } Text { text: "2h ago" } Text { text: "Like" } }
        }
        Item {
            objectName: "numbered"; width: 120; height: 20
            Accessible.role: Accessible.Button; Accessible.name: "Member 1000: Day one"
            Accessible.onPressAction: presses++
            Row { Text { text: "#12" } Text { text: "1" } }
        }
        Switch { objectName: "switch"; Accessible.name: "Dark Mode"; onToggled: toggles++ }
        Slider { objectName: "slider"; width: 200; from: 0; to: 200; value: 50; stepSize: 10; Accessible.name: "Position"; onMoved: moves++ }
        Column {
            objectName: "covered"; width: 200
            Accessible.ignored: covered
            Text { objectName: "coveredText"; text: "Ahmad 120 cups" }
        }
        ListView {
            objectName: "longList"; width: 200; height: 100; clip: true
            model: 30
            delegate: Text { required property int index; height: 20; text: "Row " + index }
            ScrollBar.vertical: ScrollBar { objectName: "longListBar" }
        }
        ListView {
            objectName: "shortList"; width: 200; height: 100
            model: 2
            delegate: Text { required property int index; height: 20; text: "Entry " + index }
            ScrollBar.vertical: ScrollBar { objectName: "shortListBar" }
        }
        Tumbler {
            objectName: "years"; model: 3; width: 60; height: 120; visibleItemCount: 3; currentIndex: 1
            Accessible.name: "Year"
            delegate: Text { required property int index; text: 2024 + index }
        }
    }
    Dialog { objectName: "dialog"; title: "Delete?"; modal: true; Text { objectName: "question"; text: "Really?" } }
    ToastHost { objectName: "toasts"; model: toasts }
}
)";

class ScreenReaderTest : public KitAccessibilityTest {
protected:
    const char *view() const override { return kView; }

    void SetUp() override
    {
        KitAccessibilityTest::SetUp();
        installScreenReaderSupport();
        QAccessible::setActive(true);
    }

    void TearDown() override { setAnnouncementListener({}); }

    // The items the window's element leads to, all the way down.
    QList<QObject *> reachable() const
    {
        QList<QObject *> found;
        std::function<void(QAccessibleInterface *)> collect = [&](QAccessibleInterface *iface) {
            for (int i = 0; i < iface->childCount(); ++i)
                if (QAccessibleInterface *child = iface->child(i)) {
                    found.append(child->object());
                    collect(child);
                }
        };
        collect(accessible(window.get()));
        return found;
    }

};

} // namespace

TEST_F(KitAccessibilityTest, ButtonsHaveARoleANameAndAPressAction)
{
    struct Case {
        const char *object;
        const char *name;
    } cases[] = {{"button", "Send"},         {"customMenuButton", "Delete"}, {"anchorMenuButton", "Partial Ban"},
                 {"roundedButton", "Videos"}, {"backButton", "Back"},         {"passwordEye", "Show password"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.object);
        ASSERT_NE(item(c.object), nullptr);
        QAccessibleInterface *iface = accessible(item(c.object));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        if (*c.name) {
            EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        }
        QAccessibleActionInterface *actions = iface->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        const int before = presses();
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(presses(), before + 1) << "the press action taps the control";
    }

    // The "...Show More" toggle of a long text.
    QQuickItem *toggle = item("expandable")->findChild<QQuickItem *>(QStringLiteral("toggle"));
    QAccessibleInterface *iface = accessible(toggle);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), "...Show More");
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(window->property("expanded").toBool());
}

TEST_F(KitAccessibilityTest, TheBottomBarsTabsCanBeFoundAndPressed)
{
    QAccessibleInterface *bar = accessible(item("bottomBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::PageTabList);
    struct Case {
        const char *object;
        const char *name;
        bool checked;
        int presses;
    } cases[] = {{"navItem0", "Home", true, 10}, {"navItem1", "More", false, 20}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.object);
        QQuickItem *tab = visualChild(item("bottomBar"), QString::fromLatin1(c.object));
        QAccessibleInterface *iface = accessible(tab);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::PageTab);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_EQ(iface->state().checked, c.checked);
        const int before = presses();
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(presses(), before + c.presses);
    }
}

TEST_F(KitAccessibilityTest, FormFieldsAreNamedByTheirTitleOrHint)
{
    struct Case {
        const char *object;
        const char *name;
    } cases[] = {{"titledField", "E-mail"}, {"hintedField", "Your name"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.object);
        QObject *field = item(c.object)->property("textField").value<QObject *>();
        QAccessibleInterface *iface = accessible(field);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::EditableText);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromLatin1(c.name));
        iface->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        EXPECT_TRUE(iface->state().focused);
        // An ordinary field reads back what was typed.
        field->setProperty("text", QStringLiteral("sara"));
        EXPECT_EQ(iface->text(QAccessible::Value), "sara");
        EXPECT_EQ(iface->textInterface()->text(0, 4), "sara");
    }
}

// Regression: Qt's own interface of a text input gave a password field's clear text to
// anything that asked through the text interface, Accessible.passwordEdit or not.
TEST_F(KitAccessibilityTest, APasswordFieldNeverGivesItsClearText)
{
    QObject *field = item("passwordField")->property("textField").value<QObject *>();
    QAccessibleInterface *iface = accessible(field);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), "Password");
    EXPECT_TRUE(iface->state().passwordEdit);
    ASSERT_NE(iface->textInterface(), nullptr);
    const int length = iface->textInterface()->characterCount();
    EXPECT_EQ(length, 11);
    EXPECT_FALSE(iface->textInterface()->text(0, length).contains(QStringLiteral("s3cret")));
    EXPECT_FALSE(iface->text(QAccessible::Value).contains(QStringLiteral("s3cret")));
    int start = 0;
    int end = 0;
    EXPECT_FALSE(iface->textInterface()->textAtOffset(2, QAccessible::WordBoundary, &start, &end).contains("cret"));
}

// Regression: the links inside a post's rich text could only be tapped, never reached by a
// screen reader; each one is now a link element of its own.
TEST_F(KitAccessibilityTest, TheLinksOfARichTextAreLinkElements)
{
    QList<QAccessibleInterface *> links;
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *parent) {
        for (QQuickItem *child : parent->childItems()) {
            if (QAccessibleInterface *iface = accessible(child); iface && iface->role() == QAccessible::Link)
                links.append(iface);
            collect(child);
        }
    };
    collect(item("linkified"));
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0]->text(QAccessible::Name), "tamsel.app/guide");
    auto launcher = std::dynamic_pointer_cast<FakeUrlLauncher>(getIt().get<UrlLauncher>());
    ASSERT_TRUE(launcher);
    launcher->openedUrls.clear();
    links[0]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(launcher->openedUrls, (QList<QUrl>{QUrl("https://tamsel.app/guide")}));
}

namespace {

// Dialogs that a tap outside closes, one that closes only that way, and one that must stay.
const char *kDialogs = R"(
import QtQuick
import QtQuick.Controls
import Tamsel

Window {
    width: 360; height: 640; visible: true
    Dialog { id: plain; objectName: "plain"; width: 200; height: 120; modal: true
        PopupAccessibleName { popup: plain; name: "Plain" } }
    Dialog { id: outsideOnly; objectName: "outsideOnly"; width: 200; height: 120; modal: true
        closePolicy: Popup.CloseOnPressOutside
        PopupAccessibleName { popup: outsideOnly; name: "Outside only" } }
    Dialog { id: staying; objectName: "staying"; width: 200; height: 120; modal: true
        closePolicy: Popup.NoAutoClose
        PopupAccessibleName { popup: staying; name: "Staying" } }
}
)";

} // namespace

// A person who cannot tap outside a dialog (a screen reader, a keyboard) has a way out: a
// "Close" action in the accessibility tree and Escape; a dialog that must stay has neither.
TEST_F(KitAccessibilityTest, EveryDismissibleDialogHasACloseActionAndEscape)
{
    QQmlComponent component(&engine);
    component.setData(QByteArray(kDialogs), QUrl(QStringLiteral("qrc:/kit_dialogs.qml")));
    std::unique_ptr<QQuickWindow> dialogs(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_TRUE(dialogs) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialogs.get()));
    dialogs->requestActivate();
    (void)QTest::qWaitForWindowActive(dialogs.get());
    const auto popup = [&](const char *name) { return dialogs->findChild<QObject *>(QString::fromLatin1(name)); };
    const auto open = [](QObject *dialog) {
        QMetaObject::invokeMethod(dialog, "open");
        QTRY_VERIFY(dialog->property("opened").toBool());
    };
    const auto dismiss = [](QObject *dialog) {
        auto *content = dialog->property("contentItem").value<QQuickItem *>();
        return content && content->parentItem() ? content->parentItem()->findChild<QQuickItem *>(QStringLiteral("popupDismiss"))
                                                : nullptr;
    };

    for (const char *name : {"plain", "outsideOnly"}) {
        SCOPED_TRACE(name);
        QObject *dialog = popup(name);
        ASSERT_NE(dialog, nullptr);
        open(dialog);
        QQuickItem *action = dismiss(dialog);
        ASSERT_NE(action, nullptr);
        QAccessibleInterface *iface = accessible(action);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name), "Close");
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!dialog->property("visible").toBool());

        open(dialog);
        QTest::keyClick(dialogs.get(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    QObject *staying = popup("staying");
    open(staying);
    EXPECT_EQ(dismiss(staying), nullptr);
    QTest::keyClick(dialogs.get(), Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_TRUE(staying->property("visible").toBool());
}

// Regression: a plain Text was no element at all; the counter's days, rules, headings and
// every other text a person reads were silent.
TEST_F(ScreenReaderTest, PlainTextIsInvisibleToTheReaderNoLonger)
{
    struct Case {
        const char *object;
        const char *name;
    } cases[] = {{"days", "12 days"}, {"styled", "Rules of the tribe"}, {"named", "3 medals"}, {"inPage", "Day 5"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.object);
        QAccessibleInterface *iface = accessible(item(c.object));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::StaticText);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_TRUE(reachable().contains(item(c.object)));
    }
    // The name follows the text.
    item("days")->setProperty("text", QStringLiteral("13 days"));
    EXPECT_EQ(accessible(item("days"))->text(QAccessible::Name), "13 days");
    // A caption is read through its control, not twice.
    EXPECT_EQ(accessible(item("inner")), nullptr);
}

// Regression: tabs, menu items and rows offered only the focus, never a press.
TEST_F(ScreenReaderTest, TabsMenuItemsAndRowsCanBePressed)
{
    struct Case {
        const char *object;
        QAccessible::Role role;
        const char *name;
        int presses;
    } cases[] = {{"tab", QAccessible::PageTab, "Battle", 1},
                 {"menuItem", QAccessible::MenuItem, "Reply", 10},
                 {"row", QAccessible::ListItem, "Egypt", 100},
                 {"customRow", QAccessible::ListItem, "Male", 1000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.object);
        QAccessibleInterface *iface = accessible(item(c.object));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        ASSERT_NE(iface->actionInterface(), nullptr);
        ASSERT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        const int before = presses();
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(presses(), before + c.presses);
    }
}

// Regression: a greyed control was reported as enabled, and its press was offered.
TEST_F(ScreenReaderTest, AGreyedControlReadsAsUnavailable)
{
    for (const char *name : {"greyed", "greyedKit"}) {
        SCOPED_TRACE(name);
        QAccessibleInterface *greyed = accessible(item(name));
        ASSERT_NE(greyed, nullptr);
        EXPECT_TRUE(greyed->state().disabled);
        EXPECT_TRUE(greyed->actionInterface()->actionNames().isEmpty());
    }
    EXPECT_FALSE(accessible(item("button"))->state().disabled);
}

// Regression: the page behind an open dialog stayed in the reader's reach.
TEST_F(ScreenReaderTest, AModalPopupHidesThePageBehindIt)
{
    EXPECT_TRUE(reachable().contains(item("days")));
    QObject *dialog = window->findChild<QObject *>(QStringLiteral("dialog"));
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 2000));
    const QList<QObject *> shown = reachable();
    EXPECT_FALSE(shown.contains(item("days")));
    EXPECT_FALSE(shown.contains(item("tab")));
    EXPECT_TRUE(shown.contains(item("question")));
    QMetaObject::invokeMethod(dialog, "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, 2000));
    EXPECT_TRUE(reachable().contains(item("days")));
}

// Regression: a toast showed and went without a word to the reader.
TEST_F(ScreenReaderTest, AToastIsAnnouncedAsItShows)
{
    QStringList announced;
    setAnnouncementListener([&](const QString &text) { announced.append(text); });
    window->setProperty("toasts", QVariant::fromValue(QVariantList{QVariantMap{{QStringLiteral("message"), QStringLiteral("Saved")}}}));
    QQuickItem *toast = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (toast = visualChild(item("toasts"), QStringLiteral("toast"))) != nullptr; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !announced.isEmpty(); }, 2000));
    EXPECT_EQ(announced, QStringList{QStringLiteral("Saved")});
    QAccessibleInterface *iface = accessible(toast);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::AlertMessage);
    EXPECT_EQ(iface->text(QAccessible::Name), "Saved");
}

// Regression: the date-time picker was five unnamed wheels whose digits were read in the
// order of their path (2025, 2026, 2024 from top to bottom).
TEST_F(ScreenReaderTest, AWheelIsOneNamedSpinBoxReadingItsValue)
{
    QAccessibleInterface *wheel = accessible(item("years"));
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->role(), QAccessible::SpinBox);
    EXPECT_EQ(wheel->text(QAccessible::Name), "Year");
    EXPECT_EQ(wheel->text(QAccessible::Value), "2025");
    EXPECT_EQ(wheel->childCount(), 0) << "its digits are not read one by one";
    ASSERT_NE(wheel->valueInterface(), nullptr);
    EXPECT_EQ(wheel->valueInterface()->minimumValue().toInt(), 2024);
    EXPECT_EQ(wheel->valueInterface()->maximumValue().toInt(), 2026);
    wheel->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(wheel->text(QAccessible::Value), "2026");
    EXPECT_EQ(item("years")->property("currentIndex").toInt(), 2);
}

namespace {

// A long post as the feed shows it (its start, "...Show More"), the same post on its page (the
// whole text in blocks), and a comment's texts.
const char *kLongPosts = R"(
import QtQuick
import Tamsel

Window {
    width: 360; height: 3000; visible: true
    property int presses: 0
    readonly property string longText: "Day 30 clean. #hope https://example.org/steps\n".repeat(200)
    property var sample: ({ postId: 5, authorName: "Ahmad", authorPicture: "", anonymous: false, dateText: "now",
        pinned: false, authorIsAdmin: false, authorAdminTitle: "", authorPoints: "12", hashtags: [],
        content: longText, contentPreview: longText.slice(0, 92).trim(), contentTruncated: true,
        spokenName: "Ahmad: " + longText.slice(0, 92).trim() + ", post number 5",
        attachment: "", attachmentIsVideo: false, link: "", linkTitle: "", reviewedBy: "", liked: false,
        likesCount: 3, commentsCount: 2, categoryName: "General", categoryBackground: "#eeeeee",
        categoryColor: "#333333", categoryId: 1 })
    Column {
        width: 360
        PostWidget { objectName: "feedCard"; post: sample; onTapped: presses++ }
        PostWidget { objectName: "pageCard"; post: sample; inList: false }
        LinkifiedTextWidget { objectName: "comment"; text: "Keep going https://example.org/x" }
        // A long comment opened in place, with a run of empty lines as long as a block.
        MemberLongText {
            objectName: "openedComment"
            text: "First words https://example.org/x\n" + "\n".repeat(4000) + "Last words"
            expanded: true
        }
    }
}
)";

class LongPostReaderTest : public ScreenReaderTest {
protected:
    const char *view() const override { return kLongPosts; }

    // The shown elements a reader meets on `root` and under it, in reading order.
    QList<QAccessibleInterface *> elementsWithin(const QQuickItem *root) const
    {
        QList<QAccessibleInterface *> found;
        std::function<void(QAccessibleInterface *)> collect = [&](QAccessibleInterface *iface) {
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface *child = iface->child(i);
                if (!child || child->state().invisible)
                    continue;
                auto *object = qobject_cast<QQuickItem *>(child->object());
                if (object && (object == root || root->isAncestorOf(object)))
                    found.append(child);
                collect(child);
            }
        };
        collect(accessible(window.get()));
        return found;
    }

    QStringList namesWithin(const QQuickItem *root, QAccessible::Role role) const
    {
        QStringList names;
        for (QAccessibleInterface *iface : elementsWithin(root))
            if (iface->role() == role)
                names.append(iface->text(QAccessible::Name));
        return names;
    }

    int elementsReading(const QQuickItem *root, const QString &words) const
    {
        int count = 0;
        for (QAccessibleInterface *iface : elementsWithin(root))
            count += iface->text(QAccessible::Name).contains(words) ? 1 : 0;
        return count;
    }
};

} // namespace

// Regression: a card in the feed read its text's start twice, as its own name and as the
// text inside it. The card shows the whole text; a press on it opens the post.
TEST_F(LongPostReaderTest, AFeedCardReadsItsStartOnceAndAPressOpensThePost)
{
    QQuickItem *card = item("feedCard");
    QAccessibleInterface *iface = accessible(card);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_TRUE(iface->text(QAccessible::Name).startsWith("Ahmad: Day 30 clean."));
    EXPECT_EQ(elementsReading(card, QStringLiteral("Day 30 clean.")), 1);
    const QQuickItem *more = card->findChild<QQuickItem *>(QStringLiteral("showMore"));
    EXPECT_TRUE(!more || !more->isVisible()) << "nothing to open besides the card";
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses(), 1) << "the card opens the post";
}

// Regression: on the post's page and in an opened comment each block was read twice (as
// written and as shown), the page's card offered a press that did nothing and read the
// text's start once more, and a text's hidden start and a block of empty lines were elements
// without words.
TEST_F(LongPostReaderTest, EachBlockOfALongTextIsReadOnceAsItIsShown)
{
    QQuickItem *card = item("pageCard");
    QAccessibleInterface *iface = accessible(card);
    ASSERT_NE(iface, nullptr);
    EXPECT_NE(iface->role(), QAccessible::Button);
    EXPECT_FALSE(iface->actionInterface() && iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    const int shown = card->findChild<QQuickItem *>(QStringLiteral("postBody"))->property("shownBlocks").toInt();
    ASSERT_GT(shown, 1);
    EXPECT_EQ(elementsReading(card, QStringLiteral("Day 30 clean.")), shown);
    // The blocks, in order, read the text as a person sees it: the addresses without their scheme.
    QStringList blocks;
    for (const QString &name : namesWithin(card, QAccessible::StaticText))
        if (name.startsWith(QLatin1String("Day 30")))
            blocks.append(name);
    ASSERT_EQ(blocks.size(), shown);
    const QString seen = window->property("longText").toString().replace(QLatin1String("https://"), QString());
    EXPECT_TRUE(seen.startsWith(blocks.join(QLatin1Char('\n')))) << blocks.join(QLatin1Char('|')).left(300).toStdString();

    struct Case {
        const char *object;
        QStringList texts;
    } cases[] = {{"comment", {"Keep going example.org/x"}}, {"openedComment", {"First words example.org/x", "Last words"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.object);
        EXPECT_EQ(namesWithin(item(c.object), QAccessible::StaticText).join(QLatin1Char('|')).toStdString(),
                  c.texts.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(namesWithin(item(c.object), QAccessible::Link).join(QLatin1Char('|')).toStdString(), "example.org/x");
    }
}

// Regression: a count, a date or a badge shown inside a control (a post's likes and time, a
// tab's unread count) was not read at all: the control reads it after its name.
TEST_F(ScreenReaderTest, WhatAControlShowsBesideItsCaptionIsReadWithItsName)
{
    QAccessibleInterface *likes = accessible(item("likes"));
    ASSERT_NE(likes, nullptr);
    EXPECT_EQ(likes->text(QAccessible::Name), "Like, 3, 2h ago");
    EXPECT_EQ(accessible(item("button"))->text(QAccessible::Name), "Start, inside");
}

// Regression: a card's post number "1" went unread beside an author named "Member 1000": a
// text is left out only when the name already says it as words of its own.
TEST_F(ScreenReaderTest, ANumberIsReadEvenWhenItsDigitsStandInsideAnotherWord)
{
    EXPECT_EQ(accessible(item("numbered"))->text(QAccessible::Name), "Member 1000: Day one, #12, 1");
}

// Regression: the press of a switch checked it but never told the view (`onToggled`), so the
// dark-mode switch moved and the theme stayed; and a checked switch could not be turned off.
TEST_F(ScreenReaderTest, ASwitchsPressTurnsItBothWaysAsATapDoes)
{
    QAccessibleInterface *toggle = accessible(item("switch"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->text(QAccessible::Name), "Dark Mode");
    for (const QString &action : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
        SCOPED_TRACE(action.toStdString());
        const int before = window->property("toggles").toInt();
        toggle->actionInterface()->doAction(action);
        EXPECT_TRUE(item("switch")->property("checked").toBool());
        toggle->actionInterface()->doAction(action);
        EXPECT_FALSE(item("switch")->property("checked").toBool());
        EXPECT_EQ(window->property("toggles").toInt(), before + 2);
    }
}

// Regression: a slider read 0 of 0 whatever it showed (Qt asks Quick Controls for ends they do
// not have): it reads its value between its ends and follows them.
TEST_F(ScreenReaderTest, ASliderReadsItsValueBetweenItsEnds)
{
    QAccessibleInterface *slider = accessible(item("slider"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->role(), QAccessible::Slider);
    EXPECT_EQ(slider->text(QAccessible::Name), "Position");
    QAccessibleValueInterface *value = slider->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 200);
    EXPECT_EQ(value->currentValue().toDouble(), 50);
    item("slider")->setProperty("value", 120);
    EXPECT_EQ(value->currentValue().toDouble(), 120);
    slider->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(item("slider")->property("value").toDouble(), 130);
    EXPECT_EQ(window->property("moves").toInt(), 1) << "the view hears the move as a person's";
}

// Regression: a list that the screen covers (the champions while the round runs) was read in
// full: the texts under an item that the view leaves out are left out with it.
TEST_F(ScreenReaderTest, TheTextsOfWhatAViewLeavesOutAreLeftOutToo)
{
    EXPECT_FALSE(reachable().contains(item("coveredText")));
    window->setProperty("covered", false);
    EXPECT_TRUE(reachable().contains(item("coveredText")));
    EXPECT_EQ(accessible(item("coveredText"))->text(QAccessible::Name), "Ahmad 120 cups");
    window->setProperty("covered", true);
    EXPECT_FALSE(reachable().contains(item("coveredText")));
}

// Regression: a list's scroll bar read 0 of 0 at 0 wherever the list stood (Qt asks Quick
// Controls for a value and ends that a scroll bar does not have): it reads where the list
// stands, from 0 at the top to 100 at the end, moves the list when the reader moves it, and a
// list that fits its view has no bar to read.
TEST_F(ScreenReaderTest, AScrollBarReadsWhereItsListStands)
{
    auto *list = item("longList");
    QAccessibleInterface *bar = accessible(item("longListBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ScrollBar);
    EXPECT_FALSE(bar->state().invisible);
    QAccessibleValueInterface *value = bar->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 100);

    // 30 rows of 20 in a view of 100: 500 to go.
    struct Case {
        double contentY;
        double shown;
    } cases[] = {{0, 0}, {250, 50}, {500, 100}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.contentY);
        list->setProperty("contentY", c.contentY);
        EXPECT_NEAR(value->currentValue().toDouble(), c.shown, 0.5);
        EXPECT_EQ(bar->text(QAccessible::Value), QLocale().toString(qRound(c.shown)) + QLocale().percent());
    }

    value->setCurrentValue(20);
    EXPECT_NEAR(list->property("contentY").toDouble(), 100, 0.5) << "the reader's value moves the list";
    bar->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_NEAR(value->currentValue().toDouble(), 30, 0.5);
    bar->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    bar->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_NEAR(value->currentValue().toDouble(), 10, 0.5);

    QAccessibleInterface *fits = accessible(item("shortListBar"));
    ASSERT_NE(fits, nullptr);
    EXPECT_TRUE(fits->state().invisible) << "a list that fits its view has no way to go";
}

namespace {

// Switches beside the texts of their rows, made while a screen reader runs (it ran when the
// application started, as it does for a person who uses one). Only a platform with a reader's
// bus says one runs: ctest's accessibility_reader_at_start runs these on one (AT-SPI under a
// session bus, TAMSEL_READER_BUS=1); elsewhere they are skipped.
const char *kRowsMadeWhileReading = R"(
import QtQuick
import QtQuick.Controls
import Tamsel

Window {
    width: 360; height: 900; visible: true
    property bool made: false
    Loader {
        active: made
        sourceComponent: Column {
            width: 360
            SettingsEntry { objectName: "darkMode"; width: 360; isSwitch: true; label: "Dark Mode" }
            NotificationSwitchCard { objectName: "challenges"; title: "Challenges"; subtitle: "Every day at 19:00" }
            CreatePostBody { objectName: "composer"; width: 360; height: 400 }
        }
    }
}
)";

class ReaderAtStartTest : public KitAccessibilityTest {
protected:
    const char *view() const override { return kRowsMadeWhileReading; }

    void SetUp() override
    {
        KitAccessibilityTest::SetUp();
        installScreenReaderSupport();
        // The platform finds the reader's bus a moment after start.
        if (qEnvironmentVariableIsSet("TAMSEL_READER_BUS"))
            (void)QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
        if (!QAccessible::isActive()) {
            if (qEnvironmentVariableIsSet("TAMSEL_READER_BUS"))
                FAIL() << "no screen reader's bus: AT-SPI is not active";
            GTEST_SKIP() << "needs a screen reader's bus (ctest accessibility_reader_at_start)";
        }
        window->setProperty("made", true);
        QTest::qWait(50);
    }

    // The only switch shown inside `row`.
    QQuickItem *switchIn(const char *row) const
    {
        QQuickItem *found = nullptr;
        std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
            if (item->inherits("QQuickSwitch") && item->isVisible())
                found = item;
            for (QQuickItem *child : item->childItems())
                look(child);
        };
        look(item(row));
        return found;
    }
};

} // namespace

// Regression: the dark-mode switch of the settings, the notification switches and the
// anonymous switches of the comment bar and the post composer were check boxes without a
// name when a screen reader ran as they were made: each takes the text of its row.
TEST_F(ReaderAtStartTest, ASwitchIsNamedAfterItsRowsText)
{
    struct Case {
        const char *row;
        const char *name;
    } cases[] = {{"darkMode", "Dark Mode"}, {"challenges", "Challenges"}, {"composer", "Anonymous Post"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_NE(item(c.row), nullptr);
        QQuickItem *toggle = switchIn(c.row);
        ASSERT_NE(toggle, nullptr);
        QAccessibleInterface *iface = accessible(toggle);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        // A switch that only reports its taps (the notifications') still reads as on or off.
        EXPECT_EQ(iface->role(), QAccessible::CheckBox);
        EXPECT_TRUE(iface->state().checkable);
        EXPECT_EQ(bool(iface->state().checked), toggle->property("checked").toBool());
    }
}
