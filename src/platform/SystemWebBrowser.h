#pragma once

#include "platform/WebBrowser.h"

#include <future>

// Opens addresses in the desktop's browser by starting the opener program directly (no
// shell) with the address as its single argument.
class SystemWebBrowser : public WebBrowser {
public:
    explicit SystemWebBrowser(std::string opener = "xdg-open");

    // The exit code of the opener started last (-1 if a signal ended it), ready once it has
    // ended; not valid before an opener was started.
    std::shared_future<int> lastOpener() const { return lastOpener_; }

protected:
    bool launch(const std::string& address) override;

private:
    std::string opener;
    std::shared_future<int> lastOpener_;
};
