import QtQuick
import Tamsel

// The chosen category's description on its colour.
Rectangle {
    id: root
    property CreatePostCubit cubit
    objectName: "categoryDescription"
    visible: cubit !== null && cubit.categoryId >= 0
    height: visible ? description.implicitHeight + 16 : 0
    radius: 8
    color: cubit ? cubit.categoryBackgroundColor : Theme.cardColor
    Text {
        id: description
        x: 8
        y: 8
        width: parent.width - 16
        text: root.cubit ? root.cubit.categoryDescription : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.font(12, 400)
        color: root.cubit ? root.cubit.categoryTextColor : Theme.textTheme.bodyMedium.color
    }
}
