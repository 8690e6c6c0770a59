import QtQuick
import Tamsel

// One category of the "Home" tab: its title and its first four articles; a category with
// more has an arrow that shows them all and folds them again. Nothing for a category without
// articles.
Column {
    id: section
    property ArticlesCubit cubit
    required property int categoryId
    required property string title
    required property var articles
    required property var preview
    required property bool expandable
    property bool expanded: false

    spacing: 8
    visible: articles.length > 0
    height: visible ? implicitHeight : 0

    ArticleCategoryTitle {
        width: parent.width
        text: section.title
    }
    ArticlesList {
        width: parent.width
        spacing: 8
        cubit: section.cubit
        articles: section.expanded ? section.articles : section.preview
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
