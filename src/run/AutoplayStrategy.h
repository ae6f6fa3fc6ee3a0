#pragma once

#include "run/AutoplayOffer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ShopView;

// How the scripted player spends its bank: from what the shop shows, the cell to press for
// next, or none to keep the bank for now.
class AutoplayStrategy {
public:
    virtual ~AutoplayStrategy() = default;

    virtual std::optional<AutoplayOffer> nextPurchase(const ShopView& shop) = 0;
    // The name the command line and the run summary give it.
    virtual std::string name() const = 0;

    // The strategy of that name, or none for a name that is not one.
    static std::unique_ptr<AutoplayStrategy> named(const std::string& name);
    // The names named() knows, the default first.
    static std::vector<std::string> names();
};
