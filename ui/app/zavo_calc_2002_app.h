#pragma once

#include <QStringList>
#include <memory>

class CMainFrame;
class QSettings;
class profile_store;

// Start-up of the desktop program: the main window with one document. The
// settings store is handed in, so tests can run the program on a store of
// their own; so is where the main window's placement is remembered (nowhere
// when null).
class zavo_calc_2002_app {
public:
    explicit zavo_calc_2002_app(profile_store& settings, QSettings* window_settings = nullptr);
    ~zavo_calc_2002_app();

    // Names the organisation and application, which also places the per-user
    // settings. Call before the settings store is opened.
    static void set_identity();

    // Without arguments one new document opens; a single argument names a
    // scenario file to open instead. False when start-up cannot go on.
    bool init_instance(const QStringList& arguments);

    CMainFrame& main_frame() const { return *main_frame_; }

private:
    profile_store& settings_;
    QSettings* window_settings_;
    std::unique_ptr<CMainFrame> main_frame_;
};
