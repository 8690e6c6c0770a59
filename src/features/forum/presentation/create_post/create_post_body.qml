import QtQuick
import Tamsel

// The composer's form: the category chips (fixed when editing), the chosen category's
// description, the anonymous switch, the body with its attachment and the length counter.
Flickable {
    id: root
    property CreatePostCubit cubit

    contentHeight: column.implicitHeight + 24
    boundsBehavior: Flickable.DragAndOvershootBounds
    clip: true

    Column {
        id: column
        width: root.width
        spacing: 12

        CreatePostCategoriesList {
            width: parent.width
            cubit: root.cubit
        }
        Column {
            x: 16
            width: parent.width - 32
            spacing: 12
            PostCategoryDescriptionWidget {
                width: parent.width
                cubit: root.cubit
            }
            AnonymousPostSwitch {
                width: parent.width
                cubit: root.cubit
            }
            PostField {
                width: parent.width
                cubit: root.cubit
            }
            PostFieldLengthCounter {
                width: parent.width
                cubit: root.cubit
            }
        }
    }
}
