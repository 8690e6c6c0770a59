import QtQuick
import QtQuick.Controls
import Tamsel

// "/war-statistics": clean days, slips and the longest streak.
Page {
    id: page
    title: qsTr("Statistics")
    Accessible.name: title
    property var route
    readonly property CounterCubit cubit: route ? route.holder("counterCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14
        Repeater {
            model: [
                { key: "cleanDays", title: qsTr("Recovery Clean Days"),
                  value: page.cubit ? page.cubit.days : 0, icon: "qrc:/assets/icons/prize.svg", color: Colours.statisticCleanDays },
                { key: "slips", title: qsTr("Number of Slips"),
                  value: page.cubit ? page.cubit.numberOfSlips : 0, icon: "qrc:/assets/icons/close.svg", color: Colours.warning },
                { key: "longest", title: qsTr("Longest Continuous Clean Days"),
                  value: page.cubit ? page.cubit.longestCleanDays : 0, icon: "qrc:/assets/icons/chain.svg", color: Colours.statisticPoints }
            ]
            delegate: Rectangle {
                required property var modelData
                objectName: "statistic_" + modelData.key
                width: parent.width
                height: 96
                radius: 16
                color: Theme.colors.cardBackground
                border.color: Qt.alpha(modelData.color, 0.4)
                clip: true
                Image { anchors.fill: parent; source: "qrc:/assets/images/counter_value_pattern.png"
                    fillMode: Image.PreserveAspectCrop }
                Row {
                    objectName: "statisticRow"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 14
                    Rectangle {
                        width: 52; height: 52; radius: 26
                        color: Qt.alpha(modelData.color, 0.15)
                        AppSVGImage { anchors.centerIn: parent; width: 28; height: 28; source: modelData.icon; tint: modelData.color }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Text { text: modelData.title; textFormat: Text.PlainText; font: Theme.font(14, 600)
                            color: Theme.textTheme.bodyMedium.color }
                        Text { objectName: "statisticValue"; anchors.left: parent.left; text: modelData.value; textFormat: Text.PlainText
                            font: Theme.font(26, 800); color: modelData.color }
                    }
                }
            }
        }
    }
}
