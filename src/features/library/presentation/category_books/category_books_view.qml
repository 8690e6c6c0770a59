import QtQuick
import Tamsel

// A category's tab: the books the library embeds in that category.
BooksGrid {
}
