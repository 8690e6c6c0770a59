import QtQuick
import Tamsel

// A category's title over its articles, in the title style.
Text {
    objectName: "articleCategoryTitle"
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    font: Theme.textTheme.titleLarge.font
    color: Theme.textTheme.titleLarge.color
}
