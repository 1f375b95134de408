#pragma once

#include <memory>

class ContentNode;
class Status;

/// Makes the kind of status that the node's "Class" names.
std::unique_ptr<const Status> ReadStatus(const ContentNode& node);
