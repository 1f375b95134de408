#include "server/frame/Backend.h"

#include <QTemporaryDir>
#include <fstream>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// A copy of the content in which one file has one text replaced by another.
std::string Damage(const QTemporaryDir& folder, const std::string& file, const std::string& text,
                   const std::string& replacement) {
    const std::filesystem::path root = folder.path().toStdString();
    std::filesystem::copy(server::GetDefaultContentDirectory(), root, std::filesystem::copy_options::recursive);
    std::ifstream in(root / file);
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = contents.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    std::ofstream(root / file) << contents.replace(at, text.size(), replacement);
    return root;
}

TEST(ContentFaultsTest, StopTheStartNamingTheFileAndTheField) {
    struct Case {
        std::string File, Text, Replacement, Expected;
    };
    const Case cases[] = {
        {"backend/currencies.json", R"("SC": {"Initial": 0})", R"("SC": {"Initial": -500})",
         "content/backend/currencies.json: SC.Initial: must be a whole number, 0 or more"},
        {"backend/currencies.json", R"("SC": {"Initial": 0})", R"("SC": {"Initial": "lots"})",
         "content/backend/currencies.json: SC.Initial: must be a whole number"},
        {"backend/currencies.json", R"("SC": {"Initial": 0},)", R"("SC": {"Initial": 0})",
         "content/backend/currencies.json: [json.exception.parse_error"},
        {"rewards/obtainables/chests-and-eggs.json", R"("Chest": 1, "Amount": 3})", R"("Chest": 1, "Amount": -3})",
         "content/rewards/obtainables/chests-and-eggs.json: Id 205.Amount: must be a whole number, 0 or more"},
        {"modes/raids.json", R"("Raids")", R"("Rades")", "content/modes/raids.json: [json.exception.out_of_range"},
    };
    for (const Case& fault : cases) {
        const QTemporaryDir folder;
        const std::string content = Damage(folder, fault.File, fault.Text, fault.Replacement);
        EXPECT_THAT([&] { server::Backend({.ContentDirectory = content}); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault.Expected)))
            << fault.Replacement;
    }
}

} // namespace
