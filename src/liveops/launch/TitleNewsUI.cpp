/*
 * Fetches the backend's news and shows the first entry. A request goes out at creation and again
 * on opening while no story is held, so an answer that arrives behind a closed panel costs only
 * another request.
 */
#include "liveops/launch/TitleNewsUI.h"

#include "contract/BackendFunctions.h"
#include "contract/TitleNews.h"
#include "foundation/audio/GameAudio.h"
#include "session/gateway/BackendAPI.h"

#include <nlohmann/json.hpp>

void TitleNewsUI::OnCreate() {
    m_Button.On("tapped", this, &TitleNewsUI::OpenNewsClick);
    m_Button.Show();
    GetNews();
    // Clears the fetching line that GetNews has just put up.
    SetTexts("", "");
}

void TitleNewsUI::OpenNewsClick() {
    GameAudio::PlaySound("dialog");
    ShowDialog();
    // An answer that came while the panel was shut was not kept.
    if (m_Story.empty())
        GetNews();
}

void TitleNewsUI::GetNews() {
    SetTexts("Fetching news...", "");
    const auto onFailed = [this] {
        // GetNews emptied m_Story, so a body appears under this headline only if another request
        // filled it meanwhile.
        if (IsShown())
            SetTexts("Failed to fetch news :(", m_Story);
    };
    Find<BackendAPI>()->Read<TitleNewsResult>(BackendOperations::GetTitleNews, nlohmann::json::object(),
                                              {this, &TitleNewsUI::SetNews}, {this, onFailed});
}

void TitleNewsUI::SetNews(const TitleNewsResult& result) {
    if (result.News.empty())
        SetTexts("No news found!", m_Story);
    else if (IsShown())
        SetTexts(result.News.front().Title, result.News.front().Body);
}

void TitleNewsUI::SetTexts(const std::string& headline, const std::string& story) {
    m_Story = story;
    m_View.Set({{"headline", headline}, {"story", story}});
}
