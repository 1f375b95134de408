// The golden title of a panel or of a section in it.
Label {
    title: true
    size: Theme.fontHeading
    color: Theme.textGold
}
