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
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column
            x: 16
            y: 16
            width: flick.width - 32
            spacing: 16

            Text {
                width: parent.width
                text: qsTr("Any violation of the forum rules may lead to a ban from the whole application without further notice, and to the loss of your progress. Please keep to the rules so that the forum stays a safe place and we all recover together in a clean environment.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font: Theme.font(14, 500)
                color: Theme.textTheme.bodyMedium.color
            }

            Text {
                width: parent.width
                text: qsTr("Forum Rules") + " : "
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                font: Theme.font(16, 700)
                color: Theme.primaryColor
            }

            Column {
                width: parent.width
                spacing: 10
                Repeater {
                    model: root.rules
                    ForumRuleText {
                        required property string modelData
                        width: parent.width
                        text: modelData
                    }
                }
            }

            CustomButton {
                objectName: "forumRulesOk"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 240)
                text: qsTr("Ok")
                onTap: Context.popRoute()
            }
        }
    }
}
