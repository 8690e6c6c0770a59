import QtQuick
import Tamsel

// The library's "Home" tab: the list of its categories with their books.
LibrarySectionsList {
}
