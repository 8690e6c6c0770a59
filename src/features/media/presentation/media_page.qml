import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Tamsel

// "/media": the videos and the recorded sessions, switched with the two buttons under the
// title. Both sections stay built while the other shows. The video playlists are asked for
// again on every opening of the page; the sessions once per sign-in.
Page {
    id: page
    title: qsTr("Media")
    Accessible.name: title

    property var route
    readonly property MediaCubit mediaCubit: route ? route.holder("mediaCubit") : null
    readonly property VideosCubit videosCubit: route ? route.holder("videosCubit") : null
    readonly property CategoryVideosCubit categoryVideosCubit: route ? route.holder("categoryVideosCubit") : null
    readonly property RecordsCubit recordsCubit: route ? route.holder("recordsCubit") : null
    readonly property RecordPlayerCubit playerCubit: route ? route.holder("recordPlayerCubit") : null
    readonly property int section: mediaCubit ? mediaCubit.currentViewIndex : 0

    Component.onCompleted: if (videosCubit) videosCubit.load()

    // A section's button: filled with the accent colour and drawn in white while its section
    // shows, else outlined and drawn in the accent colour.
    component SectionButton: RoundedIconButton {
        property int index
        readonly property bool chosen: page.section === index
        Layout.fillWidth: true
        implicitHeight: 40
        color: chosen ? Colours.brandAccent : "transparent"
        borderColor: Colours.brandAccent
        contentColor: chosen ? Colours.onAccent : Colours.brandAccent
        iconTint: contentColor
        Accessible.checkable: true
        Accessible.checked: chosen
        onTap: if (page.mediaCubit) page.mediaCubit.changeViewIndex(index)
    }

    background: Rectangle { color: Theme.scaffoldBackground }
    header: Item {
        z: 1 // its shadow lies over the sections' top
        width: page.width
        implicitHeight: bar.implicitHeight
        // The bar's background with its soft shadow below it.
        Rectangle {
            id: barShape
            anchors.fill: bar
            color: Theme.appBarBackground
            visible: false
        }
        DropShadow {
            objectName: "mediaAppBarShadow"
            anchors.fill: barShape
            source: barShape
            verticalOffset: 2
            radius: 4
            samples: 9
            transparentBorder: true
            color: Theme.cardShadowColor
        }
        Column {
            id: bar
            width: parent.width
            SidePageAppBar { title: page.title }
            Rectangle {
                width: parent.width
                height: 75
                color: Theme.appBarBackground
                RowLayout {
                    objectName: "mediaTabBar"
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 10
                    SectionButton {
                        objectName: "videosSection"
                        label: qsTr("Videos")
                        icon: "qrc:/assets/icons/videos.svg"
                        index: 0
                    }
                    SectionButton {
                        objectName: "voicesSection"
                        label: qsTr("Voices")
                        icon: "qrc:/assets/icons/sound.svg"
                        index: 1
                    }
                }
            }
        }
    }

    // Pages change only through the buttons: no swipe.
    StackLayout {
        anchors.fill: parent
        currentIndex: page.section
        VideosView {
            objectName: "videosView"
            cubit: page.videosCubit
            playlists: page.categoryVideosCubit
        }
        RecordsView {
            objectName: "recordsView"
            cubit: page.recordsCubit
            player: page.playerCubit
        }
    }
}
