#pragma once

#include <QString>

class CChildFrame;
class QMdiArea;
class profile_store;
class rating_data_source;

// Makes documents with their window and form inside the main window's document
// area. New documents are titled "ZavoCalc1", "ZavoCalc2", ... in order.
class document_template {
public:
    document_template(QMdiArea& area, profile_store& settings, rating_data_source& rating_data);

    // A new document from the stored settings; a new farm's without the last farmer's units.
    CChildFrame* open_new_document(bool new_farm = false);
    // A document from a scenario file; null with the reason when it cannot be read.
    CChildFrame* open_document_file(const QString& path, QString& error);

private:
    CChildFrame* show_frame(CChildFrame* frame);

    QMdiArea& area_;
    profile_store& settings_;
    rating_data_source& rating_data_;
    int untitled_count_ = 0;
};
