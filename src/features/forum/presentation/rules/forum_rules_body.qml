import QtQuick
import QtQuick.Controls
import Tamsel

// The rules page's body: the loading mark, nothing for an empty list (a failed load leaves
// it empty), or the warning, the rules and the "Ok" button.
Item {
    id: root
    property ForumCubit cubit

    readonly property bool loading: root.cubit !== null && root.cubit.rulesStatus === LoadStatus.Loading
    readonly property var rules: root.cubit !== null ? root.cubit.rules : []

    AppLoading {
        visible: root.loading
    }

    Flickable {
        id: flick
        objectName: "forumRulesContent"
        anchors.fill: parent
        visible: !root.loading && root.rules.length > 0
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: column
            x: 16
            y: 16
            width: flick.width - 32
            spacing: 16

            ForumRulesHeader { width: parent.width }
            ForumRules {
                width: parent.width
                rules: root.rules
            }
            ForumRulesButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 240)
            }
        }
    }
}
