import QtQuick
import Tamsel

// The members in the war, each with his Attack.
WarContentCardWithTitle {
    id: root
    property var members: []
    signal attacked(int position)

    title: qsTr("Competing members")
    Repeater {
        model: root.members
        AttackMemberWidget {
            required property var modelData
            required property int index
            width: parent.width
            name: modelData.name
            photo: modelData.photo
            position: index
            onAttacked: root.attacked(index)
        }
    }
}
