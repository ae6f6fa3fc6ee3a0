/*
 * Resolves a contact's other side to the object owning that collider.
 */
#include "platform/scene/Contact.h"

#include "platform/physics/Collider.h"

GameObject& Contact::other() const { return otherCollider.gameObject(); }
