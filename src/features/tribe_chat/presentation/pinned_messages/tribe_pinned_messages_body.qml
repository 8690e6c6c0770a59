import QtQuick
import Tamsel

// The pinned messages page's body: the row of pin type tabs over the pins of the chosen type,
// or a note when it has none.
Item {
    id: body
    property TribePinnedMessagesCubit pinned: null
    property TribeRowActions rowActions

    ListView {
        id: tabs
        objectName: "pinTypeTabs"
        // The page follows the window's direction: the first type at the start.
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        height: count > 0 ? 36 : 0
        leftMargin: 16
        rightMargin: 16
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: body.pinned ? body.pinned.pinTypes : []
        delegate: TribePinnedMessagesTypeTab {
            required property var modelData
            required property int index
            objectName: "pinTypeTab" + index
            name: modelData.name
            selected: body.pinned !== null && body.pinned.selectedIndex === index
            onTapped: body.pinned.selectPinType(index)
        }
    }

    TribePinnedMessagesList {
        id: list
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        pins: body.pinned ? body.pinned.pins : null
        rowActions: body.rowActions
    }
    NoDataAnimationWidget {
        objectName: "noPins"
        anchors.centerIn: list
        visible: list.count === 0
        text: qsTr("No Pinned Messages In This Section")
        animation: "qrc:/assets/lottie/no_comments.json"
    }
}
