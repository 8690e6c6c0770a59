import QtQuick
import Tamsel

// The join request's card: the tribe's name, the message and Send / Cancel.
Rectangle {
    id: root
    property TribesCubit cubit: null
    readonly property var tribe: cubit !== null ? cubit.tribe : ({})
    signal cancel()

    height: form.implicitHeight + 32
    radius: 10
    color: Colours.tribeSurface
    Column {
        id: form
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 16
        JoinTribeNameWidget {
            width: parent.width
            name: root.tribe.name || ""
        }
        JoinTribeField {
            width: parent.width
            cubit: root.cubit
        }
        JoinTribeActions {
            width: parent.width
            sending: root.cubit !== null && root.cubit.requesting
            onSend: if (root.cubit) root.cubit.sendJoinRequest()
            onCancel: root.cancel()
        }
    }
}
