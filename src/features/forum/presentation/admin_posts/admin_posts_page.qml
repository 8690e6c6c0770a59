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

    Row {
        id: filters
        objectName: "adminPostsFilters"
        x: 16
        y: 8
        width: parent.width - 32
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
        anchors.top: filters.bottom
        anchors.topMargin: shown ? 8 : 0
        x: 16
        width: parent.width - 32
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

    PagedListView {
        objectName: "adminPosts"
        anchors.top: selectedCategory.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        namePrefix: "adminPosts"
        sideMargin: 16
        spacing: 12
        model: page.cubit ? page.cubit.posts : null
        count: page.cubit ? page.cubit.posts.count : 0
        loading: page.cubit !== null && page.cubit.posts.loading
        failed: page.cubit !== null && page.cubit.status === LoadStatus.Failed
        errorMessage: page.cubit ? page.cubit.errorMessage : ""
        emptyAnimation: "qrc:/assets/lottie/empty_posts.json"
        onPulled: (position) => { if (page.cubit) page.cubit.pull(position) }
        delegate: AdminPostWidget {
            cubit: page.cubit
            onLinkActivated: (href) => pageState.openLink(href)
            onCopyRequested: (text) => {
                pageState.copyPressedText(text)
                copied.active = true
                copied.item.show(qsTr("Text Copied!"))
            }
        }
    }
    // Made at the first long press.
    Loader { id: copied; active: false; sourceComponent: SnackBar {} }
}
