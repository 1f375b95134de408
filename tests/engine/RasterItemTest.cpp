#include "engine/quick/RasterItem.h"
#include "support/GameTest.h"

#include <QPainter>
#include <QQuickWindow>
#include <private/qquickwindow_p.h>

namespace {

using RasterItemTest = ScreenTest;

/// Shows a fixed image at a fixed origin.
class FixedPicture : public RasterItem {
public:
    FixedPicture(QImage image, QPointF origin) : m_Image(std::move(image)), m_Origin(origin) {}

private:
    Picture Rasterise(qreal) override { return {m_Image, m_Origin}; }

    QImage m_Image;
    QPointF m_Origin;
};

/// A square of one colour, whose picture may be drawn elsewhere and so not be ready when asked for.
class Swatch : public RasterItem {
public:
    void SetColor(QColor color) {
        m_Color = color;
        Redraw();
    }
    bool IsDrawnElsewhere = false;

private:
    Picture Rasterise(qreal) override {
        if (IsDrawnElsewhere)
            return {.IsPending = true};
        QImage image(size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(m_Color);
        return {image, {}};
    }

    QColor m_Color = Qt::red;
};

QImage ClearImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

/// Where the window shows red, as a rectangle in its pixels.
QRect RedArea(const QImage& shown) {
    QRect area;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (QColor(shown.pixel(x, y)).red() > 128 && QColor(shown.pixel(x, y)).green() < 64)
                area |= QRect(x, y, 1, 1);
    return area;
}

// A picture is drawn from only the part of it that shows, and that part must land where it stood in the whole image.
TEST_F(RasterItemTest, ShowsEachPixelOfAPictureWhereItStands) {
    struct Case {
        const char* Name;
        QRect Painted;
        QImage::Format Format;
    };
    const Case cases[] = {
        {"a spot within clear margins", {20, 8, 4, 6}, QImage::Format_ARGB32_Premultiplied},
        {"a spot touching the corner", {0, 0, 5, 3}, QImage::Format_ARGB32_Premultiplied},
        {"a spot in an image without alpha", {12, 30, 7, 2}, QImage::Format_RGB32},
        {"all of the image", {0, 0, 40, 40}, QImage::Format_ARGB32_Premultiplied},
    };
    for (const Case& test : cases) {
        // A picture drawn ahead has the part that shows noted in it.
        for (const bool isNoted : {false, true}) {
            QImage image = ClearImage({40, 40}).convertToFormat(test.Format);
            if (test.Format == QImage::Format_RGB32)
                image.fill(Qt::black);
            QPainter(&image).fillRect(test.Painted, Qt::red);
            if (isNoted)
                RasterItem::NoteShownPart(image);

            QQuickWindow window;
            window.resize(80, 80);
            window.setColor(Qt::black);
            FixedPicture item(image, {5, 7});
            item.setSize({40, 40});
            item.setParentItem(window.contentItem());
            EXPECT_EQ(RedArea(window.grabWindow()), test.Painted.translated(5, 7))
                << test.Name << (isNoted ? ", noted ahead" : "");
        }
    }
}

TEST_F(RasterItemTest, AClearPictureShowsNothing) {
    QQuickWindow window;
    window.resize(40, 40);
    window.setColor(Qt::red);
    FixedPicture item(ClearImage({30, 30}), {});
    item.setSize({30, 30});
    item.setParentItem(window.contentItem());
    EXPECT_EQ(RedArea(window.grabWindow()), QRect(0, 0, 40, 40));
}

// A hidden item that changes asks for no drawing, which would draw the screen again for a change that does not show,
// and once it is shown it never shows what it was before the change, even while its new picture is being drawn.
TEST_F(RasterItemTest, AnItemChangedWhileHiddenIsDrawnAsItIsOnceShown) {
    for (const bool isDrawnElsewhere : {false, true}) {
        QQuickWindow window;
        window.resize(40, 40);
        window.setColor(Qt::black);
        Swatch item;
        item.setSize({30, 30});
        item.setParentItem(window.contentItem());
        ASSERT_EQ(QColor(window.grabWindow().pixel(10, 10)), Qt::red);
        item.setVisible(false);
        window.grabWindow();

        item.SetColor(Qt::green);
        EXPECT_EQ(QQuickWindowPrivate::get(&window)->dirtyItemList, nullptr);
        item.IsDrawnElsewhere = isDrawnElsewhere;
        item.setVisible(true);
        EXPECT_EQ(QColor(window.grabWindow().pixel(10, 10)), isDrawnElsewhere ? Qt::black : Qt::green)
            << (isDrawnElsewhere ? "while the picture is drawn elsewhere" : "drawn at once");
    }
}

} // namespace
