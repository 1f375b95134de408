#pragma once

#include <nlohmann/json_fwd.hpp>

/// Declares, in a header, that a record converts to and from JSON, without pulling in the JSON library.
#define DECLARE_JSON_RECORD(Type)                                                                                      \
    void to_json(nlohmann::json& json, const Type& record);                                                            \
    void from_json(const nlohmann::json& json, Type& record)

/// The same for a record that also travels as arguments of a call, whose members go out in the order of its fields.
#define DECLARE_ORDERED_JSON_RECORD(Type)                                                                              \
    void to_json(nlohmann::ordered_json& json, const Type& record);                                                    \
    DECLARE_JSON_RECORD(Type)

/// Defines the conversions in a .cpp that includes <nlohmann/json.hpp>. Fields map by name; absent ones keep their
/// defaults.
#define DEFINE_JSON_RECORD(Type, ...)                                                                                  \
    DEFINE_JSON_WRITER(nlohmann::json, Type, __VA_ARGS__)                                                              \
    void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {                                     \
        const Type nlohmann_json_default_obj{};                                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))                        \
    }                                                                                                                  \
    static_assert(true)
#define DEFINE_ORDERED_JSON_RECORD(Type, ...)                                                                          \
    DEFINE_JSON_WRITER(nlohmann::ordered_json, Type, __VA_ARGS__)                                                      \
    DEFINE_JSON_RECORD(Type, __VA_ARGS__)
#define DEFINE_JSON_WRITER(WrittenJson, Type, ...)                                                                     \
    void to_json(WrittenJson& nlohmann_json_j, const Type& nlohmann_json_t) {                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                       \
    }
