/*
 * Forwards to the owning object, which must be set before any of these calls.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"

Transform& Component::transform() const { return owner->transform(); }

Scene& Component::scene() const { return owner->scene(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before the owner refreshes the component, so that isActiveAndEnabled already answers
    // with the new state.
    enabled_ = enabled;
    owner->refreshComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner->activeInHierarchy() && !owner->isDestroyed(); }
