/*
 * Logs and records each address instead of opening it, reporting success.
 */
#include "platform/LoggingWebBrowser.h"

#include "platform/Log.h"

bool LoggingWebBrowser::launch(const std::string& address) {
    Log::write("Browser: open " + address);
    addresses.push_back(address);
    return true;
}
