/*
 * Runs a table of markup strings through RichText::parse and compares the result, line by line and
 * run by run, with the expected text and colours. Text outside an open colour tag takes the base
 * colour handed to parse. The PrintTo overloads let a failed comparison show its runs readably.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TextRun and
// outside the unnamed one below.
void PrintTo(const TextRun& run, std::ostream* out) {
    *out << '"' << run.text << "\" (" << run.color.r << ", " << run.color.g << ", " << run.color.b << ", " << run.color.a
         << ")";
}

void PrintTo(const TextLine& line, std::ostream* out) { *out << testing::PrintToString(line.runs); }

namespace {

constexpr Color base = Color::fromBytes(10, 20, 30, 255);
constexpr Color white = Color::fromBytes(255, 255, 255, 255);
constexpr Color orange = Color::fromBytes(255, 168, 0, 255);

struct MarkupCase {
    const char* markup;
    std::vector<TextLine> lines;
};

// Colours nest like a stack: with orange and then white open, the first closing tag returns to
// orange and the second to base. A stray closing tag vanishes without splitting its run, while an
// unreadable or unclosed tag stays as text. #F80 doubles its digits to FF8800, (255, 136, 0), and
// a fourth byte is alpha: 80 in hex is 128.
const MarkupCase markupCases[] = {
    {"Gather your cash!", {{{{"Gather your cash!", base}}}}},
    {"", {{}}},
    {"<color=\"white\">24 hours of cash\n<color=#FFA800>1.23M",
     {{{{"24 hours of cash", white}}}, {{{"1.23M", orange}}}}},
    {"<color=\"white\">Permanent <color=#FFA800>x4\n<color=\"white\">cash boost",
     {{{{"Permanent ", white}, {"x4", orange}}}, {{{"cash boost", white}}}}},
    {"a<color=white>b</color>c", {{{{"a", base}, {"b", white}, {"c", base}}}}},
    {"<color=#FFA800><color=white>b</color>c</color>d", {{{{"b", white}, {"c", orange}, {"d", base}}}}},
    {"x</color>y", {{{{"xy", base}}}}},
    {"one<br>two\r\nthree", {{{{"one", base}}}, {{{"two", base}}}, {{{"three", base}}}}},
    {"a\n\nb", {{{{"a", base}}}, {}, {{{"b", base}}}}},
    {"<b>bold</b> 1<2 <color=nope>x<color=#12>y", {{{{"<b>bold</b> 1<2 <color=nope>x<color=#12>y", base}}}}},
    {"<color=#F80>s<color='#FF880080'>t",
     {{{{"s", Color::fromBytes(255, 136, 0, 255)}, {"t", Color::fromBytes(255, 136, 0, 128)}}}}},
    {"unclosed <color=white", {{{{"unclosed <color=white", base}}}}},
};

} // namespace

TEST(RichText, ColourTagsAndLineBreaksSplitTheTextIntoColouredRunsPerLine) {
    for (const MarkupCase& c : markupCases) {
        EXPECT_EQ(RichText::parse(c.markup, base), c.lines) << c.markup;
    }
}
