#include "liveops/launch/TitleNewsUI.h"

#include "contract/BackendFunctions.h"
#include "contract/TitleNews.h"
#include "foundation/audio/GameAudio.h"
#include "session/gateway/BackendAPI.h"

#include <nlohmann/json.hpp>

void TitleNewsUI::OnCreate() {
    m_Button.On("tapped", this, &TitleNewsUI::OpenNewsClick);
    m_Button.Show();
}

void TitleNewsUI::OpenNewsClick() {
    if (!m_HasNews)
        GetNews();
    GameAudio::PlaySound("dialog");
    ShowDialog();
}

void TitleNewsUI::GetNews() {
    m_View.Set("headline", "Fetching news...");
    Find<BackendAPI>()->Read<TitleNewsResult>(BackendOperations::GetTitleNews, nlohmann::json::object(),
                                              {this, &TitleNewsUI::SetNews},
                                              {this, [this] { m_View.Set("headline", "Failed to fetch news :("); }});
}

void TitleNewsUI::SetNews(const TitleNewsResult& result) {
    m_HasNews = !result.News.empty();
    if (m_HasNews)
        m_View.Set({{"headline", result.News.front().Title}, {"story", result.News.front().Body}});
    else
        m_View.Set("headline", "No news found!");
}
