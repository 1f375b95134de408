#pragma once

#include "engine/quick/RasterItem.h"
#include "engine/quick/TextBlock.h"

#include <optional>
#include <tuple>

/// Outlined text with mark-up, drawn as one image; it shrinks to fit a size that it is given. QML uses it as `Label`.
class TextItem : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_Text NOTIFY textChanged)
    Q_PROPERTY(bool rich MEMBER m_IsRich NOTIFY shapeChanged)
    Q_PROPERTY(bool wrap MEMBER m_Wraps NOTIFY wrapChanged)
    Q_PROPERTY(QString family MEMBER m_Family NOTIFY shapeChanged)
    Q_PROPERTY(int weight MEMBER m_Weight NOTIFY shapeChanged)
    Q_PROPERTY(int size MEMBER m_Size NOTIFY sizeChanged)
    Q_PROPERTY(QColor color MEMBER m_Color NOTIFY colorChanged)
    Q_PROPERTY(QColor shade MEMBER m_Shade NOTIFY lookChanged)
    Q_PROPERTY(qreal outline MEMBER m_Outline NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER m_OutlineColor NOTIFY lookChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER m_HorizontalAlignment NOTIFY lookChanged)
    Q_PROPERTY(int verticalAlignment MEMBER m_VerticalAlignment NOTIFY lookChanged)
    Q_PROPERTY(int visibleCharacters MEMBER m_VisibleCharacters NOTIFY lookChanged)

public:
    TextItem();

    /// What a reader sees.
    std::string PlainText() const;
    /// Where the words are drawn, in the item's own coordinates: often less than its whole size.
    QRectF InkRect() const;

signals:
    void textChanged();
    void sizeChanged();
    void colorChanged();
    void wrapChanged();
    void shapeChanged();
    void lookChanged();

private:
    /// Everything that its picture is drawn from.
    using Inputs =
        std::tuple<QString, bool, bool, QString, int, int, QColor, QColor, qreal, QColor, int, int, int, QSizeF, qreal>;

    Picture Rasterise(qreal pixelsPerUnit) override;
    void DrawAhead(Ahead ahead) override;
    bool IsDrawnAhead() const override;
    Inputs InputsAt(qreal pixelsPerUnit) const;
    Picture Draw(qreal pixelsPerUnit) const;
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    void Reshape();
    void UpdateImplicitHeight();
    std::unique_ptr<TextBlock> Shape(qreal shrink, bool wrapped) const;
    std::unique_ptr<TextBlock> ShapeToFit() const;
    QPointF OriginOf(QSizeF block) const;

    QString m_Text;
    bool m_IsRich = false;
    bool m_Wraps = false;
    QString m_Family;
    int m_Weight = QFont::Normal;
    int m_Size = 20;
    QColor m_Color = Qt::white;
    QColor m_Shade;
    qreal m_Outline = 0;
    QColor m_OutlineColor = Qt::black;
    int m_HorizontalAlignment = Qt::AlignLeft;
    int m_VerticalAlignment = Qt::AlignTop;
    int m_VisibleCharacters = -1;
    std::optional<std::pair<Inputs, Picture>> m_Ahead;
};
