/*
 * Covers text from markup to the screen: parsing tags into styled characters, breaking them into
 * lines, fitting them into a box, and typing them out over time. The line tests work on the parser
 * and the layout directly, without a node, while the fitting and typing tests build a Text
 * component. The typewriter tests gather what its events report into one string and compare that,
 * so both the content and the order of the reports count.
 */
#include "engine/text/typewriter.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
 protected:
  Text& MakeText(const std::string& attributes, const std::string& markup) {
    Text& text = *Build("<Text " + attributes + "/>").GetComponent<Text>();
    text.SetText(markup);
    return text;
  }

  // Rebuilds the lines from the layout: a character whose pen height differs from the one before
  // starts a new line. A full-width character takes 10 at this font size, so a width of 40 holds
  // four. A newline counts to the line that it ends.
  static std::vector<std::string> Lines(const std::string& markup, float width) {
    const RichText text = ParseRichText(markup);
    const TextLayout layout = LayOutText(text, {.FontSize = 10}, width);
    std::vector<std::string> lines;
    for (size_t i = 0; i < text.size(); ++i) {
      if (i == 0 || layout.Glyphs[i].Pen.y != layout.Glyphs[i - 1].Pen.y) lines.emplace_back();
      lines.back() += ToPlainText({text[i]});
    }
    return lines;
  }
};

TEST_F(TextTest, TagsNestOverlapAndStayOpen) {
  // Closing a colour goes back to the one around it, and a tag may close while a later one is
  // still open: the bold opened inside the second colour outlives it.
  const RichText text =
      ParseRichText("<wave><color=#FF0000>甲<color=#00FF0080><b>乙</color>丙</color><size=12>丁</b>戊");

  ASSERT_EQ(ToPlainText(text), "甲乙丙丁戊");
  EXPECT_EQ(text[0].Tint, colors::Red);
  // An alpha of hex 80 is 128 / 255, about 0.502.
  EXPECT_NEAR(text[1].Tint->a, 0.5f, 0.01f);
  EXPECT_EQ(text[2].Tint, colors::Red);
  EXPECT_TRUE(text[3].IsBold && !text[3].Tint);
  EXPECT_TRUE(text[4].IsWaving && !text[4].IsBold && text[4].Size == 12);
}

TEST_F(TextTest, WhatIsNoTagStaysText) {
  for (const char* text : {"1<2 and 3>2", "<color=nope>", "<size=-3>", "<", "<>", "é😀"}) {
    EXPECT_EQ(ToPlainText(ParseRichText(text)), text);
  }
  // A closing tag without an opening one vanishes, a backslash followed by n becomes a newline,
  // and a character cut short after two of its three bytes becomes one replacement character.
  EXPECT_EQ(ToPlainText(ParseRichText("</b>a\\nb\xE7\x94")), "a\nb\uFFFD");
}

TEST_F(TextTest, LinesBreakWhereChineseAllows) {
  EXPECT_THAT(Lines("一二三四五六", 40), ElementsAre("一二三四", "五六"));
  // The full stop may not begin a line, so the character before it moves down with it, even out of
  // a bold run.
  EXPECT_THAT(Lines("一二三<b>四</b>。五", 40), ElementsAre("一二三", "四。五"));
  EXPECT_THAT(Lines("一二三（四五）", 40), ElementsAre("一二三", "（四五）"));
  EXPECT_THAT(Lines("一二三125%", 40), ElementsAre("一二三", "125%"));
  EXPECT_THAT(Lines("一\n\n二", 40), ElementsAre("一\n", "\n", "二"));
  EXPECT_THAT(Lines("一！", 5), ElementsAre("一", "！")) << "a box too narrow for anything still ends";
  for (const std::string closer : {"，", "！", "？", "：", "；", "、", "）", "”", "》", "…"}) {
    EXPECT_THAT(Lines("一二三四" + closer + "五六", 40), ElementsAre("一二三", "四" + closer + "五六"));
  }
}

// A last line of one character takes one more from the line before; a coloured name and a count stay whole.
TEST_F(TextTest, LinesKeepWordsTogetherAndLeaveNoCharacterAlone) {
  EXPECT_THAT(Lines("一二三四五", 40), ElementsAre("一二三", "四五"));
  EXPECT_THAT(Lines("一二三四五。", 40), ElementsAre("一二三", "四五。"));
  // Filling lines greedily would give 4, 4 and 1; the last line takes one from the second, which
  // leaves 4, 3 and 2.
  EXPECT_THAT(Lines("一二三四五六七八九", 40), ElementsAre("一二三四", "五六七", "八九"));
  EXPECT_THAT(Lines("一二三四\n五", 40), ElementsAre("一二三四\n", "五")) << "a line of its own is meant";
  // Two characters and the coloured three would need 50, so the name moves down whole instead of
  // being split after its second character.
  EXPECT_THAT(Lines("获得<color=#00FF00>捕萤网</color>和", 40), ElementsAre("获得", "捕萤网和"));
  EXPECT_THAT(Lines("一二得12枚金", 40), ElementsAre("一二得", "12枚金"));
  EXPECT_THAT(Lines("<color=#00FF00>一二三四五六</color>", 40), ElementsAre("一二三四", "五六"))
      << "a name too long for a line still breaks";
}

TEST_F(TextTest, ShrinksGrowsOrSaysThatItOverflows) {
  const std::string twelve = "一二三四五六七八九十百千";
  // The expected values fit characters 40 wide: twelve need 480, so 400 is too narrow. Shrunk to
  // fit, each gets at most 400 / 12 = 33.3, which a limit of 20 permits and one of 36 does not.
  Text& plain = MakeText(R"(size="400 40")", twelve);
  EXPECT_TRUE(plain.Overflows());
  plain.GetNode().SetSize({480, 40});
  EXPECT_FALSE(plain.Overflows());

  const Text& shrunk = MakeText(R"(size="400 40" shrinkTo="20")", twelve);
  EXPECT_FALSE(shrunk.Overflows());
  EXPECT_GT(shrunk.ContentSize().x, 370) << "no smaller than it must be";
  EXPECT_TRUE(MakeText(R"(size="400 40" shrinkTo="36")", twelve).Overflows());

  const Text& grown = MakeText(R"(size="400 0" fitHeight="true" lineHeight="1.5")", twelve);
  RunFrames();
  // Ten characters fit in 400, so there are two lines: 40 for the first and 40 * 1.5 = 60 for the
  // next make 100.
  EXPECT_EQ(grown.GetNode().Size(), Vector2(400, 100));

  EXPECT_FALSE(MakeText("", "雷 x3\n！").LacksGlyph());
  EXPECT_TRUE(MakeText("", "雷\U0010FFFD").LacksGlyph());
}

// Records each reported character and puts a bar for the end of a text.
class TypewriterTest : public TextTest {
 protected:
  TypewriterTest() {
    _writer.OnCharacterVisible.Add([this](char32_t code) { _reports += ToPlainText({{code}}); });
    _writer.OnTextShowed.Add([this] { _reports += "|"; });
  }

  // The order matters: _writer is found through _text, so _text must be initialised first.
  Text& _text = MakeText(R"(class="Typewriter" charactersPerSecond="10")", "");
  Typewriter& _writer = *_text.GetNode().GetComponent<Typewriter>();
  std::string _reports;
};

TEST_F(TypewriterTest, ReportsEachCodePointAndThenTheEnd) {
  _writer.ShowText("<wave>你a</wave>好");
  // At ten a second the characters are due at 0.1, 0.2 and 0.3 s, so two have been reported.
  RunSeconds(0.25f);
  EXPECT_EQ(_reports, "你a");
  RunSeconds(1);
  EXPECT_EQ(_reports, "你a好|");
}

TEST_F(TypewriterTest, ReportsTheEndOnceForSkippedAndEmptyTextsButNeverForReplacedOnes) {
  _writer.ShowText("");
  EXPECT_EQ(_reports, "");
  // An empty text reports its end in a later frame, not inside ShowText.
  RunFrames();
  EXPECT_EQ(_reports, "|");

  // Nothing comes of the first text, as it is replaced at once. The second reports one character
  // in 0.15 s, then a single end for two skips, without its skipped character. The third is
  // replaced by SetText and reports neither characters nor end.
  _writer.ShowText("一二");
  _writer.ShowText("三四");
  RunSeconds(0.15f);
  _writer.Skip();
  _writer.Skip();
  _writer.ShowText("五六");
  _text.SetText("七");
  RunSeconds(1);
  EXPECT_EQ(_reports, "|三|");
}

TEST_F(TypewriterTest, AListenerMayReplaceTheTextAtItsLastCharacter) {
  // The new text arrives after the old one's last character but before its end is reported, so a
  // single bar follows both.
  _writer.OnCharacterVisible.Add([this](char32_t code) {
    if (code == U'一') _writer.ShowText("二");
  });
  _writer.ShowText("一");
  RunSeconds(1);
  EXPECT_EQ(_reports, "一二|");
}

}  // namespace
}  // namespace lanternfall
