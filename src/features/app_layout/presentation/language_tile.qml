import QtQuick
import QtQuick.Layouts
import Tamsel

// One language: its flag, its name and, when it is the active one, a check mark.
Item {
    id: tile

    property string code
    property string name
    property url flag
    property var layoutCubit: null
    readonly property bool active: layoutCubit !== null && layoutCubit.appLanguage === code

    objectName: "languageTile_" + code
    implicitHeight: ScreenUtil.h(56)

    Accessible.role: Accessible.RadioButton
    Accessible.name: name
    Accessible.checkable: true
    Accessible.checked: active
    Accessible.onPressAction: tile.layoutCubit.changeLanguage(tile.code)

    RowLayout {
        anchors.fill: parent
        spacing: ScreenUtil.w(16)
        Image {
            Layout.preferredWidth: ScreenUtil.w(32)
            Layout.preferredHeight: ScreenUtil.h(32)
            source: tile.flag
            sourceSize: Qt.size(64, 64)
        }
        Text {
            Layout.fillWidth: true
            text: tile.name
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            font: Theme.font(ScreenUtil.sp(16), 500)
            color: Theme.materialForeground
        }
        AppSVGImage {
            objectName: "languageCheck"
            implicitWidth: ScreenUtil.w(24)
            implicitHeight: ScreenUtil.h(24)
            visible: tile.active
            source: "qrc:/assets/icons/check_blue.svg"
            tint: Theme.primaryColor
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: tile.layoutCubit.changeLanguage(tile.code)
    }
}
