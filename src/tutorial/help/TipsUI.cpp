/*
 * Gathers the numbered tips and shows one at random, or leaves the view unshown when there are
 * none.
 */
#include "tutorial/help/TipsUI.h"

#include "engine/core/Random.h"
#include "engine/text/StringTable.h"

void TipsUI::ShowRandomTip() {
    std::vector<std::string> tips;
    // Stops at the first missing number: with tip_1, tip_2 and tip_4, the last is never shown.
    while (const std::optional<std::string> tip = StringTable::Find("tip_" + std::to_string(tips.size() + 1)))
        tips.push_back(*tip);
    if (tips.empty())
        return;
    m_View.Set("text", Looks().Pick(tips));
    m_View.Show();
}
