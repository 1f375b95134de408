#pragma once

#include <QImage>
#include <string>
#include <vector>

/// Out of 255: a texture that went another way into the atlas can shift a whole picture by one.
inline constexpr int kUnseenDifference = 2;

/// The largest difference of one colour channel between two pictures of the same size.
int LargestDifference(const QImage& one, const QImage& other);

class QQuickItem;
class QQuickWindow;
class QString;

/// The item of that `objectName` under `item`, or null.
const QQuickItem* FindItem(const QQuickItem& item, const QString& name);

/// The items that nobody sees, being hidden or stood in for by a picture, whose nodes the window's renderer still walks
/// on each drawing, by class and name.
std::vector<std::string> ItemsWalkedUnseen(QQuickWindow& window);
