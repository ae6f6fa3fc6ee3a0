/*
 * Holds addresses to a narrow form before launch() gets them: open() logs and refuses what
 * isOpenableWebAddress() turns down.
 */
#include "platform/WebBrowser.h"

#include "platform/Log.h"

#include <algorithm>
#include <cctype>

bool isOpenableWebAddress(std::string_view address) {
    constexpr std::size_t longest = 2048;
    const auto startsWith = [address](std::string_view scheme) {
        // Strictly longer than the scheme, so address[hostStart] exists below.
        return address.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), address.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    const std::size_t hostStart = startsWith("https://") ? 8 : startsWith("http://") ? 7 : 0;
    if (hostStart == 0 || address.size() > longest) {
        return false;
    }
    const bool printable = std::all_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 text is accepted.
        return u > 0x20 && u != 0x7F;
    });
    const char firstOfHost = address[hostStart];
    return printable && firstOfHost != '/' && firstOfHost != '?' && firstOfHost != '#';
}

bool WebBrowser::open(const std::string& address) {
    if (!isOpenableWebAddress(address)) {
        Log::write("Browser: refused to open " + address);
        return false;
    }
    return launch(address);
}
