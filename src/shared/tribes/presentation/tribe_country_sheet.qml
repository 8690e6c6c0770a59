import QtQuick
import QtQuick.Controls
import Tamsel

// The countries in the interface language, with a search; a tap writes the country's name
// into the tribe's location.
Drawer {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Location") }
    property CreateTribeCubit cubit

    edge: Qt.BottomEdge
    width: Overlay.overlay ? Overlay.overlay.width : 360
    height: Overlay.overlay ? Overlay.overlay.height * 0.8 : 600
    modal: true
    background: Rectangle { color: Theme.cardColor; radius: 16 }
    onOpened: search.text = ""

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        TextField {
            id: search
            objectName: "tribeCountrySearch"
            width: parent.width
            placeholderText: qsTr("Search")
        }
        ListView {
            objectName: "tribeCountryList"
            width: parent.width
            height: parent.height - search.height - 12
            clip: true
            model: root.cubit !== null && root.opened ? root.cubit.countries(search.text) : []
            delegate: Rectangle {
                required property var modelData
                width: ListView.view.width
                height: 44
                color: "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: modelData.name
                Accessible.onPressAction: {
                    root.cubit.selectCountry(modelData.code)
                    root.close()
                }
                Text {
                    // Starts at the reading edge: the list's mirroring turns left into right in Arabic.
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: (modelData.flag.length > 0 ? modelData.flag + "  " : "") + modelData.name
                    font: Theme.font(14, 400)
                    color: Theme.textTheme.titleLarge.color
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        root.cubit.selectCountry(modelData.code)
                        root.close()
                    }
                }
            }
        }
    }
}
