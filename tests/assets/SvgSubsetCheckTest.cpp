/*
 * Feeds small documents to the SVG check: one that combines the supported features and must yield
 * no problem, and a list in which each entry must yield at least one. Most bodies are wrapped in
 * the same valid root, so that the body alone decides the outcome.
 */
#include "assets/SvgSubsetCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The viewBox differs from width and height and is not square, so reading the wrong attributes or
// swapping the two sizes would show in the test.
const std::string kOpen =
    R"x(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 128 96">)x";

std::string document(const std::string& body) {
    return kOpen + body + "</svg>";
}

} // namespace

TEST(SvgSubsetCheck, AcceptsShapesGroupsAndUserSpaceGradients) {
    // Covers both accepted gradient forms: g0 has plain numbers in user space, g1 has percentages
    // without naming its units.
    SvgSubsetReport report = checkSvgSubset(document(
        R"x(<defs><radialGradient id="g0" gradientUnits="userSpaceOnUse" cx="64" cy="64" r="60">)x"
        R"x(<stop offset="0" stop-color="#ffffff"/></radialGradient>)x"
        R"x(<linearGradient id="g1" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="1" stop-color="#000"/>)x"
        R"x(</linearGradient></defs><!-- body -->)x"
        R"x(<g transform="rotate(10 64 64)"><circle cx="64" cy="64" r="63" fill="url(#g0)"/></g>)x"
        R"x(<path d="M0 0L10 10Z" fill="url(#g1)"/><rect x="1" y="1" width="2" height="2" fill="#123456"/>)x"));
    for (const std::string& problem : report.problems)
        ADD_FAILURE() << problem;
    EXPECT_EQ(report.viewBoxWidth, 128);
    EXPECT_EQ(report.viewBoxHeight, 96);
}

TEST(SvgSubsetCheck, RejectsWhatTheRasteriserCannotDrawOrParse) {
    // Entries that need a faulty root bypass document(). The unclosed g fails when the appended
    // svg closing tag meets it on top of the stack.
    const std::string bad[] = {
        document(R"x(<text x="1" y="1">A</text>)x"),
        document(R"x(<clipPath id="c"><rect width="1" height="1"/></clipPath>)x"),
        document(R"x(<mask id="m"/>)x"),
        document(R"x(<filter id="f"/>)x"),
        document(R"x(<pattern id="p"/>)x"),
        document(R"x(<use href="#a"/>)x"),
        document(R"x(<symbol id="s"/>)x"),
        document(R"x(<image href="a.png"/>)x"),
        document(R"x(<style>circle{fill:red}</style>)x"),
        document(R"x(<linearGradient id="g" x1="0" y1="0" x2="1" y2="0"/>)x"),
        document(R"x(<circle r="3" fill="url(#missing)"/>)x"),
        document(R"x(<g><circle r="3"/>)x"),
        document(R"x(<g><circle r="3"/></path>)x"),
        document(R"x(<circle r="3" r="4"/>)x"),
        document(R"x(<circle r=3/>)x"),
        document(R"x(loose text)x"),
        document(R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"/>)x"),
        R"x(<svg xmlns="http://www.w3.org/2000/svg"><circle r="3"/></svg>)x",
        R"x(<svg viewBox="0 0 1 1"><circle r="3"/></svg>)x",
        R"x(<g/>)x",
        "",
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        // Any problem satisfies this; which rule caught the document is not compared.
        EXPECT_FALSE(checkSvgSubset(text).problems.empty());
    }
}
