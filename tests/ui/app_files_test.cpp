// Scenario files and stored settings as a user meets them: what opens, what
// is refused, what a failed save leaves behind, the "Save changes?" question,
// a file opened twice, a bad or doubtful file on the command line, and a
// settings store that cannot be written.

#include "app_test_support.h"

#include "county/crops.h"
#include "platform/qsettings_profile_store.h"
#include "ui/app/display_check.h"
#include "ui/document/scenario_file.h"
#include "ui/document/settings_failure_report.h"
#include "ui/view/form_101_ids.h"
#include "ui/view/view_zavo_calc_2002.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <limits>
#include <optional>

namespace {

QByteArray bytes_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString write_scenario(const QString& path, double corn_price) {
    farm_policy policy;
    policy.inputs.price[crop_corn] = corn_price;
    QString error;
    if (!write_scenario_file(policy, path, error))
        qFatal("cannot write %s", qPrintable(error));
    return path;
}

// The Corn price a scenario file holds; NaN when it does not read.
double stored_corn_price(const QString& path) {
    farm_policy read_back;
    QString error;
    QStringList warnings;
    if (!read_scenario_file(read_back, path, error, warnings))
        return std::numeric_limits<double>::quiet_NaN();
    return read_back.inputs.price[crop_corn];
}

QLineEdit& corn_price(const CChildFrame& frame) {
    return control_at<QLineEdit>(*frame.view(), form_101::price_edit[crop_corn]);
}

void enter(QLineEdit& edit, const QString& text) {
    edit.setFocus();
    type_into(edit, text);
    QTest::keyClick(&edit, Qt::Key_Tab);
}

// A small file system of the test's own where a save can fail for real: full,
// or read-only. Root writes through folder permissions, so a tmpfs mount is
// the one way to get a read-only folder there.
class failing_folder {
public:
    failing_folder() {
        mounted_ = ::mount("tmpfs", path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~failing_folder() {
        if (mounted_)
            ::umount2(path().toLocal8Bit().constData(), MNT_DETACH);
        else
            ::chmod(path().toLocal8Bit().constData(), 0700);
    }
    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }
    QString file(const char* name) const { return dir_.filePath(name); }

    bool make_read_only() {
        if (mounted_)
            return ::mount("tmpfs", path().toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                           "size=64k") == 0;
        return ::geteuid() != 0 && ::chmod(path().toLocal8Bit().constData(), 0500) == 0;
    }
    bool make_writable() {
        if (mounted_)
            return ::mount("tmpfs", path().toLocal8Bit().constData(), "tmpfs", MS_REMOUNT, "size=64k") == 0;
        return ::chmod(path().toLocal8Bit().constData(), 0700) == 0;
    }
    // Takes every free block with a filler file.
    void fill() {
        const int fd = ::open(file("filler").toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return;
        const QByteArray block(512, 'x');
        while (::write(fd, block.constData(), static_cast<std::size_t>(block.size())) > 0) {
        }
        ::close(fd);
    }
    void empty() { QFile::remove(file("filler")); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// A profile store whose writes never reach the disk.
class unwritable_store final : public profile_store {
public:
    int read_integer(const std::string& s, const std::string& n, int d) override {
        return inner.read_integer(s, n, d);
    }
    void write_integer(const std::string& s, const std::string& n, int v) override {
        inner.write_integer(s, n, v);
    }
    std::string read_string(const std::string& s, const std::string& n, const std::string& d) override {
        return inner.read_string(s, n, d);
    }
    void write_string(const std::string& s, const std::string& n, const std::string& v) override {
        inner.write_string(s, n, v);
    }
    bool flush() override { return false; }
    memory_profile_store inner;
};

} // namespace

class app_files_test : public QObject {
    Q_OBJECT

    std::unique_ptr<memory_profile_store> store_;
    std::unique_ptr<zavo_calc_2002_app> app_;
    CMainFrame& frame() const { return app_->main_frame(); }

    // Opens a scenario whose Corn price is 3.5 and types 4.25 over it; nullptr when it does not open.
    CChildFrame* open_changed_scenario(const QString& path) const {
        write_scenario(path, 3.5);
        QString error;
        CChildFrame* window = frame().open_document_file(path, error);
        if (window)
            enter(corn_price(*window), "4.25");
        return window;
    }

    // File > Save, answering any message box with OK; the texts it showed.
    QStringList messages_of_save() const {
        message_box_answer ok(QMessageBox::Ok);
        frame().command(command_id::file_save)->trigger();
        return ok.texts;
    }

    // File > Open of `path` in the file dialog, answering any message box with OK; the texts it showed.
    QStringList messages_of_open(const QString& path) const {
        message_box_answer ok(QMessageBox::Ok);
        file_dialog_answer pick(path);
        frame().command(command_id::file_open)->trigger();
        return ok.texts;
    }

private slots:
    void init() {
        reset_settings_write_failure_report();
        store_ = std::make_unique<memory_profile_store>();
        app_ = start_app(*store_);
        QVERIFY(app_);
    }
    void cleanup() {
        message_box_answer discard(QMessageBox::Discard);
        app_.reset();
        store_.reset();
    }

    void a_file_that_is_not_a_scenario_is_refused() {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        const QString path = folder.filePath("mine.ini");
        write_bytes(path, content);
        const QStringList refusal = messages_of_open(path);
        QCOMPARE(refusal.size(), 1);
        QVERIFY2(refusal.front().contains("is not a scenario file"), qPrintable(refusal.front()));
        QCOMPARE(frame().child_frames().size(), 1);
        QVERIFY(frame().active_document()->path_name().isEmpty());
        // Saving what is open cannot reach the refused file.
        QCOMPARE(bytes_of(path), content);
    }
    void a_file_that_is_not_a_scenario_is_refused_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("plain text") << QByteArray("Shopping list\nmilk\neggs\n");
        QTest::newRow("picture") << QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010806"
                                                        "0000001f15c4890000000d49444154789c6360000002000001e2"
                                                        "21bc330000000049454e44ae426082");
        QTest::newRow("broken ini") << QByteArray("[Settings\nState FIPS=17\nCounty FIPS=1\n");
        QTest::newRow("settings of another program") << QByteArray("[General]\nwidth=800\n");
    }

    void a_scenario_with_a_mistaken_value_opens_with_a_warning() {
        QTemporaryDir folder;
        const QString path = folder.filePath("mine.ini");
        write_bytes(path, QByteArray("[Settings]\nState FIPS=99\n"));
        const QStringList warning = messages_of_open(path);
        QCOMPARE(warning.size(), 1);
        QVERIFY2(warning.front().contains("look mistaken") && warning.front().contains("State FIPS"),
                 qPrintable(warning.front()));
        QCOMPARE(frame().active_document()->path_name(), path);
    }

    // A number read by its leading digits opens as it always did, and is listed.
    void a_number_read_by_its_leading_digits_is_listed_when_it_opens() {
        QTemporaryDir folder;
        const QString path = folder.filePath("comma.ini");
        write_bytes(path, QByteArray("[Settings]\nPrice Corn=4,50\n"));
        const QStringList warning = messages_of_open(path);
        QCOMPARE(warning.size(), 1);
        QVERIFY2(warning.front().contains("Price Corn = 4,50 is read as 4: "), qPrintable(warning.front()));
        QCOMPARE(frame().active_document()->policy.inputs.price[crop_corn], 4.0);
    }

    void a_scenario_opens_and_saves_with_its_mark() {
        QTemporaryDir folder;
        const QString path = write_scenario(folder.filePath("farm.ini"), 3.5);
        QString error;
        CChildFrame* window = frame().open_document_file(path, error);
        QVERIFY2(window, qPrintable(error));
        QCOMPARE(window->windowTitle(), QString("farm.ini[*]"));
        QVERIFY(!window->isWindowModified());

        enter(corn_price(*window), "4.25");
        QVERIFY(window->isWindowModified());
        QVERIFY(frame().isWindowModified());
        QVERIFY(messages_of_save().isEmpty()); // success says nothing
        QVERIFY(!window->isWindowModified());
        QCOMPARE(stored_corn_price(path), 4.25);
    }

    void a_failed_save_says_so_and_leaves_the_old_file() {
        QFETCH(bool, full);
        failing_folder folder;
        if (!folder.mounted() && (full || ::geteuid() == 0))
            QSKIP("this case needs a tmpfs mount (root with mount permission)");
        const QString path = write_scenario(folder.file("farm.ini"), 3.5);
        const QByteArray before = bytes_of(path);
        QString error;
        CChildFrame* window = frame().open_document_file(path, error);
        QVERIFY2(window, qPrintable(error));
        enter(corn_price(*window), "4.25");
        if (full)
            folder.fill();
        else
            QVERIFY(folder.make_read_only());
        const QStringList failure = messages_of_save();
        QCOMPARE(failure.size(), 1);
        QVERIFY2(failure.front().contains("Cannot write"), qPrintable(failure.front()));
        QCOMPARE(bytes_of(path), before);
        QVERIFY(window->isWindowModified());

        // Room again: the same command succeeds and says nothing.
        if (full)
            folder.empty();
        else
            QVERIFY(folder.make_writable());
        QVERIFY(messages_of_save().isEmpty());
        QVERIFY(bytes_of(path) != before);
        QVERIFY(!window->isWindowModified());
    }
    void a_failed_save_says_so_and_leaves_the_old_file_data() {
        QTest::addColumn<bool>("full");
        QTest::newRow("read-only folder") << false;
        QTest::newRow("full file system") << true;
    }

    void closing_a_changed_document_asks_first() {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(double, stored_price);
        QTemporaryDir folder;
        const QString path = folder.filePath("farm.ini");
        CChildFrame* window = open_changed_scenario(path);
        QVERIFY(window);
        {
            message_box_answer reply(static_cast<QMessageBox::StandardButton>(answer));
            QCOMPARE(window->close(), closes);
            QCOMPARE(reply.texts, QStringList({"Save changes?"}));
        }
        QCOMPARE(frame().child_frames().size(), closes ? 1 : 2);
        QCOMPARE(stored_corn_price(path), stored_price);
    }
    void closing_a_changed_document_asks_first_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<double>("stored_price");
        QTest::newRow("Save") << int(QMessageBox::Save) << true << 4.25;
        QTest::newRow("Discard") << int(QMessageBox::Discard) << true << 3.5;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << 3.5;
    }

    void exit_asks_too_and_cancel_keeps_the_app() {
        QTemporaryDir folder;
        const QString path = folder.filePath("farm.ini");
        CChildFrame* window = open_changed_scenario(path);
        QVERIFY(window);
        {
            message_box_answer cancel(QMessageBox::Cancel);
            frame().command(command_id::app_exit)->trigger();
            QCOMPARE(cancel.texts, QStringList({"Save changes?"}));
        }
        QVERIFY(frame().isVisible());
        QCOMPARE(frame().child_frames().size(), 2);
    }

    // Two untitled documents with inputs: Exit asks about each, and Discard
    // leaves the remembered inputs as they were.
    void exit_asks_about_every_changed_untitled_document() {
        CChildFrame* first = frame().child_frames().front();
        CChildFrame* second = frame().on_file_new();
        enter(corn_price(*first), "4.10");
        enter(corn_price(*second), "4.20");
        const std::optional<std::string> remembered = store_->raw_text("Settings", "Price Corn");
        {
            message_box_answer discard(QMessageBox::Discard);
            frame().command(command_id::app_exit)->trigger();
            QCOMPARE(discard.texts, QStringList({"Save changes?", "Save changes?"}));
        }
        QVERIFY(frame().child_frames().isEmpty());
        QCOMPARE(store_->raw_text("Settings", "Price Corn"), remembered);
    }

    // Save for an untitled document asks where, and saves as .zavo.
    void save_on_exit_asks_where_to_save_an_untitled_document() {
        QTemporaryDir folder;
        CChildFrame* window = frame().child_frames().front();
        enter(corn_price(*window), "4.10");
        {
            message_box_answer save(QMessageBox::Save);
            file_dialog_answer pick(folder.filePath("north-farm"));
            frame().command(command_id::app_exit)->trigger();
            QCOMPARE(save.texts, QStringList({"Save changes?"}));
        }
        QVERIFY(frame().child_frames().isEmpty());
        QCOMPARE(stored_corn_price(folder.filePath("north-farm.zavo")), 4.1);
        // The remembered inputs follow a saved document, as they follow any kept one.
        QCOMPARE(store_->raw_text("Settings", "Price Corn"), std::optional<std::string>("4.100000"));
    }

    // File > Recent Files: the last eight opened, newest first, in the
    // application's own group; a file no longer there leaves with a word.
    void recent_files_keep_the_last_eight_and_drop_a_missing_one() {
        QTemporaryDir folder;
        QSettings settings(folder.filePath("app.conf"), QSettings::IniFormat);
        frame().remember_placement_in(&settings);
        QString error;
        for (int k = 0; k < 10; ++k)
            QVERIFY(frame().open_document_file(
                write_scenario(folder.filePath(QStringLiteral("farm%1.zavo").arg(k)), 3.0 + k), error));
        const QStringList paths = frame().recent().paths();
        QCOMPARE(paths.size(), 8);
        QCOMPARE(QFileInfo(paths.front()).fileName(), "farm9.zavo");
        QCOMPARE(QFileInfo(paths.back()).fileName(), "farm2.zavo");
        settings.sync();
        QCOMPARE(settings.value("Recent File List/File1").toString(), paths.front());
        QVERIFY(!settings.contains("Recent File List/File9"));
        QCOMPARE(frame().findChild<QMenu*>("recent_files_menu")->actions().size(), 8);

        QVERIFY(QFile::remove(paths[3]));
        {
            message_box_answer ok;
            QVERIFY(!frame().open_recent_file(paths[3]));
            QCOMPARE(ok.texts.size(), 1);
            QVERIFY2(ok.texts.front().contains("no longer there"), qPrintable(ok.texts.front()));
        }
        QCOMPARE(frame().recent().paths().size(), 7);
        QVERIFY(!frame().recent().paths().contains(paths[3]));
        frame().remember_placement_in(nullptr);
    }

    void an_unchanged_document_closes_without_asking() {
        QTemporaryDir folder;
        const QString path = write_scenario(folder.filePath("farm.ini"), 3.5);
        QString error;
        CChildFrame* window = frame().open_document_file(path, error);
        QVERIFY(window);
        // Focus passing through a field changes nothing.
        corn_price(*window).setFocus();
        QTest::keyClick(&corn_price(*window), Qt::Key_Tab);
        message_box_answer reply(QMessageBox::Cancel);
        QVERIFY(window->close());
        QVERIFY(reply.texts.isEmpty());
    }

    void the_same_file_opened_twice_shows_its_window() {
        QTemporaryDir folder;
        const QString path = write_scenario(folder.filePath("farm.ini"), 3.5);
        QString error;
        CChildFrame* first = frame().open_document_file(path, error);
        QVERIFY(first);
        frame().on_file_new();
        QVERIFY(frame().mdi_area().activeSubWindow() != first);
        {
            file_dialog_answer pick(folder.path() + "/./farm.ini");
            frame().command(command_id::file_open)->trigger();
        }
        QCOMPARE(frame().child_frames().size(), 3);
        QCOMPARE(frame().mdi_area().activeSubWindow(), first);
    }

    void a_bad_file_on_the_command_line_leaves_a_new_document() {
        QTemporaryDir folder;
        const QString path = folder.filePath("notes.txt");
        write_bytes(path, "not a scenario\n");
        memory_profile_store store;
        message_box_answer ok(QMessageBox::Ok);
        auto app = start_app(store, {path});
        QVERIFY(app);
        QCOMPARE(ok.texts.size(), 1);
        QVERIFY(app->main_frame().isVisible());
        QCOMPARE(app->main_frame().child_frames().size(), 1);
        QVERIFY(app->main_frame().active_document()->path_name().isEmpty());
    }

    void a_file_on_the_command_line_shows_its_warnings_once_the_window_is_up() {
        QFETCH(QByteArray, content);
        QFETCH(QString, warned_value);
        QTemporaryDir folder;
        const QString path = folder.filePath("farm.ini");
        write_bytes(path, content);
        QStringList shown;
        {
            memory_profile_store store;
            message_box_answer ok(QMessageBox::Ok);
            auto app = start_app(store, {path});
            QVERIFY(app);
            QVERIFY(ok.texts.isEmpty()); // nothing stops start-up before the event loop
            QCOMPARE(app->main_frame().active_document()->path_name(), path);
            QTest::qWait(100);
            QVERIFY(app->main_frame().isVisible());
            shown = ok.texts;
        }
        QCOMPARE(shown, messages_of_open(path)); // File > Open tells the same, in one box
        if (warned_value.isEmpty()) {
            QVERIFY(shown.isEmpty());
        } else {
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown.front().contains("look mistaken") && shown.front().contains(warned_value),
                     qPrintable(shown.front()));
        }
    }
    void a_file_on_the_command_line_shows_its_warnings_once_the_window_is_up_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("warned_value");
        QTest::newRow("unknown key") << QByteArray(
                                            "[Settings]\nState FIPS=17\nCounty FIPS=1\nNo Such Key=1\n")
                                     << "No Such Key";
        QTest::newRow("clean") << QByteArray("[Settings]\nState FIPS=17\nCounty FIPS=1\n") << QString();
    }

    // The user's own settings file, as the app opens it: a FIFO there would
    // hang start-up. It is renamed aside and the app says so, once.
    void a_settings_file_that_fails_the_checks_is_set_aside_and_said_once() {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (config.isEmpty())
            QSKIP("needs a configuration folder of the test's own (XDG_CONFIG_HOME, as ctest sets it)");
        const QString file = config + "/Tolvan/Zavo Calculator 2002.conf";
        QVERIFY(QDir().mkpath(config + "/Tolvan"));
        QFile::remove(file);
        QFile::remove(file + ".set-aside");
        QCOMPARE(::mkfifo(file.toLocal8Bit().constData(), 0600), 0);
        QStringList notices;
        for (int run = 0; run < 2; ++run) {
            qsettings_profile_store settings;
            const std::unique_ptr<QSettings> placement = settings.open_same_store();
            zavo_calc_2002_app app(settings, placement.get());
            app.set_settings_notice(QString::fromStdString(settings.set_aside_notice()));
            QVERIFY(app.init_instance({}));
            if (const auto* box = find_control<QMessageBox>(app.main_frame(), "notice"))
                notices << box->text();
        }
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.front().startsWith("Your remembered settings were not read: cannot read " + file +
                                            ": is a FIFO, not a regular file; it was renamed to " + file +
                                            ".set-aside"),
                 qPrintable(notices.front()));
        struct stat aside {};
        QCOMPARE(::stat((file + ".set-aside").toLocal8Bit().constData(), &aside), 0);
        QVERIFY(S_ISFIFO(aside.st_mode));
    }

    void a_settings_store_that_cannot_be_written_is_reported_once() {
        unwritable_store store;
        {
            auto app = start_app(store);
            QVERIFY(app);
            app->main_frame().on_file_new();
            message_box_answer ok(QMessageBox::Ok);
            QVERIFY(app->main_frame().close_all_documents());
            QCOMPARE(ok.texts.size(), 1);
            QVERIFY(ok.texts.front().contains("could not be stored"));
        }
        QVERIFY(settings_write_failure_reported());
    }

    void the_settings_store_reports_a_write_that_failed() {
        QFETCH(bool, full);
        failing_folder folder;
        if (!folder.mounted() && (full || ::geteuid() == 0))
            QSKIP("this case needs a tmpfs mount (root with mount permission)");
        if (full)
            folder.fill();
        else
            QVERIFY(folder.make_read_only());
        qsettings_profile_store store(folder.file("settings.ini").toStdString(),
                                      qsettings_profile_store::ini_access::update);
        farm_policy policy;
        policy.set_unit_count(crop_corn, 7);
        policy.save_settings(store);
        QVERIFY(!store.flush());
    }
    void the_settings_store_reports_a_write_that_failed_data() {
        QTest::addColumn<bool>("full");
        QTest::newRow("read-only folder") << false;
        QTest::newRow("full file system") << true;
    }

    void a_display_nobody_answers_counts_as_none() {
        QVERIFY(!x_display_reachable(":987"));
        QVERIFY(!x_display_reachable("garbage"));
        // A listening socket where an X server would be.
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(server >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const char name[] = "/tmp/.X11-unix/X987";
        std::memcpy(address.sun_path + 1, name, sizeof name - 1);
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + sizeof name);
        QVERIFY(::bind(server, reinterpret_cast<sockaddr*>(&address), length) == 0);
        QVERIFY(::listen(server, 1) == 0);
        QVERIFY(x_display_reachable(":987"));
        QVERIFY(x_display_reachable(":987.0"));
        ::close(server);

        // The program's own check reads the environment.
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        qunsetenv("QT_QPA_PLATFORM");
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("DISPLAY", ":987");
        const std::string reason = missing_display_reason();
        qputenv("QT_QPA_PLATFORM", platform);
        qputenv("DISPLAY", display);
        if (!wayland.isEmpty())
            qputenv("WAYLAND_DISPLAY", wayland);
        QVERIFY(reason.starts_with("no display is available"));
    }
};

QTEST_MAIN(app_files_test)
#include "app_files_test.moc"
