#include "model/ModelHooks.h"

namespace {
std::shared_ptr<ModelHooks>& installed() {
    static std::shared_ptr<ModelHooks> hooks = std::make_shared<ModelHooks>();
    return hooks;
}
} // namespace

ModelHooks& ModelHooks::current() { return *installed(); }

void ModelHooks::install(std::shared_ptr<ModelHooks> hooks) {
    installed() = hooks ? std::move(hooks) : std::make_shared<ModelHooks>();
}
