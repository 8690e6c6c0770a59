import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// Server maintenance: shown when the back end answers 503. No button, no operation.
Item {
    id: page
    property RouteEntry route

    Image {
        objectName: "spotlightBackground"
        anchors.fill: parent
        source: "qrc:/assets/images/spotlight_bg.png"
        fillMode: Image.PreserveAspectCrop
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
    }

    Column {
        anchors.centerIn: parent
        width: parent.width

        Image {
            objectName: "fixesImage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(150)
            height: ScreenUtil.w(150)
            source: "qrc:/assets/images/fixes.png"
            fillMode: Image.PreserveAspectCrop
        }
        Item { width: 1; height: ScreenUtil.h(20) }
        Item {
            width: parent.width
            height: title.implicitHeight
            DropShadow {
                anchors.fill: title
                source: title
                verticalOffset: 4
                radius: 4
                samples: 9
                color: Colours.textShadow
            }
            Text {
                id: title
                objectName: "maintenanceTitle"
                width: parent.width
                text: qsTr("We will be back soon")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.font(ScreenUtil.sp(24), 800)
                color: Colours.crashTitle
            }
        }
        Item { width: 1; height: ScreenUtil.h(15) }
        OutlinedText {
            objectName: "maintenanceMessage"
            width: parent.width
            text: qsTr("We are currently performing server maintenance to improve performance and security")
        }
        Item { width: 1; height: ScreenUtil.h(15) }
        OutlinedText {
            objectName: "maintenanceThanks"
            width: parent.width
            text: qsTr("Thanks for your patience")
        }
    }
}
