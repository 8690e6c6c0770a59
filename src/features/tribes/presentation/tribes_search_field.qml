import QtQuick
import QtQuick.Controls
import Tamsel

// The search field with its clear button, the search button and the universal chat.
Rectangle {
    id: root
    property TribesCubit cubit
    height: 64
    radius: 10
    color: Colours.tribeSurface
    Row {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8
        TextField {
            id: searchField
            objectName: "tribesSearchField"
            width: parent.width - searchButton.width - chatButton.width - 16
            height: 48
            placeholderText: qsTr("Tribe name, Tribe tag...")
            text: root.cubit !== null ? root.cubit.searchText : ""
            onTextEdited: if (root.cubit) root.cubit.searchText = text
            onAccepted: if (root.cubit) root.cubit.submitSearch()
            inputMethodHints: Qt.ImhNoPredictiveText
            EnterKey.type: Qt.EnterKeySearch
            rightPadding: LayoutMirroring.enabled ? 8 : 36
            leftPadding: LayoutMirroring.enabled ? 36 : 8
            Item {
                objectName: "tribesSearchClear"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 6
                width: 24
                height: 24
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Clear")
                Accessible.onPressAction: if (root.cubit) root.cubit.resetSearch()
                AppSVGImage {
                    width: 24
                    height: 24
                    source: "qrc:/assets/icons/close.svg"
                    tint: Theme.hintColor
                }
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    onClicked: if (root.cubit) root.cubit.resetSearch()
                }
            }
        }
        TribesSearchButton {
            id: searchButton
            objectName: "tribesSearchButton"
            searching: root.cubit !== null && root.cubit.searching
            onTap: if (root.cubit) root.cubit.submitSearch()
        }
        CustomButton {
            id: chatButton
            objectName: "universalChatButton"
            implicitWidth: 120
            implicitHeight: 48
            text: qsTr("Universal Chat")
            fillColor: Colours.tribeAccent
            onTap: Context.pushReplacementNamed("/universalChat")
        }
    }
}
