import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Tamsel

// "/create-post": a new post, or an edit of the post given as the route's extra. Leaving with
// unsaved changes asks first.
Page {
    id: page
    title: qsTr("Create Post")
    Accessible.name: title

    property var route
    property var editedPost
    readonly property CreatePostCubit cubit: route ? route.holder("createPostCubit") : null

    function leave() {
        if (page.cubit && page.cubit.hasChanges)
            confirmBack.open()
        else
            Context.popRoute()
    }

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar {
        title: page.title
        popsRoute: false
        onBackClicked: page.leave()
    }
    footer: Item {
        width: page.width
        height: 64
        CustomButton {
            objectName: "createPostSend"
            anchors.centerIn: parent
            width: parent.width - 32
            text: page.cubit && page.cubit.isEdit ? qsTr("Edit") : qsTr("Send")
            isEnabled: page.cubit !== null && page.cubit.canSend
            isLoading: page.cubit !== null && page.cubit.submitting
            onTap: page.cubit.send()
        }
    }

    Component.onCompleted: if (page.cubit) page.cubit.open(page.editedPost === undefined ? null : page.editedPost)
    Component.onDestruction: pageState.dispose()

    CreatePostPageState {
        id: pageState
        cubit: page.cubit
        onCloseRequested: Context.popRoute()
        onClosedCategory: closedDialog.open()
    }

    CreatePostBody {
        anchors.fill: parent
        cubit: page.cubit
    }

    ConfirmBackDialog {
        id: confirmBack
        message: qsTr("You have unsaved changes. Do you want to leave?")
        onAnswered: (result) => { if (result) Context.popRoute() }
    }
    ForumNoticeDialog {
        id: closedDialog
        objectName: "closedCategoryDialog"
        // The padlock, the turning clock over its corner.
        picture: Item {
            width: 150
            height: 150
            Image {
                anchors.fill: parent
                source: "qrc:/assets/images/lock.png"
                sourceSize: Qt.size(300, 300)
                smooth: true
            }
            AppLottie {
                objectName: "closedClock"
                anchors.top: parent.top
                anchors.right: parent.right
                width: 70
                height: 70
                source: "qrc:/assets/lottie/clock.json"
                loops: LottieAnimation.Infinite
            }
        }
        text: qsTr("Posting is not allowed in this category right now, wait for it to be open soon")
    }
}
