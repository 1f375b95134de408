/*
 * Reads the JSON files of one directory through Qt and keeps each parsed document, so that later
 * requests for its path are served from memory. File also remembers the path it was last asked
 * for, which DescribeFault uses to name the source of a fault. The count checks build the place of
 * a bad value step by step as they descend.
 */
#include "server/frame/Content.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <fmt/format.h>

namespace server {

Content::Content(std::string directory) : m_Directory(std::move(directory)) {}

const Json& Content::File(const std::string& path) const {
    // Set before the lookup, so a fault met while using a kept file is put down to that file too.
    m_LastRead = path;
    if (const auto found = m_Files.find(path); found != m_Files.end()) {
        return found->second;
    }
    QFile file(QString::fromStdString(m_Directory + '/' + path));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(fmt::format("{}/{} cannot be read", m_Directory, path));
    }
    try {
        // References handed out stay valid as files are added, since a std::map does not move its
        // elements. A failed parse adds nothing.
        return m_Files.emplace(path, Json::parse(file.readAll().toStdString())).first->second;
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("content/{}: {}", path, error.what()));
    }
}

std::string Content::DescribeFault(const std::exception& fault) const {
    const std::string_view message = fault.what();
    if (message.starts_with("content/") || m_LastRead.empty())
        return std::string(message);
    return fmt::format("content/{}: {}", m_LastRead, message);
}

int Content::ReadCount(const Json& record, const std::string& field, std::string_view where) {
    const Json* value = record.is_object() && record.contains(field) ? &record.at(field) : nullptr;
    // An unsigned value above the 64-bit signed range turns negative when read as std::int64_t, so
    // it is refused as well.
    if (!value || !value->is_number_integer() || value->get<std::int64_t>() < 0 ||
        value->get<std::int64_t>() > std::numeric_limits<int>::max()) {
        throw std::runtime_error(fmt::format("content/{}{}{}: must be a whole number, 0 or more", where,
                                             where.ends_with(' ') ? "" : ".", field));
    }
    return value->get<int>();
}

namespace {

// A missing field is no fault; ReadCount is called here only for its throw.
void RequireCountsBelow(const Json& value, const std::string& field, const std::string& where) {
    if (value.is_object() && value.contains(field))
        Content::ReadCount(value, field, where);
    if (value.is_structured()) {
        size_t index = 0;
        for (const auto& [key, child] : value.items()) {
            // In f.json, {"a":[{"n":-1}]} is reported at "f.json: a[0].n": no dot follows the
            // space after the file's name.
            const std::string step = value.is_array()       ? fmt::format("[{}]", index++)
                                     : where.ends_with(' ') ? key
                                                            : "." + key;
            RequireCountsBelow(child, field, where + step);
        }
    }
}

} // namespace

void Content::RequireCounts(const std::string& path, const std::string& field) const {
    RequireCountsBelow(File(path), field, path + ": ");
}

std::vector<std::string> Content::List(const std::string& folder) const {
    const QDir root(QString::fromStdString(m_Directory));
    QDirIterator files(root.filePath(QString::fromStdString(folder)), {"*.json"}, QDir::Files,
                       QDirIterator::Subdirectories);
    std::vector<std::string> paths;
    while (files.hasNext()) {
        // Relative to the content directory, so each path can be passed to File.
        paths.push_back(root.relativeFilePath(files.next()).toStdString());
    }
    // The iterator promises no order, so sorting keeps the result the same on every machine.
    std::ranges::sort(paths);
    return paths;
}

} // namespace server
