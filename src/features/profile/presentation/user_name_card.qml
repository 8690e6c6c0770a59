import QtQuick
import QtQuick.Controls
import Tamsel

// The edit page's user-name card: the "@" field (typed into only in editing mode) with its
// button (edit icon, or "Save" while editing), the live check's line and the rules.
ProfileInfoCard {
    id: card
    property ProfileCubit cubit
    readonly property alias fieldState: fieldState

    label: qsTr("User Name")
    copyable: true
    onCopy: card.copyRequested()
    signal copyRequested()

    UserNameFieldState {
        id: fieldState
        cubit: card.cubit
        onFocusRequested: field.forceActiveFocus()
    }

    Item {
        width: card.width - 24
        height: 44
        Rectangle {
            anchors.left: parent.left
            anchors.right: button.left
            anchors.rightMargin: 8
            height: 44
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: field.activeFocus ? Theme.primaryColor : Colours.fieldBorder
            Row {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                spacing: 2
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "@"
                    font: Theme.font(15, 700)
                    color: Theme.hintColor
                }
                TextInput {
                    id: field
                    objectName: "userNameField"
                    Accessible.role: Accessible.EditableText
                    Accessible.name: card.label
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 20
                    readOnly: !fieldState.editing
                    text: card.cubit ? card.cubit.userName : ""
                    font: Theme.font(15, 700)
                    color: Theme.textTheme.titleLarge.color
                    clip: true
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhPreferLatin
                    onTextEdited: fieldState.textEdited(text)
                }
            }
        }
        CustomButton {
            id: button
            objectName: "userNameButton"
            anchors.right: parent.right
            width: 64
            height: 44
            text: fieldState.editing ? qsTr("Save") : ""
            child: fieldState.editing ? null : editIcon
            Accessible.name: fieldState.editing ? qsTr("Save") : qsTr("Edit")
            onTap: fieldState.pressButton()
            Component {
                id: editIcon
                AppSVGImage {
                    width: 22
                    height: 22
                    source: "qrc:/assets/icons/edit_outlined.svg"
                }
            }
        }
    }
    Item { width: 1; height: 6 }
    Text {
        objectName: "userNameStatus"
        width: card.width - 24
        visible: text.length > 0
        text: fieldState.statusText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.font(12, 400)
        color: fieldState.statusIsError ? Colours.errorText
             : fieldState.statusIsAvailable ? Colours.successText : Theme.hintColor
    }
    UserNameRules {
        width: card.width - 24
        pieces: fieldState.rulePieces
    }
}
