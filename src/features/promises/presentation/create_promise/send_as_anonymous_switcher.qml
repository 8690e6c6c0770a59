import QtQuick
import Tamsel

// "Publish as anonymous", then its switch.
Row {
    id: root
    property CreatePromiseCubit cubit: null
    spacing: 8
    Text {
        id: anonymousLabel
        width: root.width - anonymousSwitch.width - root.spacing
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Publish as anonymous")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.font(14, 500)
        color: Theme.textTheme.bodyMedium.color
    }
    PrimarySwitch {
        id: anonymousSwitch
        objectName: "anonymousSwitch"
        checked: root.cubit !== null && root.cubit.anonymous
        onToggled: root.cubit.anonymous = checked
        Accessible.name: anonymousLabel.text
    }
}
