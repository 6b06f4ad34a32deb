/*
 * Builds the main window alone and expects exactly 183 controls.
 */
#include <gtest/gtest.h>

#include "app/main_window.h"

TEST(MainWindow, HasEveryControl) {
    app::MainWindow w;
    EXPECT_EQ(w.controls().size(), 183u);
}
