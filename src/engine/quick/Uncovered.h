#pragma once

class QQuickItem;
class QString;

/// The first visible item of that name under `root` whose middle no clip hides and no other view's touch area covers,
/// or null. An item whose property `isSeeThrough` is true covers nothing.
const QQuickItem* FindUncovered(const QQuickItem& root, const QString& name);
/// Whether the middle of `item` is in sight under `root` in the same way.
bool IsUncovered(const QQuickItem& root, const QQuickItem& item);
