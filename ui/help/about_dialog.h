#pragma once

#include <QDialog>

// The About box: version line (item 1248) and build-date line (item 1245).
class about_dialog : public QDialog {
    Q_OBJECT
public:
    explicit about_dialog(QWidget* parent = nullptr);
};
