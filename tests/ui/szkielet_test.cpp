// The window library links and a widget can be shown on the offscreen platform.
#include <QWidget>
#include <gtest/gtest.h>

TEST(Okna, WidgetShowsOffscreen) {
    QWidget okno;
    okno.show();
    EXPECT_TRUE(okno.isVisible());
}
