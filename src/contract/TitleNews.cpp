/*
 * Defines the JSON conversions of the news records.
 */
#include "contract/TitleNews.h"

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(TitleNewsItem, NewsId, Title, Body);
DEFINE_JSON_RECORD(TitleNewsResult, News);
