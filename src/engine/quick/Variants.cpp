/*
 * Converts text and values between the engine and Qt. Towards Qt, arrays and props are converted
 * recursively into lists and maps. The way back is narrower: it knows empty values, flags, numbers
 * and points, and turns the rest into text.
 */
#include "engine/quick/Variants.h"

#include <QJSValue>
#include <QPointF>

namespace {

/// Turns each kind of value into what QML expects.
struct Converter {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool flag) const { return flag; }
    QVariant operator()(int number) const { return number; }
    QVariant operator()(double number) const { return number; }
    QVariant operator()(const std::string& text) const { return ToQString(text); }
    QVariant operator()(Vec2 point) const { return QPointF(point.X, point.Y); }
    QVariant operator()(const ui::Props& props) const { return ToVariantMap(props); }

    QVariant operator()(const ui::Value::Array& values) const {
        QVariantList list;
        for (const ui::Value& value : values)
            list.append(ToVariant(value));
        return list;
    }
};

} // namespace

QString ToQString(std::string_view text) {
    // The length is passed along because a view need not end in a null character.
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QVariant ToVariant(const ui::Value& value) {
    return std::visit(Converter(), value.Raw());
}

QVariantMap ToVariantMap(const ui::Props& props) {
    QVariantMap map;
    // The map sorts by name, so the order of the fields is lost, and of two with the same name the
    // later one stays.
    for (const ui::Field& field : props.Fields())
        map.insert(ToQString(field.Name), ToVariant(field.Content));
    return map;
}

ui::Value FromVariant(const QVariant& variant) {
    // A script value is unwrapped first, since its own type matches no case below.
    if (variant.metaType() == QMetaType::fromType<QJSValue>())
        return FromVariant(variant.value<QJSValue>().toVariant());
    switch (variant.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Bool:
        return variant.toBool();
    case QMetaType::Int:
        return variant.toInt();
    case QMetaType::Float:
    case QMetaType::Double:
        return variant.toDouble();
    case QMetaType::QPointF:
        return Vec2{static_cast<float>(variant.toPointF().x()), static_cast<float>(variant.toPointF().y())};
    default:
        // Other number types end here too: a 64-bit 7 becomes the text "7".
        return variant.toString().toStdString();
    }
}
