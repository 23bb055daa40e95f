#include "ui/data/rating_data_pane.h"

#include "ui/data/rating_data_source.h"

#include <QDir>
#include <QFileInfo>

rating_data_pane::rating_data_pane(const rating_data_source& source, QWidget* parent)
    : QLabel(parent), source_(source) {
    setObjectName("rating_data_pane");
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    connect(&source, &rating_data_source::data_changed, this, &rating_data_pane::show_source);
    show_source();
}

void rating_data_pane::show_source() {
    if (source_.is_builtin()) {
        setText("Rating data: built-in");
        setToolTip("The rating tables built into the program");
        return;
    }
    setText("Rating data: " + QFileInfo(source_.directory()).fileName());
    setToolTip(QDir::toNativeSeparators(source_.directory()));
}
