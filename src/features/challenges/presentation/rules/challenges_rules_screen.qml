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

    // A bouncing list of the rules, one forum rule row each, a thin line between them.
    ListView {
        objectName: "challengesRules"
        anchors.fill: parent
        anchors.margins: 16
        visible: page.cubit !== null && page.cubit.status === LoadStatus.Loaded
        model: page.cubit ? page.cubit.rules : []
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true
        delegate: Item {
            required property string modelData
            required property int index
            width: ListView.view.width
            height: rule.implicitHeight + 24
            ForumRuleText {
                id: rule
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: modelData
            }
            Rectangle {
                visible: index > 0
                anchors.top: parent.top
                width: parent.width
                height: 1
                color: Theme.dividerColor
            }
        }
    }
}
