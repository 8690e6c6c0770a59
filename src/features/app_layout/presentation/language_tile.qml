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
    implicitHeight: 56

    Accessible.role: Accessible.RadioButton
    Accessible.name: name
    Accessible.checkable: true
    Accessible.checked: active
    Accessible.onPressAction: tile.layoutCubit.changeLanguage(tile.code)

    RowLayout {
        anchors.fill: parent
        spacing: 16
        Image {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            source: tile.flag
            sourceSize: Qt.size(64, 64)
        }
        Text {
            Layout.fillWidth: true
            text: tile.name
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            font: Theme.font(16, 500)
            color: Theme.materialForeground
        }
        AppSVGImage {
            objectName: "languageCheck"
            implicitWidth: 24
            implicitHeight: 24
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
