#pragma once

#include "platform/WebBrowser.h"

#include <vector>

// The browser of a run without a display: writes the address it would open to the console
// and remembers it.
class LoggingWebBrowser : public WebBrowser {
public:
    const std::vector<std::string>& opened() const { return addresses; }

protected:
    bool launch(const std::string& address) override;

private:
    std::vector<std::string> addresses;
};
