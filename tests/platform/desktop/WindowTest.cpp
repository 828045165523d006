/*
 * Checks how the game area is fitted into window surfaces of different shapes.
 */
#include "platform/desktop/Window.h"

#include <gmock/gmock.h>

TEST(WindowTest, TheGameAreaHoldsItsShapesAndLeavesTheRestToBars) {
    // Width stays between 9/16 and 3/4 of height: 1080 * 3/4 = 810, 270 * 16/9 = 480. An empty
    // surface still gives 1x1.
    const std::pair<glm::ivec2, glm::ivec2> cases[] = {{{540, 960}, {540, 960}},
                                                       {{600, 960}, {600, 960}},
                                                       {{1920, 1080}, {810, 1080}},
                                                       {{270, 960}, {270, 480}},
                                                       {{0, 0}, {1, 1}}};
    for (const auto& [surface, area] : cases)
        EXPECT_EQ(Platform::Window::GameArea(surface), area) << surface.x << "x" << surface.y;
}
