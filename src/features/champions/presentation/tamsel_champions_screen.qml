import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// "/tamsel-champions": the podium of the first three above the full list.
Page {
    id: page
    title: page.cubit ? page.cubit.title : ""
    Accessible.name: title
    property var route
    readonly property TamselChampionsCubit cubit: route ? route.holder("championsCubit") : null
    readonly property int status: cubit ? cubit.status : LoadStatus.Idle

    // One place of the podium: the crowned picture, the rank, the name and the points.
    component TopChampionItem: Column {
        property var champion: null
        objectName: champion ? "podiumPlace" + champion.place : ""
        visible: champion !== null
        width: 100
        spacing: 4
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 34; height: 24
            source: "qrc:/assets/images/crown.png"
            fillMode: Image.PreserveAspectFit
        }
        CachedImage {
            objectName: "championPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.champion && parent.champion.place === 1 ? 78 : 60
            height: width
            circle: true
            imageUrl: parent.champion ? parent.champion.picture : ""
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24; height: 24; radius: 12
            color: Colours.brandAccent
            Text { anchors.centerIn: parent; text: parent.parent.champion ? parent.parent.champion.rank : ""
                color: Colours.onAccent; font: Theme.font(12, 700) }
        }
        Text {
            width: 90
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: parent.champion ? parent.champion.name : ""
            textFormat: Text.PlainText
            font: Theme.font(13, 700)
            color: Theme.textTheme.bodyMedium.color
        }
        UserPointsCard { anchors.horizontalCenter: parent.horizontalCenter; points: parent.champion ? parent.champion.points : 0 }
    }

    background: Rectangle { color: Theme.scaffoldBackground }
    // The podium carries the bar; without it (loading, a failure, no champions) only a back
    // arrow leads back, as the phone's back gesture would.
    header: Item {
        visible: !podium.visible
        height: visible ? 56 : 0
        DefaultBackButton {
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    AppLoading { anchors.centerIn: parent; visible: page.status === LoadStatus.Loading }
    ErrorContainer {
        objectName: "championsError"
        anchors.centerIn: parent
        visible: page.status === LoadStatus.Failed
        message: page.cubit ? page.cubit.errorMessage : ""
    }

    Column {
        anchors.fill: parent
        visible: page.status === LoadStatus.Loaded
        spacing: 12

        // The podium: its bar, then the first three places, the first drawn over the other two.
        Item {
            id: podium
            objectName: "podium"
            readonly property var places: page.cubit ? page.cubit.topChampions : []
            visible: places.length > 0
            width: parent.width
            height: visible ? 300 : 0
            DropShadow {
                anchors.fill: podiumPicture
                source: podiumPicture
                radius: 3
                samples: 7
                transparentBorder: true
                color: Theme.cardShadowColor
            }
            Image {
                id: podiumPicture
                anchors.fill: parent
                source: "qrc:/assets/images/tamsel_champions_bg.png"
                fillMode: Image.PreserveAspectCrop
            }
            ChampionsAppBar {
                objectName: "championsAppBar"
                title: page.title
            }
            // The second on the start side of the first, the third on its end side (the
            // mirroring turns them in Arabic), both a little lower and under its edges.
            TopChampionItem {
                id: firstPlace
                champion: podium.places.length > 0 ? podium.places[0] : null
                anchors.horizontalCenter: parent.horizontalCenter
                y: 60
                z: 1
            }
            TopChampionItem {
                champion: podium.places.length > 1 ? podium.places[1] : null
                anchors.right: firstPlace.left
                anchors.rightMargin: -12
                y: 90
            }
            TopChampionItem {
                champion: podium.places.length > 2 ? podium.places[2] : null
                anchors.left: firstPlace.right
                anchors.leftMargin: -12
                y: 90
            }
        }

        ListView {
            objectName: "championsList"
            x: 16
            width: parent.width - 32
            height: parent.height - y
            spacing: 10
            clip: true
            model: page.cubit ? page.cubit.champions : []
            delegate: Rectangle {
                required property var modelData
                width: ListView.view.width
                height: 64
                radius: 20
                color: Colours.championsCard
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    CachedImage { objectName: "championPicture"; width: 44; height: 44; circle: true
                        imageUrl: modelData.picture }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Text { text: modelData.name; textFormat: Text.PlainText; font: Theme.font(14, 700)
                            color: Theme.textTheme.bodyMedium.color }
                        Row {
                            spacing: 4
                            Text { text: qsTr("Rank"); textFormat: Text.PlainText
                                font: Theme.font(12, 600); color: Theme.textTheme.bodyMedium.color }
                            Text { objectName: "rankNumber"; text: modelData.rank; textFormat: Text.PlainText
                                font: Theme.font(12, 600); color: Colours.brandAccent }
                        }
                    }
                }
                UserPointsCard {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    points: modelData.points
                }
            }
        }
    }
}
