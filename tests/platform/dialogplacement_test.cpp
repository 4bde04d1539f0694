#include "platform/dialogplacement.h"

#include <gtest/gtest.h>

TEST(DialogPlacement, OuterWindowGoesBelowTheMainWindowTopCentredOnItsOuterWidth)
{
    // A dialog 5700 twips wide over a main window at 1000, 500, 9525 twips wide.
    EXPECT_EQ(DialogPlacement::position(QRectF(1000, 500, 9525, 7980), 5700),
              QPointF(2912.5, 2000));
    EXPECT_EQ(DialogPlacement::position(QRectF(0, 0, 5700, 100), 5700), QPointF(0, 1500));
    EXPECT_EQ(DialogPlacement::position(QRectF(-300, 20, 2130, 960), 5700), QPointF(-2085, 1520));
}
