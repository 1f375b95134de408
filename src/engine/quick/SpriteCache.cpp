#include "engine/quick/SpriteCache.h"

#include "engine/quick/Application.h"
#include "engine/quick/RasterItem.h"

#include "engine/Engine.h"
#include "engine/content/Sprite.h"

#include <QCache>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <thread>

namespace {

// Read and set on the main thread only.
std::optional<bool> g_DrawsInBackground;

QImage Draw(const SpriteRequest& request) {
    QImage canvas(request.Size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        for (const std::string& svg : Sprite::ToSvgLayers(request.Sprite.toStdString())) {
            QSvgRenderer layer(QByteArray::fromStdString(svg));
            QRectF target({}, layer.viewBoxF().size().scaled(request.Size, request.Fit));
            target.moveCenter(QRectF(canvas.rect()).center());
            layer.render(&painter, target);
        }
    }
    // An image keeps the engine that painted it, and its outline buffers, for as long as its pixels: often more bytes
    // than the pixels themselves. The cache keeps a copy without them.
    return canvas.copy();
}

std::span<QRgb> PixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<size_t>(image.width()) * image.height()};
}

void Recolor(QImage& image, QRgb tint, bool isGrey) {
    for (QRgb& pixel : PixelsOf(image)) {
        const QRgb base = isGrey ? qRgb(qGray(pixel), qGray(pixel), qGray(pixel)) : pixel;
        pixel = qRgba(qRed(base) * qRed(tint) / 255, qGreen(base) * qGreen(tint) / 255, qBlue(base) * qBlue(tint) / 255,
                      qAlpha(pixel));
    }
}

QImage DrawFinished(const SpriteRequest& request) {
    // Asked for in the background, a sprite is first looked at here, away from the frames: one that can't be drawn is
    // kept as nothing.
    if (!Sprite::FindProblem(request.Sprite.toStdString()).empty())
        return {};
    QImage image = Draw(request);
    if (request.IsGrey || request.Tint != Qt::white)
        Recolor(image, request.Tint.rgb(), request.IsGrey);
    if (request.IsMirrored)
        image.mirror(true, false);
    // The renderer skips whatever lies behind an image that has no alpha channel.
    if (std::ranges::all_of(PixelsOf(image), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    RasterItem::NoteShownPart(image);
    return image;
}

/// Names a sprite and a size, whether or not that sprite can be drawn.
bool IsComplete(const SpriteRequest& request) {
    return !request.Sprite.isEmpty() && !request.Size.isEmpty();
}

bool CanDraw(const SpriteRequest& request) {
    return IsComplete(request) && Sprite::FindProblem(request.Sprite.toStdString()).empty();
}

QString KeyOf(const SpriteRequest& request) {
    return request.Sprite + QString::asprintf(" %dx%d %d %x %d%d", request.Size.width(), request.Size.height(),
                                              request.Fit, request.Tint.rgb(), request.IsGrey, request.IsMirrored);
}

/// The sprites kept for reuse, shared by the main thread and the workers.
class KeptSprites {
public:
    std::optional<QImage> Find(const QString& key) {
        const std::scoped_lock lock(m_Mutex);
        const QImage* cached = m_Cache.object(key);
        return cached ? std::optional(*cached) : std::nullopt;
    }

    void Keep(const QString& key, const QImage& image) {
        const std::scoped_lock lock(m_Mutex);
        m_Cache.insert(key, std::make_unique<QImage>(image).release(), image.sizeInBytes());
    }

    qsizetype Bytes() {
        const std::scoped_lock lock(m_Mutex);
        return m_Cache.totalCost();
    }

private:
    std::mutex m_Mutex;
    QCache<QString, QImage> m_Cache{kKeptSpriteBytes};
};

KeptSprites& Kept() {
    static KeptSprites kept;
    return kept;
}

/// Threads that draw sprites away from the frames, each request once however many items wait for it.
class SpriteWorkers {
public:
    SpriteWorkers() {
        Kept(); // It must outlast the workers.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 3U);
        for (unsigned i = 0; i < count; ++i)
            m_Threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }

    ~SpriteWorkers() {
        {
            // Under the lock, so that no worker sleeps through it between its look at the queue and its wait.
            const std::scoped_lock lock(m_Mutex);
            for (std::jthread& thread : m_Threads)
                thread.request_stop();
        }
        m_Wake.notify_all();
    }

    /// One asked for ahead of its frame goes to the front, since that frame waits for it.
    void Add(const SpriteRequest& request, QObject& receiver, std::function<void(const QImage&)> done,
             bool isAhead = false) {
        const QString key = KeyOf(request);
        const std::scoped_lock lock(m_Mutex);
        auto [waiting, isNew] = m_Waiting.try_emplace(key);
        waiting->second.push_back({&receiver, std::move(done)});
        // One that was to be drawn for later is wanted now, and drawn as this asks.
        m_ForLater.erase(key);
        if (!isNew)
            return;
        if (isAhead) {
            m_Ahead.insert(key);
            m_Queue.push_front(request);
        } else {
            m_Queue.push_back(request);
        }
        m_Wake.notify_one();
    }

    /// Queued behind everything that items wait for, unless it is queued, being drawn or drawn already.
    void AddForLater(const SpriteRequest& request) {
        const QString key = KeyOf(request);
        const std::scoped_lock lock(m_Mutex);
        if (m_Waiting.contains(key) || !m_ForLater.insert(key).second)
            return;
        m_LaterQueue.push_back(request);
        m_Wake.notify_one();
    }

    /// Returns once a sprite that was asked for ahead of its frame is drawn, if it was.
    void WaitIfAhead(const QString& key) {
        std::unique_lock lock(m_Mutex);
        m_Drawn.wait(lock, [&] { return !m_Ahead.contains(key); });
    }

    int CountAhead() {
        const std::scoped_lock lock(m_Mutex);
        return static_cast<int>(m_Ahead.size());
    }

    int CountForLater() {
        const std::scoped_lock lock(m_Mutex);
        return static_cast<int>(m_ForLater.size() + m_DrawingForLater.size());
    }

    int CountWaiting() {
        const std::scoped_lock lock(m_Mutex);
        const auto waited = std::ranges::count_if(m_Waiting, [](const auto& entry) { return !entry.second.empty(); });
        return static_cast<int>(waited) + m_InTransit;
    }

private:
    struct Waiter {
        QPointer<QObject> Receiver;
        std::function<void(const QImage&)> Done;
    };

    void Work(const std::stop_token& stop) {
        while (const std::optional<SpriteRequest> request = Next(stop)) {
            const QString key = KeyOf(*request);
            const QImage image = DrawFinished(*request);
            Kept().Keep(key, image);
            std::vector<Waiter> waiters;
            {
                const std::scoped_lock lock(m_Mutex);
                waiters = std::move(m_Waiting[key]);
                m_Waiting.erase(key);
                m_Ahead.erase(key);
                m_DrawingForLater.erase(key);
                if (!waiters.empty())
                    ++m_InTransit;
            }
            m_Drawn.notify_all();
            if (waiters.empty())
                continue;
            // The receivers live on the main thread, which alone may ask whether they still do.
            QCoreApplication* application = QCoreApplication::instance();
            if (!application)
                return;
            QMetaObject::invokeMethod(application, [this, waiters = std::move(waiters), image] {
                for (const Waiter& waiter : waiters) {
                    if (waiter.Receiver)
                        waiter.Done(image);
                }
                {
                    const std::scoped_lock lock(m_Mutex);
                    --m_InTransit;
                }
                // What waited for the picture, a fade-in say, goes on with the next frame.
                WakeRealTimeLoop();
            });
        }
    }

    std::optional<SpriteRequest> Next(const std::stop_token& stop) {
        std::unique_lock lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [&] { return stop.stop_requested() || !m_Queue.empty() || !m_LaterQueue.empty(); });
            if (stop.stop_requested())
                return std::nullopt;
            if (!m_Queue.empty()) {
                SpriteRequest request = m_Queue.front();
                m_Queue.pop_front();
                return request;
            }
            SpriteRequest request = m_LaterQueue.front();
            m_LaterQueue.pop_front();
            const QString key = KeyOf(request);
            // One that a frame has asked for since went into the other queue.
            if (m_ForLater.erase(key) == 0)
                continue;
            // Whatever asks for it from now on waits for this drawing.
            m_Waiting.try_emplace(key);
            m_DrawingForLater.insert(key);
            return request;
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Drawn;
    std::deque<SpriteRequest> m_Queue;
    std::deque<SpriteRequest> m_LaterQueue;
    /// Those of the later queue that no frame has asked for yet.
    std::set<QString> m_ForLater;
    std::set<QString> m_DrawingForLater;
    std::set<QString> m_Ahead;
    std::map<QString, std::vector<Waiter>> m_Waiting;
    int m_InTransit = 0;
    std::vector<std::jthread> m_Threads;
};

SpriteWorkers& Workers() {
    static SpriteWorkers workers;
    return workers;
}

} // namespace

QImage RenderSprite(const SpriteRequest& request) {
    if (!CanDraw(request))
        return {};
    const QString key = KeyOf(request);
    if (AreSpritesDrawnInBackground())
        Workers().WaitIfAhead(key);
    if (std::optional<QImage> kept = Kept().Find(key))
        return *kept;
    QImage image = DrawFinished(request);
    Kept().Keep(key, image);
    return image;
}

std::optional<QImage> FindKeptSprite(const SpriteRequest& request) {
    if (!CanDraw(request))
        return QImage();
    return Kept().Find(KeyOf(request));
}

void RenderSpriteLater(const SpriteRequest& request, QObject& receiver, std::function<void(const QImage&)> done) {
    Workers().Add(request, receiver, std::move(done));
}

void DrawSpriteAhead(const SpriteRequest& request, QObject& receiver, std::function<void(const QImage&)> done) {
    // Whether it can be drawn is found on the worker: finding it here would read its drawings in this frame.
    if (AreSpritesDrawnInBackground() && IsComplete(request) && !Kept().Find(KeyOf(request)))
        Workers().Add(request, receiver, std::move(done), true);
}

int CountSpritesDrawnAhead() {
    return AreSpritesDrawnInBackground() ? Workers().CountAhead() : 0;
}

void DrawSpriteForLater(const SpriteRequest& request) {
    if (AreSpritesDrawnInBackground() && IsComplete(request) && !Kept().Find(KeyOf(request)))
        Workers().AddForLater(request);
}

int CountSpritesDrawnForLater() {
    return AreSpritesDrawnInBackground() ? Workers().CountForLater() : 0;
}

int CountSpritesBeingDrawn() {
    return AreSpritesDrawnInBackground() ? Workers().CountWaiting() : 0;
}

void DrawSpritesInBackground(std::optional<bool> enabled) {
    g_DrawsInBackground = enabled;
}

bool AreSpritesDrawnInBackground() {
    if (g_DrawsInBackground)
        return *g_DrawsInBackground;
    return Engine::IsRunning() && !Engine::Current().Options().IsStepped;
}

qsizetype KeptSpriteBytes() {
    return Kept().Bytes();
}
