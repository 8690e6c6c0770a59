import QtQuick
import Tamsel

// The article's body as HTML (its holder has already taken out the forced left-to-right
// direction).
HtmlText {
    property SingleArticleCubit cubit

    objectName: "singleArticleContent"
    html: cubit ? cubit.content : ""
}
