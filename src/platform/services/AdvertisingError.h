#pragma once

// Error codes the network reports with failures.
namespace AdvertisingError {
constexpr int noFill = 204;
constexpr int notReady = -24;
constexpr int displayFailed = -23;
} // namespace AdvertisingError
