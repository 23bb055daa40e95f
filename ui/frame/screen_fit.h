#pragma once

#include <QRect>

class QWidget;

// `wanted` moved, and shrunk where it is larger, so that it lies inside
// `available`.
QRect fitted_into(const QRect& wanted, const QRect& available);

// Keeps a window, frame included, inside the available area of the screen it
// is mostly on, or of the primary screen when it is on none (a screen that
// was there when its place was stored may be gone). Maximised and full-screen
// windows are left to the window manager.
void keep_on_screen(QWidget& window);
