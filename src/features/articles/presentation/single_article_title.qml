import QtQuick
import Tamsel

// The reader's title (empty when the article has none).
Text {
    property SingleArticleCubit cubit

    objectName: "singleArticleTitle"
    text: cubit ? cubit.title : ""
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignLeft
    font: Theme.font(18, 700)
    color: Theme.textTheme.bodyMedium.color
}
