/*
 * Moves an option's relations from the left help column to its description. The base formatter
 * writes both texts first; the overrides then cut the relations off the column and add them,
 * reworded, below the description.
 */
#include "HelpFormatter.h"

#include <vector>

namespace {

// " Needs: --at Excludes: --seconds", as the plain formatter ends an option's column with it.
std::string relations(const CLI::Formatter& formatter, const CLI::Option& option) {
    // The leading space and the label lookup have to match the base formatter's wording, since the
    // result is compared with the column's ending. An empty set gives an empty string.
    const auto listed = [&formatter](const char* label, const std::set<CLI::Option*>& options) {
        std::string text;
        if (!options.empty()) {
            text = " " + formatter.get_label(label) + ":";
            for (const CLI::Option* other : options) {
                text += " " + other->get_name();
            }
        }
        return text;
    };
    return listed("Needs", option.get_needs()) + listed("Excludes", option.get_excludes());
}

// "--screenshot, --export-save"
std::string names(const std::set<CLI::Option*>& options) {
    std::string text;
    for (const CLI::Option* other : options) {
        text += (text.empty() ? "" : ", ") + other->get_name();
    }
    return text;
}

} // namespace

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
    std::string column = CLI::Formatter::make_option_opts(option);
    const std::string tail = relations(*this, *option);
    // Cut only on an exact match, so a column that ends differently stays whole.
    if (!tail.empty() && column.ends_with(tail)) {
        column.erase(column.size() - tail.size());
    }
    return column;
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
    std::string description = CLI::Formatter::make_option_desc(option);
    std::vector<std::string> parts;
    if (!option->get_needs().empty()) {
        parts.push_back("needs " + names(option->get_needs()));
    }
    if (!option->get_excludes().empty()) {
        parts.push_back("not with " + names(option->get_excludes()));
    }
    if (!parts.empty()) {
        // There are at most two parts, so front and back cover them, as in "(needs --at; not with
        // --seconds)".
        description += "\n(" + parts.front() + (parts.size() > 1 ? "; " + parts.back() : "") + ")";
    }
    return description;
}
