import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// "/war-members": choosing the fighters among nine sample members; each tap flips a card.
// Start War goes on to the search for an opponent.
Page {
    id: page
    title: qsTr("Preparing War")
    Accessible.name: title
    property var route
    WarSample { id: sample }
    property var selected: ({})

    background: Rectangle { color: Colours.warBackground }
    header: WarAppBar { title: page.title }

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        Text {
            text: qsTr("Tribe Members")
            font: Theme.font(16, 700)
            color: Colours.onAccent
        }
        GridView {
            objectName: "warMembersGrid"
            width: parent.width
            height: parent.height - y
            cellWidth: width / 3
            cellHeight: cellWidth / 0.7
            clip: true
            model: sample.members.slice(0, 9)
            delegate: Item {
                required property var modelData
                width: GridView.view.cellWidth
                height: GridView.view.cellHeight
                Rectangle {
                    objectName: "warMember" + modelData.id
                    readonly property bool chosen: page.selected[modelData.id] === true
                    anchors.fill: parent
                    anchors.margins: 6
                    radius: 10
                    color: chosen ? Colours.warMemberChosen : Colours.warMember
                    border.color: Colours.warMemberBorder
                    Accessible.role: Accessible.CheckBox
                    Accessible.checked: chosen
                    Accessible.name: modelData.name
                    Accessible.onPressAction: flip()
                    function flip() {
                        const next = Object.assign({}, page.selected)
                        if (next[modelData.id] === true)
                            delete next[modelData.id]
                        else
                            next[modelData.id] = true
                        page.selected = next
                    }
                    Column {
                        anchors.centerIn: parent
                        spacing: 8
                        WarAvatar { anchors.horizontalCenter: parent.horizontalCenter; name: modelData.name }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.name
                            font: Theme.font(13, 700)
                            color: Colours.warText
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: parent.flip()
                    }
                }
            }
        }
    }

    // Start War on a light strip with a shadow.
    footer: Item {
        width: page.width
        height: 76 + 32
        DropShadow {
            anchors.fill: strip
            source: strip
            verticalOffset: -2
            radius: 6
            samples: 13
            color: Theme.cardShadowColor
        }
        Rectangle {
            id: strip
            objectName: "startWarStrip"
            anchors.fill: parent
            color: Colours.warCard
        }
        StartWarButton {
            objectName: "startWarButton"
            x: 16
            y: 16
            width: parent.width - 32
            onTapped: Context.pushNamed("/find-Vs-tribe")
        }
    }
}
