/*
 * Checks an SVG text in one forward pass, without building a tree. Each step consumes the text up
 * to and including one tag, comment or processing instruction, and a stack of open element names
 * verifies the nesting. Ids and url references are gathered on the way and compared only at the
 * end, so a shape may refer to a gradient defined after it. Scanning stops after the first step
 * that records a problem, since whatever followed could be a mere consequence of it.
 */
#include "assets/SvgSubsetCheck.h"

#include <cctype>
#include <map>
#include <set>
#include <sstream>

namespace {

const std::set<std::string, std::less<>> kSupportedElements = {
    "svg",  "defs",    "g",        "path", "rect",           "circle",         "ellipse",
    "line", "polygon", "polyline", "stop", "linearGradient", "radialGradient",
};

// Attributes that must be percentages when a gradient does not use user space.
const std::vector<std::string> kGradientCoordinates = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

struct Tag {
    std::string name;
    std::map<std::string, std::string> attributes;
    bool closing = false;
    bool selfClosing = false;
};

class Scanner {
public:
    // Keeps only a view, so the caller's text must outlive the scanner.
    explicit Scanner(std::string_view text) : text_(text) {}

    // The loop ends because each step either moves pos_ forward or records a problem. The closing
    // checks run only on a clean scan; after an early stop they would report elements and ids that
    // were simply not reached.
    SvgSubsetReport run() {
        while (pos_ < text_.size() && report_.problems.empty())
            step();
        if (report_.problems.empty())
            finish();
        return report_;
    }

private:
    // Returns false so that a parsing method can record the problem and fail in one statement.
    bool problem(const std::string& what) {
        report_.problems.push_back(what);
        return false;
    }

    void step() {
        size_t open = text_.find('<', pos_);
        // With no further tag the length is npos, which makes substr take the whole rest, so
        // trailing text is checked too.
        std::string_view between = text_.substr(pos_, open == std::string_view::npos ? open : open - pos_);
        for (char c : between) {
            // The cast matters because isspace is undefined for negative values, which bytes above
            // 127 can have as plain char.
            if (!std::isspace(static_cast<unsigned char>(c))) {
                problem("character data outside of tags");
                return;
            }
        }
        if (open == std::string_view::npos) {
            pos_ = text_.size();
            return;
        }
        pos_ = open;
        // Comments must be tried before the test for declarations below, because they begin with
        // the same two characters and would be refused there.
        if (skip("<?", "?>") || skip("<!--", "-->"))
            return;
        if (text_.substr(pos_, 2) == "<!") {
            problem("declarations and CDATA are not supported");
            return;
        }
        Tag tag;
        if (!parseTag(tag))
            return;
        if (tag.closing)
            return closeElement(tag.name);
        openElement(tag);
    }

    // Returns true whenever the start matches, even if the end is missing: the problem is then
    // already recorded and the caller must not parse the text as a tag. The search begins after
    // the whole start marker, so the dashes that open a comment cannot also close it.
    bool skip(std::string_view start, std::string_view end) {
        if (text_.substr(pos_, start.size()) != start)
            return false;
        size_t stop = text_.find(end, pos_ + start.size());
        if (stop == std::string_view::npos) {
            problem("unterminated " + std::string(start));
            pos_ = text_.size();
        } else {
            pos_ = stop + end.size();
        }
        return true;
    }

    static bool isNameChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
    }

    void skipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }

    // Returns an empty string and leaves pos_ alone when no name character is there; both callers
    // treat that as an error.
    std::string name() {
        size_t start = pos_;
        while (pos_ < text_.size() && isNameChar(text_[pos_]))
            ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    // Expects pos_ on the opening angle bracket and leaves it just past the closing one on
    // success. A closing tag may hold nothing but its name and spaces.
    bool parseTag(Tag& tag) {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '/') {
            tag.closing = true;
            ++pos_;
        }
        tag.name = name();
        if (tag.name.empty())
            return problem("tag without a name");
        for (;;) {
            skipSpace();
            if (pos_ >= text_.size())
                return problem("unterminated tag <" + tag.name);
            char c = text_[pos_];
            if (c == '>') {
                ++pos_;
                return true;
            }
            // A slash that is not directly followed by the closing bracket falls through to
            // parseAttribute, which finds no name and fails.
            if (c == '/' && !tag.closing && text_.substr(pos_, 2) == "/>") {
                tag.selfClosing = true;
                pos_ += 2;
                return true;
            }
            if (tag.closing || !parseAttribute(tag))
                return problem("malformed tag <" + tag.name + ">");
        }
    }

    // Reads one name, equals sign and quoted value, with spaces allowed around the sign. An
    // unquoted value such as r=3 fails at the quote check.
    bool parseAttribute(Tag& tag) {
        std::string key = name();
        skipSpace();
        if (key.empty() || pos_ >= text_.size() || text_[pos_] != '=')
            return false;
        ++pos_;
        skipSpace();
        if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\''))
            return false;
        char quote = text_[pos_++];
        // Only the same kind of quote ends the value, so the other kind may appear inside it.
        size_t end = text_.find(quote, pos_);
        if (end == std::string_view::npos)
            return false;
        std::string value(text_.substr(pos_, end - pos_));
        pos_ = end + 1;
        if (value.find('<') != std::string::npos)
            return false;
        // A repeated attribute still returns true, since its problem is recorded here and false
        // would make parseTag add a second, vaguer one.
        if (!tag.attributes.emplace(key, value).second)
            problem("attribute " + key + " repeated on <" + tag.name + ">");
        return true;
    }

    void openElement(const Tag& tag) {
        if (!kSupportedElements.count(tag.name)) {
            problem("unsupported element <" + tag.name + ">");
            return;
        }
        // An empty stack means the top level, where only the first svg element is allowed; once
        // the root has been seen, even another svg is refused.
        if (stack_.empty() && (sawRoot_ || tag.name != "svg")) {
            problem("the document must be one <svg> element");
            return;
        }
        if (tag.name == "svg") {
            if (!stack_.empty()) {
                problem("nested <svg>");
                return;
            }
            sawRoot_ = true;
            readRoot(tag);
        }
        if (tag.name == "linearGradient" || tag.name == "radialGradient")
            checkGradient(tag);
        auto id = tag.attributes.find("id");
        // Ids are unique across the whole document, not just among siblings.
        if (id != tag.attributes.end() && !ids_.insert(id->second).second)
            problem("id " + id->second + " repeated");
        for (const auto& [key, value] : tag.attributes)
            collectReference(value);
        // A self-closing element has no closing tag to pop it, so it must not go on the stack.
        if (!tag.selfClosing)
            stack_.push_back(tag.name);
    }

    void closeElement(const std::string& name) {
        if (stack_.empty() || stack_.back() != name) {
            problem("</" + name + "> does not close the open element");
            return;
        }
        stack_.pop_back();
    }

    void readRoot(const Tag& tag) {
        auto ns = tag.attributes.find("xmlns");
        if (ns == tag.attributes.end() || ns->second != "http://www.w3.org/2000/svg")
            problem("missing SVG namespace");
        auto box = tag.attributes.find("viewBox");
        double x = 0, y = 0;
        // A missing viewBox becomes an empty stream whose first read fails, so it shares the
        // message for a malformed one. A value of 0 0 128 96 reports width 128 and height 96.
        std::istringstream in(box == tag.attributes.end() ? std::string() : box->second);
        if (!(in >> x >> y >> report_.viewBoxWidth >> report_.viewBoxHeight) || report_.viewBoxWidth <= 0 ||
            report_.viewBoxHeight <= 0)
            problem("missing or malformed viewBox");
    }

    void checkGradient(const Tag& tag) {
        auto units = tag.attributes.find("gradientUnits");
        if (units != tag.attributes.end() && units->second == "userSpaceOnUse")
            return;
        // Coordinates that are left out are accepted; x1 of 0% passes while a plain 0 does not.
        // The empty test must precede back(), which is undefined on an empty string.
        for (const auto& key : kGradientCoordinates) {
            auto value = tag.attributes.find(key);
            if (value != tag.attributes.end() && (value->second.empty() || value->second.back() != '%')) {
                problem("<" + tag.name + "> needs userSpaceOnUse or percentage coordinates");
                return;
            }
        }
    }

    // Takes every reference in the value. For url(#g0) the match is at 0 and the bracket at 7, so
    // the id is the 2 characters from position 5.
    void collectReference(const std::string& value) {
        for (size_t at = value.find("url(#"); at != std::string::npos; at = value.find("url(#", at + 1)) {
            size_t end = value.find(')', at);
            if (end == std::string::npos) {
                problem("malformed url() reference");
                return;
            }
            references_.insert(value.substr(at + 5, end - at - 5));
        }
    }

    void finish() {
        if (!sawRoot_)
            problem("no <svg> element");
        // Names the innermost element still open.
        if (!stack_.empty())
            problem("<" + stack_.back() + "> is never closed");
        for (const auto& id : references_)
            if (!ids_.count(id))
                problem("url(#" + id + ") refers to nothing");
    }

    std::string_view text_;
    size_t pos_ = 0;
    bool sawRoot_ = false;
    std::vector<std::string> stack_;
    std::set<std::string> ids_;
    // A set, so an undefined id used by several shapes is reported once.
    std::set<std::string> references_;
    SvgSubsetReport report_;
};

} // namespace

SvgSubsetReport checkSvgSubset(std::string_view text) {
    return Scanner(text).run();
}
