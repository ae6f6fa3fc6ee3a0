#pragma once

// Where a banner sits on the screen.
enum class BannerPosition { TopCenter, BottomCenter };
