#pragma once

#include "engine/content/Content.h"

#include <map>

/// The classes that content may name in the "Class" field of a `Base`.
template <typename Base>
class ClassRegistry {
public:
    template <typename Class>
    static bool Add(const char* name) {
        Readers()[name] = [](const ContentNode& node) -> std::unique_ptr<Base> {
            return std::make_unique<Class>(node);
        };
        return true;
    }

    static std::unique_ptr<Base> Read(const ContentNode& node) {
        const auto name = node.Get<std::string>("Class");
        const auto reader = Readers().find(name);
        if (reader == Readers().end())
            node["Class"].Fail("\"" + name + "\" is not a known class");
        return reader->second(node);
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& reader : Readers())
            names.push_back(reader.first);
        return names;
    }

private:
    static auto& Readers() {
        static std::map<std::string, std::unique_ptr<Base> (*)(const ContentNode&)> readers;
        return readers;
    }
};

/// At namespace scope, lets content name a class that is constructed from a `ContentNode`.
#define REGISTER_SKILL(Class) static const bool kHas##Class = ClassRegistry<ScriptableSkill>::Add<Class>(#Class)
#define REGISTER_PASSIVE(Class) static const bool kHas##Class = ClassRegistry<PassiveSkill>::Add<Class>(#Class)
