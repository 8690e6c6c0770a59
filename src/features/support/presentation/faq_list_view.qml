import QtQuick
import Tamsel

// The questions as cards; a tap on a question opens or closes its answer.
Column {
    id: root
    property var faqs: []
    spacing: 8

    Repeater {
        model: root.faqs
        delegate: FaqTile {
            width: root.width
            question: modelData.question
            answer: modelData.answer
        }
    }
}
