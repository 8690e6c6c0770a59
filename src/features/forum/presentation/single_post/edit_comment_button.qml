import QtQuick
import Tamsel

// "Edit", which saves the text, and "Back", which closes the sheet.
Row {
    id: root
    property SinglePostCubit cubit
    signal backTapped()
    spacing: 12
    CustomButton {
        objectName: "editSave"
        width: (parent.width - 12) / 2
        text: qsTr("Edit")
        isLoading: root.cubit !== null && root.cubit.editing
        onTap: {
            Qt.inputMethod.hide()
            root.cubit.saveEdit()
        }
    }
    CustomButton {
        objectName: "editBack"
        width: (parent.width - 12) / 2
        text: qsTr("Back")
        fillColor: Colours.dismissButton
        onTap: root.backTapped()
    }
}

