import QtQuick
import QtQuick.Controls
import Tamsel

// "Add Hashtag" and the menu it anchors: the menu opens at once when the hashtags are here,
// else once they have come.
Rectangle {
    id: root
    property CreatePromiseCubit cubit: null
    readonly property alias menu: hashtagMenu

    objectName: "addHashtagButton"
    width: hashtagRow.implicitWidth + 24
    height: 36
    radius: 10
    color: Theme.cardColor
    border.color: Theme.dividerColor
    Accessible.role: Accessible.Button
    Accessible.name: hashtagText.text

    Connections {
        target: root.cubit
        function onHashtagsReady() { hashtagMenu.open() }
    }

    Row {
        id: hashtagRow
        anchors.centerIn: parent
        spacing: 6
        AppSVGImage {
            objectName: "hashtagIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: "qrc:/assets/icons/hashtag_icon.svg"
        }
        Text {
            id: hashtagText
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Add Hashtag")
            textFormat: Text.PlainText
            font: Theme.font(13, 700)
            color: Theme.textTheme.bodyMedium.color
        }
    }
    Accessible.onPressAction: root.cubit.openHashtags()
    MouseArea { anchors.fill: parent; onClicked: root.cubit.openHashtags() }
    Menu {
        id: hashtagMenu
        objectName: "hashtagMenu"
        PopupAccessibleName { popup: hashtagMenu; name: hashtagText.text }
        y: root.height
        Repeater {
            model: root.cubit ? root.cubit.hashtags : []
            delegate: HashtagMenuButton {
                required property var modelData
                required property int index
                hashtag: modelData
                onTriggered: root.cubit.selectHashtag(index)
            }
        }
    }
}
