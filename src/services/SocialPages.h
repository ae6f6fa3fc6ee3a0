#pragma once

class SaveData;

// The maker's two social pages, opened from the settings tab: the first visit to each pays
// 25 gold once and is reported to analytics; every visit opens the page in the browser.
class SocialPages {
public:
    enum class Page { Facebook, Twitter };
    static constexpr double firstVisitGold = 25.0;

    // Whether the first visit's gold has been paid for the page.
    static bool hasVisited(Page page);
    // Pays and reports a first visit (written to saveData at once, when there is one), then
    // opens the page; false when the browser refused it.
    static bool visit(Page page, SaveData* saveData = nullptr);
};
