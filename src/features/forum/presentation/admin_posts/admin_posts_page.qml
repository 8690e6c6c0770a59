import QtQuick
import QtQuick.Controls
import Tamsel

// "/adminPosts": the posts waiting for a moderator, filtered by the authors' gender and by
// category; each is accepted or rejected.
Page {
    id: page
    title: qsTr("Forum")
    Accessible.name: title

    property var route
    readonly property AdminPostsCubit cubit: route ? route.holder("adminPostsCubit") : null
    readonly property bool loading: cubit !== null && cubit.status === LoadStatus.Loading

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: if (page.cubit) page.cubit.load()
    Component.onDestruction: pageState.dispose()

    AdminPostsPageState { id: pageState; cubit: page.cubit }

    // Pulled down, the list loads again from its first page; at its end, the next page.
    Flickable {
        id: flick
        objectName: "adminPosts"
        anchors.fill: parent
        contentHeight: content.height + 32
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true
        readonly property var posts: page.cubit ? page.cubit.posts : null
        readonly property int count: posts ? posts.count : 0

        function report() {
            if (posts !== null)
                posts.viewedAt(contentY - originY, contentHeight - height)
        }
        onContentYChanged: if (!dragging) report()
        onMovementEnded: report()
        onContentHeightChanged: report()
        onHeightChanged: report()
        onDragEnded: if (page.cubit) page.cubit.pull(contentY - originY)

        Column {
            id: content
            x: 16
            y: 8
            width: flick.width - 32
            spacing: 8

            Row {
                id: filters
                objectName: "adminPostsFilters"
                width: parent.width
                spacing: 12
                enabled: !page.loading
                CustomDropdown {
                    objectName: "genderFilter"
                    accessibleName: qsTr("Gender")
                    width: (parent.width - 12) / 2
                    choices: [{ label: qsTr("Male"), value: "M" }, { label: qsTr("Female"), value: "F" }]
                    selectedValue: page.cubit ? page.cubit.gender : null
                    onChosen: (value) => page.cubit.selectGender(value)
                }
                CustomDropdown {
                    objectName: "categoryFilter"
                    accessibleName: qsTr("Category")
                    width: (parent.width - 12) / 2
                    choices: page.cubit ? page.cubit.categories : []
                    selectedValue: page.cubit ? page.cubit.categoryId : null
                    onChosen: (value) => page.cubit.selectCategory(value)
                }
            }

            // The chosen category's chip, when the filter is one of the feed's tabs.
            Item {
                id: selectedCategory
                readonly property var tab: page.cubit ? page.cubit.selectedCategory : ({})
                readonly property bool shown: tab.id !== undefined
                width: parent.width
                height: shown ? 36 : 0
                Rectangle {
                    objectName: "adminPostsSelectedCategory"
                    visible: selectedCategory.shown
                    anchors.left: parent.left
                    height: parent.height
                    width: chipRow.implicitWidth + 24
                    radius: height / 2
                    border.width: 1
                    border.color: visible ? selectedCategory.tab.textColor : "transparent"
                    color: !visible ? "transparent" : Theme.darkMode ? Theme.cardColor : selectedCategory.tab.backgroundColor
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 6
                        ForumCategoryIconWidget {
                            anchors.verticalCenter: parent.verticalCenter
                            source: selectedCategory.shown ? selectedCategory.tab.icon : ""
                            color: selectedCategory.shown ? selectedCategory.tab.textColor : "transparent"
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: selectedCategory.shown ? selectedCategory.tab.name : ""
                            textFormat: Text.PlainText
                            font: Theme.font(13, 600)
                            color: selectedCategory.shown ? selectedCategory.tab.textColor : Theme.textTheme.bodyMedium.color
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: visible ? flick.height / 2 : 0
                visible: flick.count === 0 && page.cubit !== null && page.cubit.posts.loading
                AppLoading { objectName: "adminPostsLoading" }
            }
            ErrorContainer {
                objectName: "adminPostsError"
                width: parent.width
                visible: flick.count === 0 && page.cubit !== null && !page.cubit.posts.loading
                         && page.cubit.status === LoadStatus.Failed
                message: page.cubit ? page.cubit.errorMessage : ""
            }
            NoDataAnimationWidget {
                objectName: "adminPostsEmptyAnimation"
                width: parent.width
                visible: flick.count === 0 && page.cubit !== null && !page.cubit.posts.loading
                         && page.cubit.status !== LoadStatus.Failed
                animation: "qrc:/assets/lottie/empty_posts.json"
            }
            // The posts one under another (the page scrolls, not the list), then the next
            // page's loading mark.
            Column {
                objectName: "adminPostsList"
                width: parent.width
                spacing: 12
                Repeater {
                    model: flick.posts
                    delegate: AdminPostWidget {
                        width: content.width
                        cubit: page.cubit
                        onLinkActivated: (href) => pageState.openLink(href)
                        onCopyRequested: (text) => {
                            pageState.copyPressedText(text)
                            copied.active = true
                            copied.item.show(qsTr("Text Copied!"))
                        }
                    }
                }
            }
            Item {
                width: parent.width
                height: visible ? ScreenUtil.h(100) : 0
                visible: flick.count > 0 && page.cubit !== null && page.cubit.posts.loading
                AppLoading { objectName: "adminPostsMoreLoading" }
            }
        }
    }
    // Made at the first long press.
    Loader { id: copied; active: false; sourceComponent: SnackBar {} }
}
