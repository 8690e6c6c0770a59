import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// The universal chat's title, raised (elevation 4) in its bordered box: the globe in a teal
// circle and the outlined name.
Item {
    id: root
    property string title

    DropShadow {
        anchors.fill: titleBox
        source: titleBox
        verticalOffset: 2
        radius: 8
        samples: 17
        color: Colours.topBannerShadow
    }
    Rectangle {
        id: titleBox
        objectName: "universalChatTitleBox"
        anchors.fill: parent
        radius: 22
        color: "transparent"
        border.width: 2
        border.color: Colours.brandAccentStrong
        Row {
            anchors.centerIn: parent
            spacing: 8
            Rectangle {
                width: 28
                height: 28
                radius: 14
                color: Colours.brandAccent
                AppSVGImage { anchors.centerIn: parent; width: 18; height: 18; source: "qrc:/assets/icons/globe.svg"; tint: Colours.onAccent }
            }
            Text {
                objectName: "universalChatTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.ExtraBold
                color: Colours.onAccent
                style: Text.Outline
                styleColor: Colours.titleOutline
            }
        }
    }
}
