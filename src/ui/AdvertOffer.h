#pragma once

// An overlay that offers a rewarded advert on a button of its own, told by the panel how the
// advertising network is doing whether it shows or not.
class AdvertOffer {
public:
    virtual ~AdvertOffer() = default;

    // A rewarded advert is ready: the advert button is enabled.
    virtual void didLoadAd() = 0;
    // A rewarded advert went up.
    virtual void didStartAd() {}
};
