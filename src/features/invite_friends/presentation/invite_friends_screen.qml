import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Tamsel

// "/invite-friends": how the invitation link works, the link to copy or share, and the
// friends who joined through it.
Page {
    id: page
    title: qsTr("Invite Friends")
    Accessible.name: title

    property var route
    readonly property InvitationsCubit cubit: route ? route.holder("InvitationsCubit") : null
    readonly property var data: cubit ? cubit.details : ({})
    readonly property int status: cubit ? cubit.status : LoadStatus.Idle

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: "" }

    AppLoading {
        objectName: "invitationsLoading"
        visible: page.status === LoadStatus.Loading || page.status === LoadStatus.Idle
    }
    ErrorContainer {
        objectName: "invitationsError"
        anchors.centerIn: parent
        visible: page.status === LoadStatus.Failed
        message: page.data.errorMessage !== undefined ? page.data.errorMessage : ""
    }
    NoDataWidget {
        objectName: "invitationsDisabled"
        anchors.centerIn: parent
        visible: page.status === LoadStatus.Loaded && !page.data.hasTarget
        text: qsTr("Invitations are disabled now")
        image: "qrc:/assets/icons/empty_reports_icon.svg"
    }

    Flickable {
        objectName: "invitationsContent"
        anchors.fill: parent
        visible: page.status === LoadStatus.Loaded && page.data.hasTarget === true
        contentHeight: column.height + 40
        clip: true

        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16

            AppLottie {
                anchors.horizontalCenter: parent.horizontalCenter
                width: ScreenUtil.w(160)
                height: ScreenUtil.w(160)
                source: "qrc:/assets/lottie/gift_box.json"
                loops: LottieAnimation.Infinite
                autoPlay: true
            }
            Text {
                objectName: "inviteExplanation"
                width: parent.width
                text: page.cubit ? page.cubit.highlightBrackets(qsTr("Send your link to your friend, who clicks on it and downloads it. After installation, they must click on your link again (it is important to click on it before creating an account on the app, otherwise you will not earn the referral). The app will then open and they can continue to create their new account, and you will be credited with the referral."), Theme.primaryColor) : ""
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: Theme.font(14, 400)
                color: Theme.textTheme.bodyMedium.color
            }

            // The link box: an address reads left to right in both languages.
            Rectangle {
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                width: parent.width
                height: 52
                radius: 8
                color: Theme.colors.cardBackground
                border.width: 1
                border.color: Theme.dividerColor
                Text {
                    objectName: "inviteLinkText"
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.right: copyButton.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.cubit ? page.cubit.linkBoxText : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font: Theme.font(13, 400)
                    color: Theme.colors.mutedText
                }
                CustomButton {
                    id: copyButton
                    objectName: "copyLinkButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(110)
                    height: 40
                    text: qsTr("Copy Link")
                    onTap: page.cubit.copyLink()
                }
            }

            Text {
                width: parent.width
                text: qsTr("You can share the link via")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                font: Theme.font(14, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Repeater {
                    model: ["share_arrow", "instagram", "telegram", "whatsapp", "facebook"]
                    delegate: Rectangle {
                        objectName: "shareButton_" + modelData
                        width: 48
                        height: 48
                        radius: 24
                        color: Theme.colors.primaryTintLight
                        Accessible.role: Accessible.Button
                        Accessible.name: ({ share_arrow: qsTr("Share"), instagram: "Instagram", telegram: "Telegram",
                                            whatsapp: "WhatsApp", facebook: "Facebook" })[modelData]
                        Accessible.onPressAction: page.cubit.shareLink()
                        AppSVGImage {
                            anchors.centerIn: parent
                            width: 24
                            height: 24
                            source: "qrc:/assets/icons/" + modelData + ".svg"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: page.cubit.shareLink()
                        }
                    }
                }
            }

            CustomButton {
                objectName: "invitedListButton"
                width: parent.width
                text: qsTr("Invited List")
                onTap: invitedSheet.open()
            }
        }
    }

    // The invited friends, as a sheet from the bottom.
    Drawer {
        id: invitedSheet
        objectName: "invitedSheet"
        PopupAccessibleName { popup: invitedSheet; name: qsTr("Invited List") }
        edge: Qt.BottomEdge
        width: page.width
        height: Math.min(page.height * 0.75, sheetColumn.implicitHeight + 48)
        background: Rectangle { color: Theme.scaffoldBackground; radius: 16 }

        Flickable {
            anchors.fill: parent
            anchors.margins: 16
            contentHeight: sheetColumn.implicitHeight
            clip: true
            Column {
                id: sheetColumn
                width: parent.width
                spacing: 10
                AppLottie {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120
                    height: 120
                    source: "qrc:/assets/lottie/friends.json"
                    loops: LottieAnimation.Infinite
                    autoPlay: invitedSheet.opened
                }
                Text {
                    width: parent.width
                    text: qsTr("Invited List")
                    horizontalAlignment: Text.AlignHCenter
                    font: Theme.font(16, 700)
                    color: Theme.textTheme.bodyMedium.color
                }
                Repeater {
                    model: page.data.invitations !== undefined ? page.data.invitations : []
                    delegate: Rectangle {
                        objectName: "invitedFriend"
                        width: sheetColumn.width
                        height: 60
                        radius: 8
                        color: Theme.colors.cardBackground
                        border.width: 1
                        border.color: Theme.dividerColor
                        Row {
                            anchors.fill: parent
                            anchors.margins: 10
                            spacing: 10
                            CachedImage {
                                width: 40
                                height: 40
                                circle: true
                                imageUrl: modelData.picture
                            }
                            Text {
                                objectName: "invitedName"
                                width: parent.width - 50
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.name
                                textFormat: Text.PlainText
                                maximumLineCount: 1
                                elide: Text.ElideRight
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
