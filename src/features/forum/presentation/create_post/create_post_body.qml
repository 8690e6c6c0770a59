import QtQuick
import QtQuick.Controls
import QtMultimedia
import Tamsel

// The composer's form: the category chips (fixed when editing), the chosen category's
// description, the anonymous switch, the body with its attachment and the length counter.
Flickable {
    id: root
    property CreatePostCubit cubit

    contentHeight: column.implicitHeight + 24
    boundsBehavior: Flickable.DragAndOvershootBounds
    clip: true

    Column {
        id: column
        x: 16
        y: 8
        width: root.width - 32
        spacing: 12

        ListView {
            objectName: "categoryChips"
            width: parent.width
            height: 44
            orientation: ListView.Horizontal
            spacing: 16
            clip: true
            model: root.cubit ? root.cubit.categories : []
            delegate: Rectangle {
                required property var modelData
                readonly property color textColor: modelData.textColor
                readonly property color fill: modelData.backgroundColor
                objectName: "categoryChip_" + modelData.id
                height: 40
                width: chipRow.implicitWidth + 24
                radius: 20
                border.width: 1
                border.color: textColor
                color: modelData.selected ? textColor : fill
                Accessible.role: Accessible.Button
                Accessible.name: modelData.name
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 6
                    ForumCategoryIconWidget {
                        objectName: "categoryChipIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        source: modelData.icon
                        color: modelData.selected ? Colours.onAccent : parent.parent.textColor
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.name
                        textFormat: Text.PlainText
                        font: Theme.font(13, 600)
                        color: modelData.selected ? Colours.onAccent : parent.parent.textColor
                    }
                }
                Accessible.onPressAction: root.cubit.selectCategory(modelData.id)
                MouseArea { anchors.fill: parent; onClicked: root.cubit.selectCategory(modelData.id) }
            }
        }

        Rectangle {
            objectName: "categoryDescription"
            visible: root.cubit !== null && root.cubit.categoryId >= 0
            width: parent.width
            height: visible ? description.implicitHeight + 16 : 0
            radius: 8
            color: root.cubit ? root.cubit.categoryBackgroundColor : Theme.cardColor
            Text {
                id: description
                x: 8
                y: 8
                width: parent.width - 16
                text: root.cubit ? root.cubit.categoryDescription : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.font(12, 400)
                color: root.cubit ? root.cubit.categoryTextColor : Theme.textTheme.bodyMedium.color
            }
        }

        Rectangle {
            width: parent.width
            height: anonymousRow.implicitHeight + 16
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: Theme.dividerColor
            Row {
                id: anonymousRow
                x: 8
                y: 8
                width: parent.width - 16
                spacing: 8
                AppSVGImage {
                    id: anonymousIcon
                    objectName: "anonymousPostIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 34
                    height: 34
                    source: "qrc:/assets/icons/anonymous_post.svg"
                }
                Column {
                    width: parent.width - anonymousIcon.width - anonymousSwitch.width - 16
                    Text {
                        text: qsTr("Anonymous Post")
                        textFormat: Text.PlainText
                        font: Theme.font(14, 700)
                        color: Theme.textTheme.bodyMedium.color
                    }
                    Text {
                        width: parent.width
                        text: qsTr("Your name will appear as anonymous when posting this post")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Theme.font(12, 400)
                        color: Theme.hintColor
                    }
                }
                PrimarySwitch {
                    id: anonymousSwitch
                    objectName: "anonymousPostSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: root.cubit !== null && root.cubit.anonymous
                    onToggled: root.cubit.switchAnonymous()
                    Accessible.name: qsTr("Anonymous Post")
                }
            }
        }

        Row {
            width: parent.width
            Text {
                width: parent.width - attachButton.width
                text: qsTr("Post")
                textFormat: Text.PlainText
                font: Theme.font(14, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            ForumIconButton {
                id: attachButton
                objectName: "attachButton"
                visible: root.cubit !== null && root.cubit.canAttach
                size: 32
                icon: "qrc:/assets/icons/image.svg"
                accessibleName: qsTr("Attach a picture or a video")
                onTap: root.cubit.pickAttachment()
            }
        }

        Rectangle {
            width: parent.width
            height: bodyColumn.implicitHeight + 16
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: root.cubit && root.cubit.bodyError.length > 0 ? Colours.errorText : Theme.dividerColor
            Column {
                id: bodyColumn
                x: 8
                y: 8
                width: parent.width - 16
                spacing: 8
                TextArea {
                    objectName: "postBody"
                    width: parent.width
                    height: Math.max(160, implicitHeight)
                    placeholderText: qsTr("Share your thoughts with others")
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    font: Theme.font(14, 400)
                    color: Theme.textTheme.bodyMedium.color
                    horizontalAlignment: TextEdit.AlignLeft
                    background: null
                    text: root.cubit ? root.cubit.content : ""
                    onTextChanged: if (root.cubit && text !== root.cubit.content) root.cubit.content = text
                    Accessible.name: placeholderText
                }
                // The edited post's media, with the edit button over its top corner.
                Item {
                    objectName: "editPostAttachment"
                    visible: root.cubit !== null && root.cubit.attachment.length === 0 && root.cubit.currentAttachment.length > 0
                    width: parent.width
                    height: visible ? currentMedia.implicitHeight : 0
                    PostMedia {
                        id: currentMedia
                        width: parent.width
                        url: parent.visible ? root.cubit.currentAttachment : ""
                        isVideo: parent.visible && root.cubit.currentAttachmentIsVideo
                    }
                    ForumIconButton {
                        objectName: "editAttachment"
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: 6
                        size: 28
                        icon: "qrc:/assets/icons/edit_outlined.svg"
                        accessibleName: qsTr("Change the attachment")
                        onTap: root.cubit.pickAttachment()
                    }
                }
                // A newly picked picture or video, a quarter of the screen high.
                Rectangle {
                    objectName: "postAttachment"
                    visible: root.cubit !== null && root.cubit.attachment.length > 0
                    width: parent.width
                    height: visible ? Math.round(root.Window.height / 4) : 0
                    radius: 8
                    color: Colours.videoBackdrop
                    clip: true
                    Image {
                        objectName: "postAttachmentImage"
                        anchors.fill: parent
                        visible: root.cubit !== null && root.cubit.attachment.length > 0 && !root.cubit.attachmentIsVideo
                        source: visible ? root.cubit.attachmentUrl : ""
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                    Loader {
                        objectName: "createPostVideoAttachment"
                        anchors.fill: parent
                        active: root.cubit !== null && root.cubit.attachmentIsVideo
                        sourceComponent: Item {
                            MediaPlayer {
                                id: videoPlayer
                                source: root.cubit.attachmentUrl
                                videoOutput: videoView
                                audioOutput: AudioOutput {}
                            }
                            VideoOutput { id: videoView; anchors.fill: parent }
                            AppSpinner {
                                anchors.centerIn: parent
                                visible: videoPlayer.mediaStatus === MediaPlayer.LoadingMedia
                                         || videoPlayer.mediaStatus === MediaPlayer.NoMedia
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: videoPlayer.mediaStatus !== MediaPlayer.LoadingMedia
                                onClicked: videoPlayer.playbackState === MediaPlayer.PlayingState ? videoPlayer.pause() : videoPlayer.play()
                            }
                        }
                    }
                    Row {
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: 6
                        spacing: 6
                        ForumIconButton {
                            objectName: "editNewAttachment"
                            size: 28
                            icon: "qrc:/assets/icons/edit_outlined.svg"
                            accessibleName: qsTr("Change the attachment")
                            onTap: root.cubit.pickAttachment()
                        }
                        ForumIconButton {
                            objectName: "removeAttachment"
                            size: 28
                            icon: "qrc:/assets/icons/close.svg"
                            iconTint: Colours.errorText
                            accessibleName: qsTr("Remove")
                            onTap: root.cubit.removeAttachment()
                        }
                    }
                }
            }
        }
        Text {
            objectName: "lengthError"
            visible: root.cubit !== null && root.cubit.bodyError.length > 0
            width: parent.width
            text: root.cubit ? root.cubit.bodyError : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font(12, 400)
            color: Colours.errorText
        }
        Text {
            objectName: "lengthCounter"
            visible: root.cubit !== null && root.cubit.showLengthCounter
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: root.cubit ? root.cubit.lengthCounter : ""
            textFormat: Text.PlainText
            font: Theme.font(14, 400)
            color: root.cubit && root.cubit.lengthExceeded ? Colours.errorText : Colours.text
        }
    }
}
