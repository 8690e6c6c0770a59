import QtQuick
import Qt.labs.lottieqt
import Qt5Compat.GraphicalEffects
import Tamsel

// The counter page's strip: the first ten champions, "Show More" opens the full list.
Column {
    id: root
    ChampionsStripState { id: strip }
    property TamselChampionsCubit cubit: strip.cubit
    property string title: strip.title
    readonly property int status: cubit ? cubit.status : LoadStatus.Idle
    spacing: 8
    visible: status !== LoadStatus.Failed

    Item {
        visible: root.status !== LoadStatus.Loading
        width: parent.width
        height: 26
        Text {
            objectName: "championsStripTitle"
            anchors.left: parent.left
            text: root.title
            textFormat: Text.PlainText
            font: Theme.font(16, 700)
            color: Theme.textTheme.bodyMedium.color
        }
        Text {
            objectName: "showMoreChampions"
            anchors.right: parent.right
            text: qsTr("Show More")
            textFormat: Text.PlainText
            font: Theme.font(13, 600)
            color: Colours.brandAccentStrong
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: Context.pushNamed("/tamsel-champions")
            MouseArea { anchors.fill: parent; onClicked: Context.pushNamed("/tamsel-champions") }
        }
    }
    // While the champions load, a row of shimmering cards stands in their place.
    ShimmerList {
        objectName: "championsStripPlaceholder"
        visible: root.status === LoadStatus.Loading
        orientation: ListView.Horizontal
        itemWidth: 92
        itemHeight: 116
        radius: 12
    }
    ListView {
        objectName: "championsStrip"
        visible: root.status !== LoadStatus.Loading
        width: parent.width
        height: 120
        orientation: ListView.Horizontal
        spacing: 10
        clip: true
        model: root.cubit ? root.cubit.shortList : []
        delegate: Item {
            required property var modelData
            width: 92
            height: 116
            DropShadow {
                anchors.fill: card
                source: card
                radius: 3
                samples: 7
                transparentBorder: true
                color: Theme.cardShadowColor
            }
            Rectangle {
                id: card
                anchors.fill: parent
                radius: 12
                color: Theme.colors.cardBackground
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    CachedImage {
                        objectName: "championPicture"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 44; height: 44
                        circle: true
                        imageUrl: modelData.picture
                    }
                    Text {
                        width: 84
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: modelData.name
                        textFormat: Text.PlainText
                        font: Theme.font(12, 600)
                        color: Theme.textTheme.bodyMedium.color
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 3
                        AppLottie {
                            objectName: "championFire"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 13; height: 13
                            source: "qrc:/assets/lottie/fire.json"
                            loops: LottieAnimation.Infinite
                        }
                        Text {
                            text: modelData.points
                            textFormat: Text.PlainText
                            font: Theme.font(12, 700)
                            color: Colours.brandAccent
                        }
                    }
                }
            }
        }
    }
}
