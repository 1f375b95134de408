pragma Singleton
import QtQuick

// Counts the full screens on show, so that what they hide can stop drawing and animating.
QtObject {
    property int open: 0
}
