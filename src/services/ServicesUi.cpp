/*
 * Keeps the screens' answers in AdvertisingState, replacing null with a default object so
 * current() can dereference it.
 */
#include "services/ServicesUi.h"

#include "services/AdvertisingState.h"

ServicesUi& ServicesUi::current() {
    return *AdvertisingState::current().ui;
}

void ServicesUi::install(std::shared_ptr<ServicesUi> ui) {
    AdvertisingState::current().ui = ui ? std::move(ui) : std::make_shared<ServicesUi>();
}
