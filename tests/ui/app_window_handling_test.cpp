// Document windows in the main window: cascading, the Window menu and its
// keys, the application icon, and the main window's remembered placement.

#include "model/memory_profile_store.h"
#include "tests/ui/control_lookup.h"
#include "ui/app/zavo_calc_2002_app.h"
#include "ui/compare/coverage_compare_window.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/frame/child_frame.h"
#include "ui/frame/command_ids.h"
#include "ui/frame/main_frame.h"
#include "ui/frame/screen_fit.h"
#include "ui/frame/window_menu.h"
#include "ui/frame/window_placement.h"
#include "ui/help/about_dialog.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <memory>

namespace {
// Builds the Window menu as one list of strings: each document action's text, with " *" appended
// to the checked one, so a test can check the order and the current document in a single
// comparison, e.g. {"&1 ZavoCalc1", "&2 ZavoCalc2 *"}.
QStringList listed_titles(const window_menu& menu) {
    QStringList titles;
    for (const QAction* action : menu.document_actions())
        titles << action->text() + (action->isChecked() ? " *" : "");
    return titles;
}
} // namespace

// Each test starts its own app on a fresh in-memory store made in init, and cleanup resets the app
// before the store it was started on, so the app never outlives that store.
class app_window_handling_test : public QObject {
    Q_OBJECT

    std::unique_ptr<memory_profile_store> store_;
    // Null until start runs, so the accessors below may only be called after start.
    std::unique_ptr<zavo_calc_2002_app> app_;
    CMainFrame& frame() const { return app_->main_frame(); }
    QMdiArea& area() const { return frame().mdi_area(); }
    // The Window menu is found among the frame's children by its object name, not through the menu
    // bar.
    window_menu& menu() const { return control_at<window_menu>(frame(), "window_menu"); }
    QAction& command(int id) const { return *frame().command(id); }

    // Placement settings are optional and passed straight to the app. The test waits until the
    // frame is exposed and makes it the active window, so geometry reads and key clicks act on a
    // shown window that receives them.
    void start(QSettings* placement = nullptr) {
        app_ = std::make_unique<zavo_calc_2002_app>(*store_, placement);
        QVERIFY(app_->init_instance({}));
        QVERIFY(QTest::qWaitForWindowExposed(&frame()));
        QApplication::setActiveWindow(&frame());
    }

private slots:
    void init() { store_ = std::make_unique<memory_profile_store>(); }
    void cleanup() {
        app_.reset();
        store_.reset();
    }

    // The app opens one document when it starts, so two File New commands give three frames. Each
    // is offset from the one before by the same step, equal in x and y and at least 16; for
    // example, with a step of 24, the frames sit at (0,0), (24,24) and (48,48).
    void new_documents_cascade() {
        start();
        frame().on_file_new();
        frame().on_file_new();
        const QList<CChildFrame*> frames = frame().child_frames();
        QCOMPARE(frames.size(), 3);
        QCOMPARE(frames[0]->pos(), QPoint(0, 0));
        const QPoint step = frames[1]->pos() - frames[0]->pos();
        QVERIFY2(step.x() >= 16 && step.x() == step.y(), qPrintable(QString("step %1").arg(step.x())));
        QCOMPARE(frames[2]->pos() - frames[1]->pos(), step);

        // Cascade and Tile rearrange them all; none is left on another's place.
        command(command_id::window_tile).trigger();
        // After Tile, the first two frames' rectangles do not overlap at all.
        QCOMPARE(frames[0]->geometry().intersected(frames[1]->geometry()).isEmpty(), true);
        command(command_id::window_cascade).trigger();
        QVERIFY(frames[0]->pos() != frames[1]->pos());
    }

    // Titles are numbered with an & so the digit is the menu key, and the newest document is the
    // checked, active one.
    void window_menu_lists_the_documents_and_switches() {
        start();
        frame().on_file_new();
        frame().on_file_new();
        QCOMPARE(listed_titles(menu()), QStringList({"&1 ZavoCalc1", "&2 ZavoCalc2", "&3 ZavoCalc3 *"}));

        // Picking the first entry activates it, moves the check mark and puts its title after the
        // application name in the main title.
        menu().document_actions().front()->trigger();
        QCOMPARE(area().activeSubWindow(), frame().child_frames().front());
        QCOMPARE(listed_titles(menu()), QStringList({"&1 ZavoCalc1 *", "&2 ZavoCalc2", "&3 ZavoCalc3"}));
        QCOMPARE(frame().windowTitle(), "Zavo (sm) Calculator 2002 - ZavoCalc1");

        command(command_id::window_next).trigger();
        QCOMPARE(area().activeSubWindow()->windowTitle(), "ZavoCalc2");
        command(command_id::window_previous).trigger();
        QCOMPARE(area().activeSubWindow()->windowTitle(), "ZavoCalc1");
    }

    // Ctrl+Tab from the last document wraps to the first, and Ctrl+Shift+Tab, which Qt delivers as
    // Key_Backtab, wraps back. Each Ctrl+F4 closes the active document and leaves another one
    // active and checked. After all three are closed, the menu is empty and Close is disabled.
    void keys_switch_and_close_document_windows() {
        start();
        frame().on_file_new();
        frame().on_file_new();
        QCOMPARE(area().activeSubWindow()->windowTitle(), "ZavoCalc3");

        QTest::keyClick(&frame(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(area().activeSubWindow()->windowTitle(), "ZavoCalc1");
        QTest::keyClick(&frame(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(area().activeSubWindow()->windowTitle(), "ZavoCalc3");

        QTest::keyClick(&frame(), Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(frame().child_frames().size(), 2);
        QVERIFY(area().activeSubWindow() != nullptr);
        QCOMPARE(listed_titles(menu()).size(), 2);
        QVERIFY(listed_titles(menu()).join(' ').contains(" *"));

        QTest::keyClick(&frame(), Qt::Key_F4, Qt::ControlModifier);
        QTest::keyClick(&frame(), Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(frame().child_frames().isEmpty());
        QVERIFY(menu().document_actions().isEmpty());
        QVERIFY(!command(command_id::window_close).isEnabled());
    }

    void the_windows_carry_the_application_icon() {
        start();
        QVERIFY(!frame().windowIcon().isNull());
        // The main window's icon must offer a 256x256 image. Child frames and the About box need
        // only some size.
        QVERIFY(frame().windowIcon().availableSizes().contains(QSize(256, 256)));
        QVERIFY(!frame().child_frames().front()->windowIcon().availableSizes().isEmpty());
        about_dialog about;
        QVERIFY(!about.windowIcon().availableSizes().isEmpty());
        QVERIFY(!control_at<QLabel>(about, "application_icon").pixmap().isNull());
    }

    // The comparison window opens at its tables' width, within the screen, and
    // Escape closes it; the About box is wide enough for its title.
    void the_comparison_fits_its_tables_and_escape_closes_it() {
        // The window must fit the screen. A table may scroll sideways only when the window has
        // already been widened to at least 90% of the screen's width.
        start();
        coverage_compare_window* window = frame().on_compare_coverage();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QSize screen = frame().screen()->availableGeometry().size();
        QVERIFY(window->width() <= screen.width() && window->height() <= screen.height());
        for (QTableWidget* table : window->findChildren<QTableWidget*>())
            QVERIFY2(table->horizontalScrollBar()->maximum() == 0 || window->width() >= screen.width() * 0.9,
                     qPrintable(QString::number(window->width())));
        QTest::keyClick(window, Qt::Key_Escape);
        // QTRY_VERIFY polls the event loop, so a window that is deleted after the key event
        // returns still counts as closed.
        QTRY_VERIFY(frame().findChildren<coverage_compare_window*>().isEmpty());

        about_dialog about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // Leaves 80 pixels beyond the title's text width.
        QVERIFY(about.width() >= about.fontMetrics().horizontalAdvance(about.windowTitle()) + 80);
    }

    // Whatever the app writes on close and on destruction must be the one window_placement group.
    // Started again on the same settings, it restores both the exact geometry and the hidden
    // toolbar.
    void placement_is_remembered_in_its_own_group() {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("window.ini"), QSettings::IniFormat);
        start(&settings);
        control_at<QToolBar>(frame(), "toolbar").hide();
        frame().setGeometry(QRect(QPoint(40, 30), QSize(500, 400)));
        frame().close();
        // Destroying the app before the settings are read makes sure anything written on teardown
        // is already there.
        app_.reset();
        QCOMPARE(settings.childGroups(), QStringList({window_placement::group}));

        start(&settings);
        QCOMPARE(frame().geometry(), QRect(QPoint(40, 30), QSize(500, 400)));
        QVERIFY(!control_at<QToolBar>(frame(), "toolbar").isVisible());
    }

    // A geometry stored far off every screen must come back inside the primary screen's available
    // area.
    void a_window_stored_off_screen_opens_on_screen() {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("window.ini"), QSettings::IniFormat);
        start(&settings);
        frame().setGeometry(QRect(QPoint(9000, 7000), QSize(500, 400)));
        frame().close();
        app_.reset();

        start(&settings);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(frame().frameGeometry()),
                 qPrintable(QString("%1,%2").arg(frame().x()).arg(frame().y())));
    }

    void a_window_on_no_screen_is_brought_onto_the_primary_one() {
        QWidget window;
        window.setGeometry(QRect(QPoint(5000, 4000), QSize(300, 200)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // keep_on_screen moves the window onto the primary screen but keeps its size, as the size
        // check after it confirms.
        keep_on_screen(window);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(window.frameGeometry()));
        QCOMPARE(window.size(), QSize(300, 200));
    }

    // Worked cases: (900,600,400,300) overruns a 1024x700 screen, so x becomes 1024-400=624 and y
    // becomes 700-300=400. A negative origin clamps to 0. A rectangle larger than the screen
    // becomes the screen. On a screen at x 1024 that is 800 wide and 600 high, x becomes
    // 1824-200=1624 and y becomes 600-100=500.
    void fitting_into_the_screen() {
        const QRect screen(0, 0, 1024, 700);
        QCOMPARE(fitted_into(QRect(100, 100, 400, 300), screen), QRect(100, 100, 400, 300));
        QCOMPARE(fitted_into(QRect(900, 600, 400, 300), screen), QRect(624, 400, 400, 300));
        QCOMPARE(fitted_into(QRect(-50, -20, 400, 300), screen), QRect(0, 0, 400, 300));
        QCOMPARE(fitted_into(QRect(10, 10, 1400, 900), screen), screen);
        QCOMPARE(fitted_into(QRect(3000, 3000, 200, 100), QRect(1024, 0, 800, 600)),
                 QRect(1624, 500, 200, 100));
    }
};

// Generates main, which creates the QApplication and runs every private slot, with init and
// cleanup around each one.
QTEST_MAIN(app_window_handling_test)
#include "app_window_handling_test.moc"
