#include "support/HeadlessGame.h"

#include "platform/ui/Label.h"
#include "ui/SaveMark.h"

namespace {

class SaveMarkTest : public HeadlessGame {
protected:
    GameObject& mark() { return *scene->find("TopBar/Image/SaveMark/Text"); }
    float strength() { return mark().getComponent<Label>()->color().a; }
};

TEST_F(SaveMarkTest, TheMarkLightsUpAfterASaveReachedTheDiskAndFades) {
    // The start's own save, however late its writer finishes, is shown and its quiet time over.
    frames(1);
    game->saveData.waitUntilWritten();
    seconds(SaveMark::quietSeconds + 0.1);
    ASSERT_FALSE(mark().activeSelf()) << "no save in the last seconds: " << game->saveData.savesStored();

    game->saveData.Save();
    game->saveData.waitUntilWritten();
    frames(1);
    EXPECT_TRUE(mark().activeSelf());
    EXPECT_FLOAT_EQ(strength(), 1.0f);
    seconds(SaveMark::holdSeconds + SaveMark::fadeSeconds / 2);
    EXPECT_NEAR(strength(), 0.5f, 0.05f);
    seconds(SaveMark::fadeSeconds / 2 + 0.05);
    EXPECT_FALSE(mark().activeSelf());

    // The saves of the next seconds leave it dark; the first after the quiet time lights it again.
    const auto saveAndLook = [this] {
        game->saveData.Save();
        game->saveData.waitUntilWritten();
        frames(1);
        return mark().activeSelf();
    };
    EXPECT_FALSE(saveAndLook());
    seconds(SaveMark::quietSeconds - SaveMark::holdSeconds - SaveMark::fadeSeconds - 1.0);
    EXPECT_FALSE(saveAndLook());
    seconds(1.1);
    EXPECT_TRUE(saveAndLook());
}

} // namespace
