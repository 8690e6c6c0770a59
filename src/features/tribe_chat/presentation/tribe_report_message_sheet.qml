import QtQuick
import QtQuick.Controls
import Tamsel

// Why a message is reported: the six reasons in three rows of two, then "Report" and "Back".
// The room's holder behind it gives the reasons, the chosen one and whether a report runs,
// and hears the choice and the press.
Drawer {
    id: root
    objectName: "tribeReportSheet"
    PopupAccessibleName { popup: root; name: qsTr("Why are you reporting this message?") }
    property var reasons: []
    property string chosenReason
    property bool busy: false
    signal reasonPicked(string reason)
    signal reportPressed()

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: content.implicitHeight + 40
    modal: true
    // Rounded at the top only: the box reaches a radius below the sheet's bottom.
    background: Item {
        clip: true
        Rectangle {
            objectName: "reportSheetBox"
            width: parent.width
            height: parent.height + radius
            radius: 16
            color: Theme.cardColor
        }
    }

    Column {
        id: content
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 14
        AppSVGImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            source: "qrc:/assets/icons/report_post.svg"
            tint: Colours.destructive
        }
        Text {
            width: parent.width
            text: qsTr("Why are you reporting this message?")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(16, 700)
            color: Theme.colors.strongText
        }
        Text {
            width: parent.width
            text: qsTr("Help us provide a safe environment by reporting rule violators. False or baseless reports may result in a ban!")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(13, 400)
            color: Theme.colors.mutedText
        }
        Grid {
            objectName: "reportReasons"
            width: parent.width
            columns: 2
            rowSpacing: 8
            Repeater {
                model: root.reasons
                delegate: Item {
                    id: reason
                    required property string modelData
                    required property int index
                    objectName: "reportReason" + index
                    readonly property bool chosen: root.chosenReason === modelData
                    width: content.width / 2
                    height: 36
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData
                    Accessible.checked: chosen
                    Accessible.onPressAction: root.reasonPicked(modelData)
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        AppSVGImage {
                            objectName: "reportReasonMark"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24
                            height: 24
                            source: reason.chosen ? "qrc:/assets/icons/radio_button_checked.svg"
                                                  : "qrc:/assets/icons/radio_button_unchecked.svg"
                            tint: Colours.brandAccent
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: reason.modelData
                            textFormat: Text.PlainText
                            font: Theme.font(13, 500)
                            color: Theme.colors.strongText
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.reasonPicked(reason.modelData) }
                }
            }
        }
        Row {
            width: parent.width
            spacing: 12
            CustomButton {
                objectName: "reportSend"
                width: (parent.width - 12) / 2
                text: qsTr("Report")
                fillColor: Colours.destructive
                isLoading: root.busy
                onTap: root.reportPressed()
            }
            CustomButton {
                width: (parent.width - 12) / 2
                text: qsTr("Back")
                fillColor: Theme.colors.panelBackground
                textStyle: Theme.textTheme.bodyMedium
                onTap: root.close()
            }
        }
    }
}
