import QtQuick
import Tamsel

// The questions as cards; a tap on a question opens or closes its answer.
Column {
    id: root
    property var faqs: null
    spacing: 8

    Repeater {
        model: root.faqs
        delegate: FaqTile {
            width: root.width
            question: model.question
            answer: model.answer
        }
    }
}
