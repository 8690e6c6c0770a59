import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Tamsel

// "/records-player": the loaded session with its controls. Back leaves it playing (the
// mini-player then floats above the pages); the close button stops it.
Page {
    id: page
    property var route
    readonly property RecordPlayerCubit cubit: route ? route.holder("recordPlayerCubit") : null
    readonly property RecordsCubit recordsCubit: route ? route.holder("recordsCubit") : null
    // The holder read at the start: the mini-player shows again when this page goes.
    property RecordPlayerCubit shownBy: null
    readonly property var record: cubit ? cubit.record : ({})

    title: qsTr("Player")
    Accessible.name: title

    Component.onCompleted: {
        shownBy = cubit
        if (cubit)
            cubit.hideCircularRecordIndicator()
    }
    Component.onDestruction: if (shownBy) shownBy.showCircularRecordIndicator()

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: Colours.recordsGradientTop }
            GradientStop { position: 1; color: Colours.recordsGradientBottom }
        }
    }

    // The bar: back at the start, close at the end.
    Item {
        id: bar
        width: parent.width
        height: 56
        DefaultBackButton {
            objectName: "playerBack"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            color: Colours.onAccent
        }
        Rectangle {
            objectName: "playerClose"
            width: 36
            height: 36
            radius: 18
            color: Colours.recordsCloseBackground
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close")
            Accessible.onPressAction: page.closePlayer()
            AppSVGImage { anchors.centerIn: parent; width: 18; height: 18; source: "qrc:/assets/icons/close.svg"; tint: Colours.onAccent }
            MouseArea { anchors.fill: parent; onClicked: page.closePlayer() }
        }
    }
    function closePlayer() {
        if (cubit)
            cubit.stop()
        Context.popRoute()
    }

    ColumnLayout {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        spacing: 14

        Item { Layout.fillHeight: true }
        // The cover, clipped to its rounded corners, with a light-cyan shadow below it.
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(page.width - 80, 280)
            Layout.preferredHeight: Layout.preferredWidth
            Rectangle {
                id: coverShape
                anchors.fill: parent
                radius: 20
                color: Colours.recordsCoverShadow
                visible: false
            }
            DropShadow {
                objectName: "recordFullImageShadow"
                anchors.fill: coverShape
                source: coverShape
                verticalOffset: 8
                radius: 16
                samples: 33
                transparentBorder: true
                color: Colours.recordsCoverShadow
            }
            CachedImage {
                objectName: "recordFullImage"
                anchors.fill: parent
                imageUrl: page.record.image || ""
                borderRadius: 20
            }
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Text {
                objectName: "recordTitle"
                text: page.record.title || ""
                textFormat: Text.PlainText
                font: Theme.font(18, 700)
                color: Colours.onAccent
            }
            AppSVGImage {
                visible: page.record.watched === true
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: "qrc:/assets/icons/check_circle_filled.svg"
                tint: Colours.onAccent
            }
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: page.record.description || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font: Theme.font(13, 400)
            color: Colours.onAccent
        }
        // The controls: only play/pause without a playlist.
        RowLayout {
            objectName: "recordOptionsRow"
            Layout.fillWidth: true
            // 20 below the texts, the column's spacing included.
            Layout.topMargin: 20 - parent.spacing
            readonly property bool withList: page.cubit !== null && page.cubit.hasPlaylist
            PlayerIconButton {
                objectName: "playlistButton"
                visible: parent.withList
                icon: "qrc:/assets/icons/records_list.svg"
                label: qsTr("Playlist")
                onTap: playlistSheet.open()
            }
            Item { Layout.fillWidth: true; visible: parent.withList }
            PlayerIconButton {
                objectName: "nextButton"
                visible: parent.withList
                icon: "qrc:/assets/icons/next.svg"
                label: qsTr("Next")
                onTap: page.cubit.next()
            }
            Item { Layout.fillWidth: true }
            PlayPauseButton {
                objectName: "playPause"
                size: 30
                cubit: page.cubit
            }
            Item { Layout.fillWidth: true }
            PlayerIconButton {
                objectName: "previousButton"
                visible: parent.withList
                icon: "qrc:/assets/icons/previous.svg"
                label: qsTr("Previous")
                onTap: page.cubit.previous()
            }
            Item { Layout.fillWidth: true; visible: parent.withList }
            PlayerIconButton {
                objectName: "likeButton"
                visible: parent.withList
                icon: page.record.liked === true ? "qrc:/assets/icons/heart_filled.svg" : "qrc:/assets/icons/heart_outlined.svg"
                label: page.record.liked === true ? qsTr("Remove from Favorites") : qsTr("Add to Favorites")
                onTap: page.cubit.likeCurrent()
            }
        }

        // The progress: dragging moves only the shown value; the release seeks.
        Slider {
            id: progress
            objectName: "recordProgress"
            Layout.fillWidth: true
            from: 0
            to: page.cubit ? Math.max(1, Math.floor(page.cubit.durationMs / 1000)) : 1
            stepSize: 0
            live: true
            Accessible.name: qsTr("Position")
            readonly property real held: page.cubit ? Math.floor(page.cubit.positionMs / 1000) : 0
            onHeldChanged: if (!pressed) value = held
            Component.onCompleted: value = held
            onPressedChanged: if (!pressed && page.cubit) page.cubit.seek(value)
            handle: Item {}
            background: Item {
                x: progress.leftPadding
                y: progress.topPadding + progress.availableHeight / 2 - 1
                width: progress.availableWidth
                height: 2
                Rectangle { anchors.fill: parent; color: Colours.recordsTrack }
                Rectangle {
                    width: progress.position * parent.width
                    x: progress.mirrored ? parent.width - width : 0
                    height: 2
                    color: Colours.onAccent
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "totalDuration"
                text: page.cubit ? page.cubit.formatDuration(page.cubit.durationMs) : "00:00"
                textFormat: Text.PlainText
                font: Theme.font(12, 400)
                color: Colours.recordsTime
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "currentPosition"
                text: page.cubit ? page.cubit.formatDuration(page.cubit.positionMs) : "00:00"
                textFormat: Text.PlainText
                font: Theme.font(12, 400)
                color: Colours.recordsTime
            }
        }
        Item { Layout.fillHeight: true }
    }

    PlaylistBottomSheet {
        id: playlistSheet
        objectName: "playlistSheet"
        cubit: page.cubit
    }
}
