// The calculator sheet on a virtual screen of a chosen size and scale
// (ZAVO_TEST_SCREEN, "WIDTHxHEIGHT" or "WIDTHxHEIGHT@SCALE"; 1024x700 when
// unset): it stays inside the screen with OK and Cancel in view, and a page
// larger than the room left scrolls; on a screen large enough it shows every
// page whole.

#include "sheet_test_support.h"
#include "test_screen.h"

#include "county/crops.h"
#include "ui/sheet/dialog_button_ids.h"
#include "ui/sheet/propsheet_calculator.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace {
QRect global_rect(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}
} // namespace

class sheet_small_screen_test : public QObject {
    Q_OBJECT

private slots:
    void ok_and_cancel_stay_in_view_and_pages_scroll() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        propsheet_calculator sheet(f.policy, nullptr);
        QVERIFY(show_active(sheet));
        const QRect screen = sheet.screen()->availableGeometry();
        qInfo("screen %dx%d, sheet wants %dx%d, has %dx%d", screen.width(), screen.height(),
              sheet.sizeHint().width(), sheet.sizeHint().height(), sheet.width(), sheet.height());

        QVERIFY(screen.contains(sheet.frameGeometry()));
        for (int id : {dialog_button_ids::ok_button, dialog_button_ids::cancel_button}) {
            const QPushButton& button = control_at<QPushButton>(sheet, id);
            QVERIFY(button.isVisible());
            QVERIFY2(screen.contains(global_rect(button)), qPrintable(QString::number(id)));
        }

        // Whole where the screen has room for it, else as large as the screen allows.
        const bool fits =
            sheet.width() >= sheet.sizeHint().width() && sheet.height() >= sheet.sizeHint().height();
        if (screen.width() >= sheet.sizeHint().width() + 100 &&
            screen.height() >= sheet.sizeHint().height() + 100)
            QVERIFY(fits);
        bool any_scrolls = false;
        for (int index = 0; index < propsheet_calculator::page_count; ++index) {
            sheet.tabs().setCurrentIndex(index);
            QApplication::processEvents();
            const auto& area = *qobject_cast<QScrollArea*>(sheet.tabs().currentWidget());
            const QWidget& page = *area.widget();
            const QSize view = area.viewport()->size();
            // What does not fit can be scrolled to; on a large screen nothing needs to be.
            QVERIFY(page.height() <= view.height() || area.verticalScrollBar()->isVisible());
            QVERIFY(page.width() <= view.width() || area.horizontalScrollBar()->isVisible());
            any_scrolls = any_scrolls || area.verticalScrollBar()->isVisible();
            if (fits) {
                QVERIFY2(!area.verticalScrollBar()->isVisible(), qPrintable(sheet.tabs().tabText(index)));
                QVERIFY(!area.horizontalScrollBar()->isVisible());
            }
        }
        QCOMPARE(any_scrolls, !fits);
    }
};

int main(int argc, char* argv[]) {
    return run_on_test_screen<sheet_small_screen_test>(argc, argv, "1024x700");
}

#include "sheet_small_screen_test.moc"
