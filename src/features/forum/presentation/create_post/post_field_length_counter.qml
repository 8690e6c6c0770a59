import QtQuick
import Tamsel

// For members: the body's length over the category's most, red once it is over.
Text {
    property CreatePostCubit cubit
    objectName: "lengthCounter"
    visible: cubit !== null && cubit.showLengthCounter
    horizontalAlignment: Text.AlignRight
    text: cubit ? cubit.lengthCounter : ""
    textFormat: Text.PlainText
    font: Theme.font(14, 400)
    color: cubit && cubit.lengthExceeded ? Colours.errorText : Colours.text
}
