#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

class QQuickWindow;

/// Keeps the nodes of hidden items out of a window's scene graph. Qt Quick leaves an item hidden behind the last of
/// its shown siblings in the graph, drawn at no opacity, where the renderer walks it on every drawing all the same.
class HiddenBranches : public QObject {
public:
    explicit HiddenBranches(QQuickWindow& window);

private:
    /// Before the frame's items are brought into the scene graph: notes those that are hidden.
    void NoteHidden();
    /// Once they are in it: takes out the nodes of those that are still hidden.
    void Prune();

    QQuickWindow& m_Window;
    std::vector<QPointer<QQuickItem>> m_Hidden;
};
