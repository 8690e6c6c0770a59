import QtQuick
import QtQuick.Controls
import Tamsel

// Asks before muting or banning a report's owner. It closes once the action is settled and
// stays open (the toast says why) when it is refused.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: root.question }
    property ReportsCubit cubit
    property int action: ReportsCubit.Mute
    property int reportId: -1
    property bool tribe: false
    readonly property bool busy: cubit !== null && cubit.busyActions[String(reportId)] !== undefined
    readonly property string question: action === ReportsCubit.Mute
        ? qsTr("Are you sure you want to mute this user ?")
        : action === ReportsCubit.Ban
          ? qsTr("Are you sure you want to permanent ban this user ?")
          : qsTr("Are you sure you want to partial ban this user ?")

    function ask(forAction, id, inTribe) {
        action = forAction
        reportId = id
        tribe = inTribe
        open()
    }

    parent: Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 20
    x: 30
    width: parent ? parent.width - 60 : 300
    y: parent ? (parent.height - height) / 2 : 100
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    Connections {
        target: root.cubit
        function onSettled(action, id) { if (id === root.reportId) root.close() }
    }

    contentItem: Column {
        spacing: 16
        AnimatedImage {
            id: picture
            objectName: "confirmPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            source: root.action === ReportsCubit.Mute ? "qrc:/assets/gifs/mute.gif"
                    : root.action === ReportsCubit.Ban ? "qrc:/assets/gifs/block.gif"
                    : "qrc:/assets/gifs/stop.gif"
            fillMode: Image.PreserveAspectFit
            playing: pictureGate.running
            PlaybackGate { id: pictureGate; target: picture }
        }
        Text {
            objectName: "confirmQuestion"
            width: parent.width
            text: root.question
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(15, 600)
            color: Theme.textTheme.titleLarge.color
        }
        Row {
            width: parent.width
            spacing: 10
            CustomButton {
                objectName: "confirmActionButton"
                width: (parent.width - 10) / 2
                fillColor: Colours.warning
                text: root.action === ReportsCubit.Mute ? qsTr("Mute") : qsTr("Ban")
                isLoading: root.busy
                onTap: root.cubit.confirm(root.action, root.reportId, root.tribe)
            }
            CustomButton {
                objectName: "confirmBackButton"
                width: (parent.width - 10) / 2
                fillColor: Colours.cancelButton
                text: qsTr("Back")
                onTap: root.close()
            }
        }
    }
}
