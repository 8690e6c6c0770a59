import QtQuick
import Tamsel

// The category page's list: the category's articles, twenty at a time; a failed first page
// shows its error.
CategoryArticlesView {
    embeddedOnFailure: false
}
