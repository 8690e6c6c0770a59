import QtQuick
import QtQuick.Controls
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
        CreatePostButton {
            anchors.centerIn: parent
            width: parent.width - 32
            cubit: page.cubit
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
    ClosedCategoryDialog { id: closedDialog }
}
