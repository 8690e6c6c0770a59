import QtQuick
import Tamsel

// The tribe's location: a country's name, chosen from the countries' list (not typed).
Column {
    id: root
    property CreateTribeCubit cubit
    signal pick()

    spacing: 16
    TribeFieldCaption { text: qsTr("Location") }
    Rectangle {
        objectName: "tribeLocationField"
        width: parent.width
        height: 44
        radius: 4
        color: "transparent"
        border.color: Theme.dividerColor
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Location")
        Accessible.onPressAction: root.pick()
        Row {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 8
            AppSVGImage { width: 20; height: 20; source: "qrc:/assets/icons/location.svg"; tint: Theme.hintColor }
            Text {
                text: root.cubit !== null ? root.cubit.location : ""
                textFormat: Text.PlainText
                font: Theme.font(14, 400)
                color: Colours.tribeText
            }
        }
        MouseArea { anchors.fill: parent; onClicked: root.pick() }
    }
}
