import QtQuick
import QtQuick.Layouts
import Tamsel

// "/languages": Arabic and English; the active one carries a check mark.
Rectangle {
    id: page

    property var route
    readonly property var layoutCubit: route ? route.holder("layoutCubit") : null

    color: Theme.scaffoldBackground

    ShellAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTr("Change Language")
    }

    // LanguagesBody
    ColumnLayout {
        objectName: "languagesBody"
        anchors { left: parent.left; right: parent.right; top: appBar.bottom }
        anchors.leftMargin: ScreenUtil.w(24)
        anchors.rightMargin: ScreenUtil.w(24)
        anchors.topMargin: ScreenUtil.h(24)
        spacing: ScreenUtil.h(8)

        LanguageTile {
            Layout.fillWidth: true
            code: "ar"
            name: "اللغة العربية"
            flag: "qrc:/assets/icons/arabic.png"
            layoutCubit: page.layoutCubit
        }
        LanguageTile {
            Layout.fillWidth: true
            code: "en"
            name: "English"
            flag: "qrc:/assets/icons/english.png"
            layoutCubit: page.layoutCubit
        }
    }
}
