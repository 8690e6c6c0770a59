import QtQuick
import Tamsel

// The "Home" tab: one section per category with its first four articles; a category with
// more has an arrow that shows them all. The next page of categories when the list stands at
// its end.
PagedListView {
    id: root
    property ArticlesCubit cubit

    objectName: "articlesHomeView"
    namePrefix: "articlesHome"
    model: cubit ? cubit.categories : null
    count: cubit ? cubit.count : 0
    loading: cubit !== null && cubit.status === LoadStatus.Loading
    failed: cubit !== null && cubit.status === LoadStatus.Failed
    errorMessage: cubit ? cubit.errorMessage : ""
    topMargin: 16
    bottomMargin: 16
    spacing: 16

    delegate: Column {
        id: section
        required property int categoryId
        required property string title
        required property var articles
        required property var preview
        required property bool expandable
        property bool expanded: false

        x: 16
        width: ListView.view.width - 32
        spacing: 8
        visible: articles.length > 0
        height: visible ? implicitHeight : 0

        Text {
            objectName: "articleCategoryTitle"
            width: parent.width
            text: section.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            font: Theme.textTheme.titleLarge.font
            color: Theme.textTheme.titleLarge.color
        }
        Repeater {
            model: section.expanded ? section.articles : section.preview
            ArticleCard {
                required property var modelData
                width: section.width
                articleId: modelData.id !== null ? modelData.id : 0
                title: modelData.title !== null ? modelData.title : ""
                description: modelData.description !== null ? modelData.description : ""
                image: modelData.image !== null ? modelData.image : ""
                liked: modelData.is_liked
                read: modelData.is_read
                onOpened: Context.pushNamed("/single-article", { title: modelData.title !== null ? modelData.title : "", article: modelData, fromFavourites: false })
                onFavouriteChosen: (liked) => root.cubit.like(articleId, modelData.category_id !== null ? modelData.category_id : "", liked)
                onReadChosen: (read) => root.cubit.read(articleId, modelData.category_id !== null ? modelData.category_id : "", read)
            }
        }
        Item {
            objectName: "articlesExpandButton"
            visible: section.expandable
            width: parent.width
            height: visible ? 36 : 0
            Accessible.role: Accessible.Button
            Accessible.name: section.expanded ? qsTr("Show less") : qsTr("Show all")
            Accessible.onPressAction: section.expanded = !section.expanded
            AppSVGImage {
                objectName: "articlesExpandArrow"
                anchors.centerIn: parent
                width: 24
                height: 24
                source: "qrc:/assets/icons/chevron_forward.svg"
                rotation: section.expanded ? -90 : 90
                tint: Theme.primaryColor
            }
            MouseArea { anchors.fill: parent; onClicked: section.expanded = !section.expanded }
        }
    }
}
