/*
 * Reads the two legal pages from content and chooses, at each click, between a web address and the
 * page in this dialog. The settings buttons call the same two click methods that other components
 * can call, and both end in Open.
 */
#include "session/terms/LegalPagesUI.h"

#include "engine/content/Content.h"
#include "session/services/ServiceSettings.h"

namespace {

ui::Props ReadPage(const ContentNode& page) {
    std::vector<ui::Props> sections;
    // Each field's key is the heading and its value the text, so a key renamed in the content
    // changes what players read.
    for (const auto& [heading, text] : page["Sections"].Fields())
        sections.push_back({{"heading", heading}, {"text", text.As<std::string>()}});
    return {{"title", page.Get<std::string>("Title")}, {"sections", sections}};
}

/// content/session/legal.json, as the properties of LegalPage.qml.
struct LegalPages {
    LegalPages() {
        const ContentNode file = Content::Load("session/legal.json");
        Terms = ReadPage(file["Terms"]);
        Privacy = ReadPage(file["Privacy"]);
        // Has to follow both reads, because a field that nobody has read by now is rejected.
        file.RejectUnreadFields();
    }

    ui::Props Terms;
    ui::Props Privacy;
};

} // namespace

void LegalPagesUI::OnCreate() {
    m_Terms.OnClicked.Subscribe(this, &LegalPagesUI::OpenTermsClick);
    m_Privacy.OnClicked.Subscribe(this, &LegalPagesUI::OpenPrivacyPolicyClick);
    m_SettingsButtons.Show();
}

void LegalPagesUI::OpenTermsClick() {
    Open(ServiceSettings::Get().TermsUrl, Content::Catalog<LegalPages>().Terms);
}

void LegalPagesUI::OpenPrivacyPolicyClick() {
    Open(ServiceSettings::Get().PolicyUrl, Content::Catalog<LegalPages>().Privacy);
}

void LegalPagesUI::Open(const std::string& url, const ui::Props& page) {
    if (url.empty()) {
        m_View.Set(page);
        ShowDialog();
    } else {
        OpenLink(url);
    }
}
