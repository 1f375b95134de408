#include "engine/quick/SpriteCache.h"

#include "engine/content/Sprite.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>
#include <span>

namespace {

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

QCache<QString, QImage>& Kept() {
    static QCache<QString, QImage> cache(kKeptSpriteBytes);
    return cache;
}

} // namespace

QImage RenderSprite(const SpriteRequest& request) {
    if (request.Sprite.isEmpty() || request.Size.isEmpty() ||
        !Sprite::FindProblem(request.Sprite.toStdString()).empty())
        return {};

    QCache<QString, QImage>& cache = Kept();
    const QString key =
        request.Sprite + QString::asprintf(" %dx%d %d %x %d%d", request.Size.width(), request.Size.height(),
                                           request.Fit, request.Tint.rgb(), request.IsGrey, request.IsMirrored);
    if (const QImage* cached = cache.object(key))
        return *cached;

    QImage image = Draw(request);
    if (request.IsGrey || request.Tint != Qt::white)
        Recolor(image, request.Tint.rgb(), request.IsGrey);
    if (request.IsMirrored)
        image.mirror(true, false);
    // The renderer skips whatever lies behind an image that has no alpha channel.
    if (std::ranges::all_of(PixelsOf(image), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    cache.insert(key, std::make_unique<QImage>(image).release(), image.sizeInBytes());
    return image;
}

qsizetype KeptSpriteBytes() {
    return Kept().totalCost();
}
