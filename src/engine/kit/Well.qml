import QtQuick

// A sunken field inside a panel, behind a row of figures or a list.
Rectangle {
    radius: 10
    color: Theme.well
}
