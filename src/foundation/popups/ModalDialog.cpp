#include "foundation/popups/ModalDialog.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "foundation/popups/ProcessPanelUI.h"

ModalDialog::ModalDialog(std::string file) : m_View(std::move(file), ui::Layer::Popup) {
    m_Close.OnClicked.Subscribe(this, [this] { Close(); });
    Input::Current().OnBack.Subscribe(this, &ModalDialog::OnBack);
}

void ModalDialog::ShowDialog() {
    m_ShownInFrame = Time::Frame();
    m_View.Show();
}

void ModalDialog::OnBack() {
    const auto coversThis = [this](const Ref<ModalDialog>& other) {
        return other->IsShown() && other->m_ShownInFrame > m_ShownInFrame;
    };
    if (!IsShown() || !CanClose() || !ClosesOnBack() || Find<ProcessPanelUI>()->IsActive() ||
        IBackKeyBlocker::IsAnyBlockingDialogs() || std::ranges::any_of(FindAll<ModalDialog>(), coversThis))
        return;
    // It has to go on blocking the key until everybody has heard of this press.
    After(0, [this] { Close(); });
}
