#pragma once

#include "engine/content/Content.h"

#include <functional>
#include <memory>

/// A name that content may give as `Kind`, and what makes an object of it.
template <typename Base>
struct NamedKind {
    std::string_view Name;
    std::function<std::unique_ptr<Base>(const ContentNode&)> Make;
};

template <typename Kind>
std::unique_ptr<Kind> MakeKind(const ContentNode& node) {
    return std::make_unique<Kind>(node);
}

/// Makes the kind that the node names, from that node.
template <typename Base>
std::unique_ptr<Base> ReadKind(const ContentNode& node, std::initializer_list<NamedKind<Base>> kinds) {
    const auto name = node.Get<std::string>("Kind");
    for (const NamedKind<Base>& kind : kinds) {
        if (kind.Name == name)
            return kind.Make(node);
    }
    node["Kind"].Fail("\"" + name + "\" is not a known kind");
}
