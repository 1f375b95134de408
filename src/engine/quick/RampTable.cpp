/*
 * Reads the ramps from their asset on every call; text that is not a JSON object gives an empty
 * map.
 */
#include "engine/quick/RampTable.h"

#include "engine/platform/Files.h"

#include <QJsonDocument>
#include <QJsonObject>

QVariantMap RampTable::All() const {
    const std::string text = Files::Read(Files::AssetRoot() / "art/ramps.json").value_or("");
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object().toVariantMap();
}
