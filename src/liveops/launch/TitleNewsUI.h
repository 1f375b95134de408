#pragma once

#include "foundation/popups/ModalDialog.h"
#include "modes/menu/MenuDocks.h"

struct TitleNewsResult;

/// The newest piece of the backend's news, and its button in the main menu.
class TitleNewsUI : public ModalDialog {
public:
    TitleNewsUI() : ModalDialog("liveops/launch/TitleNewsUI.qml") {}

private:
    void OnCreate() override;
    void OpenNewsClick();
    void GetNews();
    void SetNews(const TitleNewsResult& result);
    void SetTexts(const std::string& headline, const std::string& story);

    std::string m_Story;
    ui::View m_Button{"liveops/launch/NewsButton.qml", MenuDocks::News, ui::Making::WithScene};
};
