import QtQuick
import Tamsel

// The forms' last row: "Save" (the owner's save) and "Back" (closes the page).
Row {
    id: root
    signal save()

    width: parent ? parent.width : 300
    spacing: 12
    CustomButton {
        objectName: "saveButton"
        width: (root.width - root.spacing) / 2
        text: qsTr("Save")
        onTap: root.save()
    }
    CustomButton {
        objectName: "backButton"
        width: (root.width - root.spacing) / 2
        fillColor: Colours.cancelButton
        text: qsTr("Back")
        onTap: Context.popRoute()
    }
}
