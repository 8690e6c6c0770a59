import QtQuick
import QtQuick.Controls
import Tamsel

// The details of a tour before it starts: its icon, the prize, the duration and the period,
// the warning about slips and "Confirm" (starts it). A tap outside closes it.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Challenge Details") }
    property var tour: null
    property bool busy: false
    signal confirmed()

    objectName: "challengeDetails"
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 20
    x: 16
    width: parent ? parent.width - 32 : 320
    y: parent ? Math.max(16, (parent.height - height) / 2) : 80
    background: Rectangle { color: Theme.cardColor; radius: 18 }

    component InfoCard: Rectangle {
        default property alias content: inner.data
        width: parent ? parent.width : 200
        height: inner.implicitHeight + 20
        radius: 12
        color: Theme.colors.cardBackground
        border.color: Theme.dividerColor
        Column { id: inner; anchors.left: parent.left; anchors.leftMargin: 12; y: 10; width: parent.width - 24; spacing: 4 }
    }
    component Caption: Text {
        textFormat: Text.PlainText
        font: Theme.font(12, 600)
        color: Theme.hintColor
    }
    component Value: Text {
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.font(14, 800)
        color: Theme.textTheme.bodyMedium.color
    }

    contentItem: Column {
        spacing: 12
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Challenge Details")
            textFormat: Text.PlainText
            font: Theme.font(17, 800)
            color: Theme.textTheme.bodyMedium.color
        }
        TourIcon {
            objectName: "detailsIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72; height: 72
            tour: root.tour
        }
        // The prize.
        InfoCard {
            objectName: "prizeCard"
            Column {
                width: parent.width
                Caption { width: parent.width; text: qsTr("Prize") }
                Value { objectName: "prizeText"; width: parent.width
                    text: qsTr("The Badge") + " :" + (root.tour ? root.tour.badgeName : "") }
            }
        }
        // The duration and the period, side by side.
        Row {
            width: parent.width
            spacing: 10
            Column {
                width: (parent.width - 10) / 2
                spacing: 6
                Caption { width: parent.width; text: qsTr("Challenge Duration") }
                InfoCard {
                    objectName: "durationCard"
                    height: periodCard.height
                    Value { objectName: "durationText"; width: parent.width
                        text: qsTr("%1 Days").arg(root.tour ? root.tour.days : "") }
                }
            }
            Column {
                width: (parent.width - 10) / 2
                spacing: 6
                Caption { width: parent.width; text: qsTr("Challenge Period") }
                InfoCard {
                    id: periodCard
                    objectName: "periodCard"
                    Row { width: parent.width; spacing: 4
                        Caption { text: qsTr("Start") }
                        Value { objectName: "periodStart"; font: Theme.font(12, 800); text: root.tour ? root.tour.startText : "" } }
                    Row { width: parent.width; spacing: 4
                        Caption { text: qsTr("End") }
                        Value { objectName: "periodEnd"; font: Theme.font(12, 800); text: root.tour ? root.tour.endText : "" } }
                }
            }
        }
        // The warning.
        Rectangle {
            width: parent.width
            height: alert.implicitHeight + 20
            radius: 12
            color: Qt.alpha(Colours.challengeIconBackground, 0.15)
            Row {
                id: alert
                anchors.left: parent.left
                anchors.leftMargin: 12
                y: 10
                width: parent.width - 24
                spacing: 8
                AppSVGImage { width: 22; height: 22; source: "qrc:/assets/icons/alert_triangle.svg"; tint: Colours.challengeIcon }
                Text {
                    width: parent.width - 30
                    wrapMode: Text.Wrap
                    text: qsTr("If you slip during this tour period, you will automatically lose the tour.")
                    textFormat: Text.PlainText
                    font: Theme.font(12, 600)
                    color: Theme.textTheme.bodyMedium.color
                }
            }
        }
        CustomButton {
            objectName: "detailsConfirm"
            width: parent.width
            fillColor: root.tour ? root.tour.mainColor : Theme.primaryColor
            text: qsTr("Confirm")
            isLoading: root.busy
            onTap: root.confirmed()
        }
    }
}
