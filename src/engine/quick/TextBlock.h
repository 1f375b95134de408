#pragma once

#include "engine/text/Markup.h"

#include <QImage>
#include <QTextLayout>

/// Runs of mark-up, broken into lines.
class TextBlock {
public:
    /// `shrink` scales every size. Lines break at `wrapWidth` when it is above 0.
    TextBlock(const std::vector<Markup::Run>& runs, const QFont& font, qreal shrink, qreal wrapWidth);

    QSizeF Size() const { return m_Size; }
    /// Draws the first `characters` (all of them when negative), each line aligned within `Size`.
    void Draw(QPainter& painter, const QColor& color, Qt::Alignment alignment, int characters);

private:
    /// A picture that stands where the text has a widened blank.
    struct InlinePicture {
        int Position;
        QString Sprite;
        QColor Tint;
        qreal Size;
    };

    /// A stretch of the text whose line break sets how far the next line stands.
    struct LineHeight {
        int Start;
        int End;
        qreal Pixels;
    };

    qreal LineAdvanceAfter(const QTextLine& line) const;
    void Append(const Markup::Run& run, QFont font, qreal shrink, QString& text,
                QList<QTextLayout::FormatRange>& formats);
    void BreakLines(qreal wrapWidth);
    void DrawLine(QPainter& painter, const QTextLine& line, qreal left, int characters) const;

    QTextLayout m_Layout;
    std::vector<InlinePicture> m_Pictures;
    std::vector<LineHeight> m_LineHeights;
    QSizeF m_Size{0, 0};
};
