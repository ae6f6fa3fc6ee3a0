/*
 * Maps each strategy name to a newly made strategy and lists the names, so both functions must
 * change together; Autoplayer's constructor builds the first one listed.
 */
#include "run/AutoplayStrategy.h"

#include "run/CheapestFirstStrategy.h"
#include "run/PaybackStrategy.h"

std::unique_ptr<AutoplayStrategy> AutoplayStrategy::named(const std::string& name) {
    if (name == PaybackStrategy::strategyName) {
        return std::make_unique<PaybackStrategy>();
    }
    if (name == CheapestFirstStrategy::strategyName) {
        return std::make_unique<CheapestFirstStrategy>();
    }
    return nullptr;
}

std::vector<std::string> AutoplayStrategy::names() {
    return {PaybackStrategy::strategyName, CheapestFirstStrategy::strategyName};
}
