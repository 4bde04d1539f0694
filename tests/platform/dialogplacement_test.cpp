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

TEST(DialogPlacement, CentredOuterWindowKeepsHalves)
{
    // The language chooser, 2130 x 1080 twips with its frame, over the main window.
    EXPECT_EQ(DialogPlacement::centredPosition(QRectF(1000, 500, 9525, 7980), QSizeF(2130, 1080)),
              QPointF(4697.5, 3950));
    EXPECT_EQ(DialogPlacement::centredPosition(QRectF(0, 0, 2130, 1080), QSizeF(2130, 1080)),
              QPointF(0, 0));
    // A main window smaller than the dialog: the dialog stands out on each side.
    EXPECT_EQ(DialogPlacement::centredPosition(QRectF(-300, 20, 1000, 965), QSizeF(2130, 1080)),
              QPointF(-865, -37.5));
}
