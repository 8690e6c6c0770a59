import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// "/warEvents": the history of victories and slips (the offline copy without internet).
Page {
    id: page
    title: qsTr("War Events")
    Accessible.name: title
    property var route
    readonly property WarEventsCubit cubit: route ? route.holder("warEventsCubit") : null
    readonly property int status: cubit ? cubit.status : LoadStatus.Idle
    Component.onCompleted: if (cubit) cubit.load()

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    AppLoading { anchors.centerIn: parent; visible: page.status === LoadStatus.Loading }
    ErrorContainer {
        objectName: "warEventsError"
        anchors.centerIn: parent
        visible: page.status === LoadStatus.Failed
        message: page.cubit ? page.cubit.errorMessage : ""
    }
    NoDataWidget {
        anchors.centerIn: parent
        visible: page.status === LoadStatus.Loaded && page.cubit.events.length === 0
    }

    ListView {
        objectName: "warEventsList"
        anchors.fill: parent
        anchors.margins: 16
        visible: page.status === LoadStatus.Loaded
        spacing: 12
        clip: true
        model: page.cubit ? page.cubit.events : []
        delegate: Item {
            id: row
            required property var modelData
            width: ListView.view.width
            height: content.height
            Column {
                id: content
                width: parent.width
                spacing: 6
                layer.enabled: !row.modelData.achieved
                layer.effect: Desaturate { desaturation: 1.0 }
                Text { objectName: "eventDate"
                    text: row.modelData.dateLine; textFormat: Text.PlainText
                    font: Theme.font(13, 500); color: Theme.hintColor }
                Row {
                    width: parent.width
                    spacing: 8
                    Image { objectName: "eventStatus"; anchors.verticalCenter: parent.verticalCenter
                        width: 22; height: 22; source: row.modelData.statusImage; fillMode: Image.PreserveAspectFit }
                    Rectangle { objectName: "eventSeparator"; width: 1; height: 58; color: Theme.dividerColor }
                    Rectangle {
                        width: parent.width - 22 - 1 - 2 * parent.spacing
                        height: 58
                        radius: 12
                        color: Theme.colors.cardBackground
                        border.color: Theme.dividerColor
                        // Anchored on both sides so that right to left mirrors them: the name
                        // at the start, the days at the end, never on top of each other.
                        Text {
                            objectName: "eventName"
                            anchors.left: parent.left
                            anchors.leftMargin: 14
                            anchors.right: eventDays.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            text: row.modelData.name
                            textFormat: Text.PlainText
                            font: Theme.font(15, 700)
                            color: row.modelData.victory ? Colours.warEventGain : Colours.warning
                        }
                        // A victory's days in their box; a slip's day as a line.
                        Rectangle {
                            id: eventDays
                            objectName: "eventDays"
                            anchors.right: parent.right
                            anchors.rightMargin: 14
                            anchors.verticalCenter: parent.verticalCenter
                            width: daysRow.implicitWidth + (row.modelData.victory ? 16 : 0)
                            height: 32
                            radius: 10
                            color: row.modelData.victory ? Qt.alpha(Colours.warEventGain, 0.12) : "transparent"
                            Row {
                                id: daysRow
                                anchors.centerIn: parent
                                spacing: 4
                                Image { visible: row.modelData.victory; width: 20; height: 20; source: "qrc:/assets/icons/star.png" }
                                Text {
                                    text: row.modelData.victory ? qsTr("%1 Days").arg(row.modelData.days)
                                                                : qsTr("Day : %1").arg(row.modelData.days)
                                    textFormat: Text.PlainText
                                    font: Theme.font(14, 700)
                                    color: Theme.textTheme.bodyMedium.color
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
