import QtQuick
import QtQuick.Controls
import Tamsel

// The country picker's bottom sheet: a search field over the list of countries given by
// `source(query)`; a tap emits `picked(code)` and closes the sheet.
Drawer {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Country") }
    property var source: function(query) { return [] }
    signal picked(string code)

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: parent ? parent.height * 0.75 : 500
    modal: true
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    onOpened: { search.text = ""; search.forceActiveFocus() }

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        TextField {
            id: search
            objectName: "countrySearch"
            width: parent.width
            placeholderText: qsTr("Search")
            font: Theme.font(14, 500)
            horizontalAlignment: TextInput.AlignLeft
            Keys.onDownPressed: list.forceActiveFocus()
        }
        ListView {
            id: list
            objectName: "countryList"
            width: parent.width
            height: parent.height - search.height - 12
            clip: true
            model: root.opened ? root.source(search.text) : []
            keyNavigationEnabled: true
            delegate: ItemDelegate {
                required property var modelData
                width: ListView.view.width
                text: (modelData.flag.length > 0 ? modelData.flag + "  " : "") + modelData.name
                font: Theme.font(14, 400)
                onClicked: { root.picked(modelData.code); root.close() }
                Keys.onReturnPressed: clicked()
            }
        }
    }
}
