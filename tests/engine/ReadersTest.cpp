#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Xml.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ReadersTest = QuillonAdventures::EngineTest;

std::string Nested(int depth, std::string_view name = "object") {
    std::string text;
    for (int level = 0; level < depth; ++level) text += fmt::format("<{}>\n", name);
    for (int level = 0; level < depth; ++level) text += fmt::format("</{}>", name);
    return text;
}

// A document nested beyond the bound is refused as it is parsed, before any walk that recurses could overflow the
// stack or any message that shows an element's ancestors could grow with them.
TEST_F(ReadersTest, ElementsNestedTooDeepAreRefusedWithOneMessageGivingTheLine) {
    EXPECT_NO_THROW(XmlDocument::Parse(Nested(XmlDocument::DeepestNesting), "Data/Blueprints"));
    for (const int depth : {XmlDocument::DeepestNesting + 1, 100'000}) {
        EXPECT_THAT([&] { XmlDocument::Parse(Nested(depth), "Data/Blueprints"); },
                    testing::ThrowsMessage<Error>(testing::StrEq(fmt::format(
                        "Data/Blueprints, line {}: elements nest deeper than 32", XmlDocument::DeepestNesting + 1))));
    }
}

// Plain text is read as XML reads it, whatever wrote it.
TEST_F(ReadersTest, LinesEndAtALineFeedACarriageReturnOrBothAndAByteOrderMarkIsPassedOver) {
    const struct {
        std::string_view Text;
        std::vector<std::string_view> Lines;
    } cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\xEF\xBB\xBF"
         "a\n",
         {"a"}},
    };
    for (const auto& [text, lines] : cases) {
        std::string_view unread = WithoutByteOrderMark(text);
        std::vector<std::string_view> taken;
        while (!unread.empty()) taken.push_back(TakeLine(unread));
        EXPECT_EQ(taken, lines) << Printable(text);
    }
}

// However a damaged file names an entry, its message is one line of a sensible length.
TEST_F(ReadersTest, NamesInMessagesShowControlCharactersEscapedAndLongOnesCut) {
    EXPECT_EQ(Printable("end\r"), "end\\r");
    EXPECT_EQ(Printable("a\tb\nc\x1b"), "a\\tb\\nc\\x1b");
    EXPECT_EQ(Printable("Woods1 \u2026 caf\u00e9"), "Woods1 \u2026 caf\u00e9");
    EXPECT_EQ(Printable("\x82<\xfd\xe6\xf1k"), "\\x82<\\xfd\\xe6\\xf1k");
    // What a decoder must not take for a character goes into no message raw, however close to one it comes.
    const struct {
        std::string_view Name, Text, Shown;
    } invalid[] = {
        {"a surrogate", "a\xed\xa0\x80z", "a\\xed\\xa0\\x80z"},
        {"the last surrogate", "\xed\xbf\xbf", "\\xed\\xbf\\xbf"},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"an overlong of three bytes", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        {"an overlong of four bytes", "\xf0\x80\x80\xaf", "\\xf0\\x80\\x80\\xaf"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"a lead of five bytes", "\xf8\x88\x80\x80\x80", "\\xf8\\x88\\x80\\x80\\x80"},
        {"a lead past the planes", "\xf5\x80\x80", "\\xf5\\x80\\x80"},
        {"cut short at the end", "ok\xe2\x80", "ok\\xe2\\x80"},
        {"cut short by a letter", "\xf0\x9f\x98x", "\\xf0\\x9f\\x98x"},
        {"a C1 control", "\xc2\x9b[2J", "\\xc2\\x9b[2J"},
        {"the last character and the first beyond the controls", "\xf4\x8f\xbf\xbf\xc2\xa0",
         "\xf4\x8f\xbf\xbf\xc2\xa0"},
    };
    for (const auto& [name, text, shown] : invalid) EXPECT_EQ(Printable(text), shown) << name;

    const std::string longName = "Aé" + std::string(100'000, 'x') + "end";
    const std::string shown = Printable(longName);
    EXPECT_LT(shown.size(), 2 * LongestName);
    EXPECT_TRUE(shown.starts_with("Aé") && shown.ends_with("xend")) << shown;
    EXPECT_THAT(shown, testing::HasSubstr("bytes left out"));

    const Log::Recorder log;
    Log::Error("Unknown blueprint {}\n{}", longName, longName);
    ASSERT_EQ(log.Errors.size(), 1u);
    EXPECT_LT(log.Errors.front().size(), 2100u);
    EXPECT_THAT(log.Errors.front(), testing::Not(testing::HasSubstr("\n")));
}

}  // namespace
}  // namespace engine
