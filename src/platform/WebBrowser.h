#pragma once

#include <string>
#include <string_view>

// Opens web addresses for the player.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    // Opens address if it is an http or https address; false when refused or not started.
    bool open(const std::string& address);

protected:
    // Opens an address already checked.
    virtual bool launch(const std::string& address) = 0;
};

// An absolute http or https address with a host and no spaces or control characters.
bool isOpenableWebAddress(std::string_view address);
