#include "ui/frame/window_placement.h"

#include "ui/frame/screen_fit.h"

#include <QMainWindow>
#include <QSettings>

namespace {
constexpr const char* geometry_key = "Geometry";
constexpr const char* state_key = "State";
} // namespace

void window_placement::save(const QMainWindow& window, QSettings& settings) {
    settings.beginGroup(group);
    settings.setValue(geometry_key, window.saveGeometry());
    settings.setValue(state_key, window.saveState());
    settings.endGroup();
}

bool window_placement::restore(QMainWindow& window, QSettings& settings) {
    settings.beginGroup(group);
    const QByteArray geometry = settings.value(geometry_key).toByteArray();
    const QByteArray state = settings.value(state_key).toByteArray();
    settings.endGroup();
    if (geometry.isEmpty() || !window.restoreGeometry(geometry))
        return false;
    if (!state.isEmpty())
        window.restoreState(state);
    keep_on_screen(window);
    return true;
}
