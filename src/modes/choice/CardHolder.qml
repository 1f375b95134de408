import QtQuick

// The parent of a card's face on a ChoicePanel, from which the face reads its row.
Loader {
    required property var row
}
