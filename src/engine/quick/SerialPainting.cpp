#include <QThreadPool>

// QPainter hands every fill of a hundred spans or more to a thread pool and sleeps until it is done, unless it is told
// that it already runs on that pool. A frame is hundreds of such small fills, and waking the threads takes longer than
// the painting. Qt 6.4 has no switch for this, so this definition takes the place of the library's. The game's own
// workers use no QThreadPool.
bool QThreadPool::contains(const QThread*) const {
    return true;
}
