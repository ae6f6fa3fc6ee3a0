#pragma once

#include <CLI/CLI.hpp>

#include <string>

// The help of the command line with what an option needs and what it cannot go with said on a
// line of its own under the option's description, instead of after its value in the option column.
class HelpFormatter : public CLI::Formatter {
public:
    std::string make_option_opts(const CLI::Option* option) const override;
    std::string make_option_desc(const CLI::Option* option) const override;
};
