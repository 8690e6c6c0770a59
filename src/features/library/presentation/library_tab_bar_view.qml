import QtQuick
import QtQuick.Layouts
import Tamsel

// The library's pages, one per tab: "Home", the categories' grid, then each category's books.
// A tab's page is made the first time the tab is shown, then kept.
StackLayout {
    id: stack
    property LibraryCubit cubit

    LibraryHomeView { cubit: stack.cubit }
    Loader {
        active: stack.currentIndex === 1 || item !== null
        sourceComponent: LibraryCategoriesView { cubit: stack.cubit }
    }
    Repeater {
        model: stack.cubit ? stack.cubit.categories : null
        Loader {
            required property int index
            required property var books
            active: stack.currentIndex === index + 2 || item !== null
            sourceComponent: CategoryBooksView {
                cubit: stack.cubit
                model: books
            }
        }
    }
}
