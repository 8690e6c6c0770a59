import QtQuick
import Tamsel

// The three fixed notes of the posting rules, each after a small accent circle.
Column {
    id: root
    spacing: 14
    Repeater {
        model: [
            qsTr("Promise is published successively within the application and priority is published for distinguished promise beings that meet the conditions exclusively and contain details and useful experiences in recovery."),
            qsTr("A delay in accepting your promise for more than 48 hours means that it has been rejected for violating the terms."),
            qsTr("The very special promises beings are published in the various team accounts")
        ]
        delegate: Row {
            required property string modelData
            width: root.width
            spacing: 10
            Rectangle { width: 10; height: 10; radius: 5; color: Colours.brandAccent; y: 8 }
            InstructionTitleText {
                width: parent.width - 20
                text: modelData
            }
        }
    }
}
