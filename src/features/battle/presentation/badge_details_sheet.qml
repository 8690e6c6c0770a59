import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// The details of a tour's badge: its icon (grey until acquired), the tour's name and
// description, a check with "Acquired" or a lock with "Not yet acquired", when it was
// acquired or how long it takes, and "Ok". A tap outside closes it too.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Badge Details") }
    property var tour: null
    readonly property bool acquired: tour !== null && tour.completed

    objectName: "badgeDetails"
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 20
    x: 16
    width: parent ? parent.width - 32 : 320
    y: parent ? Math.max(16, (parent.height - height) / 2) : 80
    background: Rectangle { color: Theme.cardColor; radius: 18 }

    contentItem: Column {
        spacing: 12
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Badge Details")
            textFormat: Text.PlainText
            font: Theme.font(17, 800)
            color: Theme.textTheme.bodyMedium.color
        }
        TourIcon {
            objectName: "badgeIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72; height: 72
            tour: root.tour
            layer.enabled: !root.acquired
            layer.effect: Desaturate { desaturation: 1.0 }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.tour ? root.tour.name + "\n" + root.tour.description : ""
            textFormat: Text.PlainText
            font: Theme.font(13, 500)
            color: Theme.hintColor
        }
        Row {
            objectName: "badgeStatus"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            AppSVGImage {
                objectName: root.acquired ? "acquiredMark" : "lockedMark"
                width: 22; height: 22
                anchors.verticalCenter: parent.verticalCenter
                source: root.acquired ? "qrc:/assets/icons/completed_check.svg" : "qrc:/assets/icons/lock.svg"
                tint: root.acquired ? Colours.earnedBadge : Theme.hintColor
            }
            Text {
                text: root.acquired ? qsTr("Acquired") : qsTr("Not yet acquired")
                textFormat: Text.PlainText
                font: Theme.font(14, 800)
                color: root.acquired ? Colours.earnedBadge : Theme.hintColor
            }
        }
        Text {
            objectName: "badgeWhen"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: !root.tour ? ""
                  : root.acquired ? qsTr("Acquired on %1").arg(root.tour.acquiredOn)
                  : qsTr("Takes %1 days to acquire").arg(root.tour.days)
            textFormat: Text.PlainText
            font: Theme.font(13, 600)
            color: Theme.textTheme.bodyMedium.color
        }
        CustomButton {
            objectName: "badgeOk"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            text: qsTr("Ok")
            onTap: root.close()
        }
    }
}
