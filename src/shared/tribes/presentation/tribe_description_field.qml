import QtQuick
import QtQuick.Controls
import Tamsel

// The tribe's description: it grows with its text up to five lines, then scrolls; Enter
// starts a new line.
Column {
    id: root
    property CreateTribeCubit cubit
    readonly property int maxLines: 5

    spacing: 16
    TribeFieldCaption { id: caption; text: qsTr("description") }
    Flickable {
        id: box
        objectName: "tribeDescriptionBox"
        width: parent.width
        height: Math.min(area.implicitHeight, area.topPadding + area.bottomPadding + root.maxLines * lines.lineSpacing)
        contentWidth: width
        contentHeight: area.implicitHeight
        flickableDirection: Flickable.VerticalFlick
        // Until the text outgrows five lines the form's scrolling passes over it.
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        FontMetrics { id: lines; font: area.font }

        TextArea.flickable: TextArea {
            id: area
            objectName: "tribeDescriptionField"
            Accessible.name: caption.text
            wrapMode: TextEdit.Wrap
            padding: 8
            text: root.cubit !== null ? root.cubit.description : ""
            onTextChanged: if (root.cubit && root.cubit.description !== text) root.cubit.description = text
            background: Rectangle { radius: 4; color: "transparent"; border.color: Theme.dividerColor }
        }
    }
}
