import QtQuick
import QtQuick.Controls
import Tamsel

// The promise's text: a bordered box of several lines spaced at 1.5, scrolling inside, and
// under it the chosen hashtag with its close mark.
Column {
    id: root
    property CreatePromiseCubit cubit: null
    spacing: 14

    Rectangle {
        width: root.width
        height: 200
        radius: 12
        color: Theme.cardColor
        border.color: Theme.dividerColor
        ScrollView {
            anchors.fill: parent
            anchors.margins: 8
            TextArea {
                id: promiseField
                objectName: "promiseTextArea"
                placeholderText: qsTr("Share your promises now ..")
                Accessible.name: placeholderText
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                font: Theme.font(14, 400)
                color: Theme.textTheme.bodyMedium.color
                background: null
                text: root.cubit ? root.cubit.text : ""
                onTextChanged: if (root.cubit && root.cubit.text !== text) root.cubit.text = text
                TextLineHeight { document: promiseField.textDocument; lineHeight: 1.5 }
            }
        }
    }

    Row {
        objectName: "selectedHashtag"
        visible: root.cubit !== null && root.cubit.selectedHashtag.hashtag !== undefined
        spacing: 8
        HashtagText {
            hashtag: root.cubit && root.cubit.selectedHashtag.hashtag !== undefined ? root.cubit.selectedHashtag.hashtag : ""
            fontSize: 14
        }
        AppSVGImage {
            objectName: "removeHashtag"
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "qrc:/assets/icons/close.svg"
            tint: Theme.hintColor
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Remove")
            Accessible.onPressAction: root.cubit.removeHashtag()
            MouseArea { anchors.fill: parent; onClicked: root.cubit.removeHashtag() }
        }
    }
}
