#pragma once

class QMainWindow;
class QSettings;

// The main window's size, position and toolbar layout between runs, in a
// settings group of its own (the inputs keep theirs).
namespace window_placement {

inline constexpr const char* group = "MainWindow";

void save(const QMainWindow& window, QSettings& settings);
// False when nothing usable is stored. A restored window is kept on screen.
bool restore(QMainWindow& window, QSettings& settings);

} // namespace window_placement
