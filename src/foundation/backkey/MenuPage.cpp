/*
 * Routes the back button and the back key through the virtual OnBack, so an override changes both
 * at once.
 */
#include "foundation/backkey/MenuPage.h"

MenuPage::MenuPage(std::string file) : m_View(std::move(file), ui::Layer::Screen) {
    m_Back.OnClicked.Subscribe(this, &MenuPage::OnBack);
}

std::function<void()> MenuPage::GetBackPressAction() {
    return [this] { OnBack(); };
}

void MenuPage::SetShown(bool shown) {
    m_View.SetVisible(shown);
    OnOpened.Raise(shown, *this);
}
