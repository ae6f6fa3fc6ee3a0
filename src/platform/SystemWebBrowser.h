#pragma once

#include "platform/WebBrowser.h"

// Opens addresses in the desktop's browser by starting the opener program directly (no
// shell) with the address as its single argument.
class SystemWebBrowser : public WebBrowser {
public:
    explicit SystemWebBrowser(std::string opener = "xdg-open");
protected:
    bool launch(const std::string& address) override;

private:
    std::string opener;
};
