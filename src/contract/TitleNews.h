#pragma once

#include "contract/JsonRecord.h"

#include <string>
#include <vector>

/// One piece of news for every player.
struct TitleNewsItem {
    std::string NewsId;
    std::string Title;
    std::string Body;
};
DECLARE_JSON_RECORD(TitleNewsItem);

/// The news, newest first.
struct TitleNewsResult {
    std::vector<TitleNewsItem> News;
};
DECLARE_JSON_RECORD(TitleNewsResult);
