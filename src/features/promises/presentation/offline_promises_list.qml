import QtQuick
import QtQuick.Controls

// What a list of promises shows while its first page loads: a thin bar running along the top.
ProgressBar {
    indeterminate: true
}
