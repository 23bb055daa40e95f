#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class CMainFrame;
class QSettings;
class profile_store;
class rating_data_source;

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
    // scenario file to open instead (what looks mistaken in it is shown as
    // File > Open shows it, once the event loop runs). "--data DIR" first
    // rates this run on the tables of DIR (a directory with faults stops
    // start-up, as in the tool); without it the rating data chosen last time
    // is used. False when start-up cannot go on.
    bool init_instance(const QStringList& arguments);

    CMainFrame& main_frame() const { return *main_frame_; }
    rating_data_source& rating_data() const { return *rating_data_; }
    // Why start-up fell back to the built-in rating data; empty when it did not.
    const QString& rating_data_notice() const { return rating_data_notice_; }
    // Why the remembered settings were not read (the store set its file
    // aside); shown once the window is up, with the rating-data notice.
    void set_settings_notice(const QString& notice) { settings_notice_ = notice; }
    // What init_instance shows once the window is up; empty when all went well.
    QString start_up_notice() const;

private:
    bool choose_rating_data(QStringList& arguments);
    void show_open_warnings_later(const QString& path, const QStringList& warnings);

    profile_store& settings_;
    std::unique_ptr<rating_data_source> rating_data_;
    QSettings* window_settings_;
    std::unique_ptr<CMainFrame> main_frame_;
    QString rating_data_notice_;
    QString settings_notice_;
};
