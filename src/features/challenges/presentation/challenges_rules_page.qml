import QtQuick
import QtQuick.Controls
import Tamsel

// "/challenges-rules": the rules of the daily challenges, one per row.
Page {
    id: page
    title: qsTr("Challenges Rules")
    Accessible.name: title

    property var route
    readonly property ChallengesRulesCubit cubit: route ? route.holder("challengesRulesCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }
    Component.onCompleted: if (cubit) cubit.load()

    AppLoading { visible: page.cubit !== null && page.cubit.status === LoadStatus.Loading }

    ListView {
        objectName: "challengesRules"
        anchors.fill: parent
        anchors.margins: 16
        visible: page.cubit !== null && page.cubit.status === LoadStatus.Loaded
        model: page.cubit ? page.cubit.rules : []
        spacing: 0
        clip: true
        delegate: Item {
            required property string modelData
            required property int index
            width: ListView.view.width
            height: ruleText.implicitHeight + 24
            Row {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: 10
                Rectangle {
                    width: 26; height: 26; radius: 13
                    color: Theme.primaryColor
                    Text { anchors.centerIn: parent; text: index + 1; font: Theme.font(12, 700); color: Colours.onAccent }
                }
                Text {
                    id: ruleText
                    width: parent.width - 36
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.font(14, 500)
                    color: Theme.textTheme.bodyMedium.color
                }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.dividerColor }
        }
    }
}
