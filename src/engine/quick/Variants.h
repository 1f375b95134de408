/*
 * Converts text and values between the engine's types and Qt's.
 */
#pragma once

#include "engine/ui/Value.h"

#include <QVariant>

QString ToQString(std::string_view text);
QVariant ToVariant(const ui::Value& value);
QVariantMap ToVariantMap(const ui::Props& props);
ui::Value FromVariant(const QVariant& variant);
