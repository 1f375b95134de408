#pragma once

#include <QImage>

/// Out of 255: a texture that went another way into the atlas can shift a whole picture by one.
inline constexpr int kUnseenDifference = 2;

/// The largest difference of one colour channel between two pictures of the same size.
int LargestDifference(const QImage& one, const QImage& other);
