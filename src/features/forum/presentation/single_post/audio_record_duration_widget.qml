import QtQuick
import Tamsel

// The recording's elapsed minutes and seconds.
Text {
    property VoiceNoteRecorder voice
    objectName: "recordElapsed"
    text: voice ? voice.elapsedText : "00:00"
    textFormat: Text.PlainText
    font: Theme.font(14, 400)
    color: Colours.text
}
