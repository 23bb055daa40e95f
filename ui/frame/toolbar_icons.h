#pragma once

#include <QIcon>

// Small drawn images for the toolbar buttons, so the buttons look the same
// whatever icon theme the desktop has (or none).
namespace toolbar_icons {
QIcon cut();
QIcon copy();
QIcon paste();
QIcon print();
QIcon show_crops();       // a table grid
QIcon compare_coverage(); // bars side by side
} // namespace toolbar_icons
