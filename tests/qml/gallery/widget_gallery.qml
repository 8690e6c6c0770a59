// The shared widgets on one page, in Arabic and English, light and dark. Not part of the
// test run; render it by hand to look at the kit:
//   mkdir -p /tmp/tamsel-gallery && QT_QUICK_CONTROLS_STYLE=Material xvfb-run -a \
//     build/bin/test_views -import build/qml -input tests/qml/gallery/widget_gallery.qml
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Tamsel

Rectangle {
    id: gallery
    width: 360
    height: column.implicitHeight + 32
    color: Theme.scaffoldBackground
    Material.theme: Theme.materialTheme
    Material.primary: Theme.materialPrimary
    Material.accent: Theme.materialAccent
    LayoutMirroring.enabled: !WidgetKit.isEnglish
    LayoutMirroring.childrenInherit: true

    readonly property bool en: WidgetKit.isEnglish

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        AuthHeaderWidget {
            title: gallery.en ? "Welcome back" : "مرحباً بعودتك"
            subtitle: gallery.en ? "Sign in to go on with your journey" : "سجّل الدخول لتكمل رحلتك"
        }
        CustomButton { text: gallery.en ? "Sign in" : "تسجيل الدخول" }
        Row {
            spacing: 10
            CustomButton { width: 100; text: gallery.en ? "Disabled" : "معطل"; isEnabled: false }
            CustomButton { width: 100; isLoading: true }
            CustomButton { width: 42; circle: true; text: "+" }
        }
        AppFormField {
            id: field
            title: gallery.en ? "E-mail" : "البريد الإلكتروني"
            hint: "name@example.com"
            Component.onCompleted: validate()
        }
        AppFormField { title: gallery.en ? "Password" : "كلمة المرور"; text: "secret"; obscureText: true }
        Row {
            spacing: 10
            AdminBadge { isMale: true }
            AdminBadge { isMale: false }
            PostUserImage {}
            TextWithBorder { text: gallery.en ? "Level 3" : "المستوى ٣" }
        }
        LinkifiedTextWidget {
            text: gallery.en ? "Read https://tamsel.app/guide. <b>not bold</b> #day_1"
                             : "اقرأ الدليل https://tamsel.app/guide وشارك #وعد_اليوم"
        }
        ExpandableTextWidget {
            maxLines: 2
            text: gallery.en ? "Each clean day counts. ".repeat(12) : "كل يوم نظيف له قيمة. ".repeat(12)
        }
        Row {
            spacing: 12
            CustomMenuButton { icon: "qrc:/assets/icons/admin.svg"; label: gallery.en ? "Report" : "إبلاغ" }
            AnchorMenuButton { icon: "qrc:/assets/icons/partial_ban.svg"; label: gallery.en ? "Partial Ban" : "حظر جزئي" }
            RoundedIconButton { icon: "qrc:/assets/icons/videos.svg"; label: gallery.en ? "Videos" : "الفيديوهات" }
        }
        ShimmerList { width: parent.width; itemHeight: 24 }
        Row {
            spacing: 8
            Repeater {
                model: Theme.primaryPalette
                Rectangle { required property var modelData; width: 18; height: 18; radius: 9; color: modelData }
            }
        }
        MessageWidget {
            x: -16
            width: parent.width + 32
            message: gallery.en ? "A short walk after dinner eases the evening's urges."
                                : "المشي القصير بعد العشاء يخفف رغبات المساء."
        }
        ErrorContainer { message: gallery.en ? "Something went wrong" : "حدث خطأ ما" }
        NoDataWidget {}
        Item {
            width: parent.width
            height: 160
            ToastHost {
                model: [{ message: gallery.en ? "Saved" : "تم الحفظ", state: ToastStates.Success },
                        { message: gallery.en ? "No connection" : "لا يوجد اتصال", state: ToastStates.Error }]
            }
        }
    }

    TestCase {
        name: "WidgetGallery"
        when: windowShown
        function test_render() {
            const variants = [["ar", false], ["ar", true], ["en", false], ["en", true]]
            for (const v of variants) {
                WidgetKit.language = v[0]
                Theme.darkMode = v[1]
                Theme.primaryColorIndex = v[1] ? 2 : 0
                wait(300)
                grabImage(gallery).save("/tmp/tamsel-gallery/" + v[0] + (v[1] ? "-dark" : "-light") + ".png")
            }
        }
    }
}
