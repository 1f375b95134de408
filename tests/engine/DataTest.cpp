/*
 * Tests saved preferences, content files, sprite names, markup and number text. The preference
 * tests go through the real file in the data folder, and Restart makes what is read after it come
 * from the disk rather than from memory. The others call parsers and formatters directly and pin
 * both results and faults. For sprites, FindProblem must agree word for word with what ToSvgLayers
 * throws, so a change to the checks of one needs the same change in the other.
 */
#include "contract/Rarity.h"
#include "engine/content/Content.h"
#include "engine/content/Sprite.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/text/Markup.h"
#include "engine/text/Text.h"
#include "support/GameTest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using testing::HasSubstr;

namespace {

using PrefsTest = GameTest;

TEST_F(PrefsTest, SurviveARestart) {
    Prefs::SetInt("count", 3);
    Prefs::SetString("gone", "x");
    Prefs::Delete("gone");
    Restart();
    EXPECT_EQ(Prefs::GetInt("count"), 3);
    // The key holds a whole number, so asking for it as a string gives the caller's default, not
    // the text 3.
    EXPECT_EQ(Prefs::GetString("count", "other type"), "other type");
    EXPECT_FALSE(Prefs::Has("gone"));
}

TEST_F(PrefsTest, AFrameGoesOnWhileTheDiskIsSlow) {
    // A pipe in place of the file's draft holds the write until the pipe is read, as a busy disk would.
    const std::filesystem::path draft = DataFolder() / "preferences.json.new";
    ASSERT_EQ(::mkfifo(draft.c_str(), 0600), 0);
    Prefs::SetInt("count", 3);
    // Opening a pipe for writing blocks until someone opens it for reading, so the write begun
    // during this wait hangs with the value 3. The second wait then shows that frames still pass
    // while a newer value stands unsaved.
    WaitSeconds(1);
    Prefs::SetInt("count", 4);
    WaitSeconds(1);

    const int pipe = ::open(draft.c_str(), O_RDONLY);
    ASSERT_GE(pipe, 0);
    std::string written(256, '\0');
    // A failed read gives -1, which is raised to 0 first; cast straight to size_t it would ask for
    // an enormous string.
    written.resize(static_cast<size_t>(std::max<ssize_t>(::read(pipe, written.data(), written.size()), 0)));
    ::close(pipe);
    // The change made meanwhile follows the held write rather than overtaking it.
    EXPECT_THAT(written, HasSubstr("\"count\": 3"));
    Prefs::Save();
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(HasSubstr("preferences.json")));
    Restart();
    EXPECT_EQ(Prefs::GetInt("count"), 4);
}

TEST_F(PrefsTest, ADamagedFileIsSetAside) {
    // The closing brace is missing, so the text cannot be parsed; it must survive unchanged under
    // the new name while the game starts without it.
    Files::WriteAtomically(DataFolder() / "preferences.json", "{\"count\": 3");
    Restart();
    EXPECT_FALSE(Prefs::Has("count"));
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged"), "{\"count\": 3");
}

TEST(ContentTest, FaultsNameTheFileAndTheField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Items": [{"Rarity": "Epik"}]})", "items.json: Items[0].Rarity: \"Epik\" is not a known name"},
        {R"({"Items": [{}]})", "items.json: Items[0]: the field \"Rarity\" is missing"},
        {R"({"Items": [{"Rarity": "Epic", "Count": 1.5}]})", "Items[0].Count: must be a whole number"},
        {R"({"Items": [{"Rarity": "Epic", "Cuont": 1}]})", "Items[0].Cuont: is not a known field"},
        {R"({"Items": [{"Rarity": "Epic", "Icon": "enemies/nobody"}]})", "Items[0].Icon: there is no picture"},
        {R"({"Items": [)", "items.json: "},
    };
    for (const auto& fault : cases) {
        const auto load = [&] {
            const ContentNode file = ContentNode::Parse(fault.first, "items.json");
            for (const ContentNode& item : file.Items("Items")) {
                item.Get<Rarity>("Rarity");
                item.Get("Count", 0);
                if (item.Has("Icon"))
                    item["Icon"].Sprite();
            }
            // This has to come last: a field counts as known only once something has asked for it,
            // so Cuont is reported because none of the reads above named it.
            file.RejectUnreadFields();
        };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(HasSubstr(fault.second)));
    }
}

TEST(SpriteTest, DyesSwapAtOnceAndNamesStayInTheirFolder) {
    const std::string plain = Sprite::ToSvgLayers("enemies/goblin").at(0);
    const std::string swapped = Sprite::ToSvgLayers("enemies/goblin:red=moss,moss=red").at(0);
    // Each colour must turn up exactly where the other stood. Dyed one after the other, red would
    // become moss and then turn back into red, leaving a single colour.
    EXPECT_EQ(swapped.find("#dd3f45"), plain.find("#a3b93c"));
    EXPECT_EQ(swapped.find("#a3b93c"), plain.find("#dd3f45"));
    EXPECT_THAT(Sprite::ToSvgLayers("ui/star+enemies/goblin@portrait"),
                testing::Each(HasSubstr("viewBox=\"62 52 144 144\"")));
    EXPECT_NE(Sprite::FindProblem("../art/enemies/goblin"), "");
    EXPECT_NE(Sprite::FindProblem("enemies/goblin:red=plaid"), "");
    // A bare ramp is a colour tag: it must name a ramp, and it leaves the drawing as it is.
    EXPECT_EQ(Sprite::ToSvgLayers("enemies/goblin:red").at(0), plain);
    EXPECT_NE(Sprite::FindProblem("enemies/goblin:plaid"), "");
}

TEST(SpriteTest, ALayerIsSizedAndTurnedAboutTheMiddleOfItsDrawing) {
    // The wand's icon square is 7 87 114 114, so its middle is at 64 144.
    const std::vector<std::string> layers = Sprite::ToSvgLayers("hero/base-body+hero/main-wand~1.5,20");
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_THAT(layers[0], testing::Not(HasSubstr("scale(")));
    // SVG applies a transform list from right to left: the middle 64 144 is moved to the origin,
    // the drawing is scaled by 1.5 and moved back, and then turned by 20 degrees about that same
    // point, which therefore stays put.
    EXPECT_THAT(layers[1],
                HasSubstr("<g transform=\"rotate(20 64 144) translate(64 144) scale(1.5) translate(-64 -144)\">"));
    EXPECT_THAT(layers[1], HasSubstr("</g></svg>"));
    EXPECT_THAT(Sprite::ToSvgLayers("hero/main-wand~2").at(0),
                HasSubstr("rotate(0 64 144) translate(64 144) scale(2)"));
    // In turn: a size that is no number, a size of zero, a wrong separator, and a turn that is no
    // number.
    for (const char* broken : {"hero/main-wand~big", "hero/main-wand~0", "hero/main-wand~1;5", "hero/main-wand~1,x"})
        EXPECT_NE(Sprite::FindProblem(broken), "") << broken;
}

TEST(SpriteTest, AProblemIsFoundAsDrawingWouldFindIt) {
    // Found without drawing, a problem must be the one that drawing throws, or none when drawing throws nothing.
    const auto drawingProblem = [](const std::string& name) -> std::string {
        try {
            Sprite::ToSvgLayers(name);
            return "";
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
    };
    // Names with two faults, such as no-such-thing~big, pin the order of the checks: both ways
    // must come upon the same fault first to give the same message.
    for (const std::string name : {"",
                                   "enemies/goblin",
                                   "enemies/goblin:red=moss,moss=red",
                                   "enemies/goblin:red",
                                   "enemies/no-such-thing",
                                   "../art/enemies/goblin",
                                   "enemies/goblin:red=plaid",
                                   "enemies/goblin:plaid=red",
                                   "enemies/goblin:red=",
                                   "enemies/goblin:,red=moss,",
                                   "glyph/3d-glasses",
                                   "glyph/3d-glasses:flame",
                                   "glyph/3d-glasses:plaid",
                                   "glyph/no-such-glyph:flame",
                                   "glyph/no-such-glyph:plaid",
                                   "hero/main-wand~1.5,20",
                                   "hero/main-wand~0",
                                   "hero/main-wand~1,x",
                                   "~big",
                                   "no-such-thing~big",
                                   "enemies/goblin:plaid~big",
                                   "ui/star+enemies/goblin@portrait",
                                   "ui/star+no-such-thing+enemies/goblin:plaid@portrait",
                                   "ui/star@no-such-mark",
                                   "hero",
                                   "enemies/goblin.svg",
                                   "no-such-thing:plaid"}) {
        EXPECT_EQ(Sprite::FindProblem(name), drawingProblem(name)) << name;
    }
}

TEST(MarkupTest, ClosingTagsMayComeInAnyOrder) {
    // The colour closes while the underline is still open, so a has both and b only the underline.
    // The closing size tag comes before any size is opened and has no effect, and the sprite makes
    // a fourth run of its own.
    const auto runs =
        Markup::Parse("<color=#FF0000><u>a</color>b</u></size><size=50%>c<sprite=\"icon_Stats\" index=3>");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].Look, (Markup::Style{.Color = "#ff0000", .Underline = true}));
    EXPECT_EQ(runs[1].Look, (Markup::Style{.Underline = true}));
    EXPECT_EQ(runs[2].Look, (Markup::Style{.Scale = 0.5f}));
    EXPECT_EQ(runs[3].Index, 3);
}

TEST(MarkupTest, EscapedTextShowsAsWritten) {
    for (const std::string name :
         {"<color=red>Bob", "a < b > c", "<lt>", "<<u>>", "<sprite=\"icon_Star\" index=0>", "<"})
        EXPECT_EQ(Markup::Plain("<u>" + Markup::Escape(name) + "</u>"), name);
}

TEST(TextTest, NumbersHideFloatNoise) {
    EXPECT_EQ(Text::Number(0.15f * 100), "15");
    // The float nearest to 1.005 is about 1.004999995, which taken exactly would round to 1.00;
    // the result must follow the number as it is written.
    EXPECT_EQ(Text::Decimal(1.005f, 2), "1.01");
    EXPECT_EQ(Text::BareDecimal(-0.5f, 2), "-.5");
    // It rounds to zero, and without its leading zero nothing is left to show.
    EXPECT_EQ(Text::BareDecimal(0.004f, 2), "");
    EXPECT_EQ(Text::Grouped(-123456), "-123,456");
    EXPECT_EQ(Text::ParseInt("99999999999"), std::nullopt);
}

} // namespace
