#include "ui/frame/document_template.h"

#include "ui/document/doc_zavo_calc.h"
#include "ui/frame/cascade_position.h"
#include "ui/frame/child_frame.h"
#include "ui/help/app_texts.h"
#include "ui/view/view_zavo_calc_2002.h"

#include <QMdiArea>

document_template::document_template(QMdiArea& area, profile_store& settings, rating_data_source& rating_data)
    : area_(area), settings_(settings), rating_data_(rating_data) {}

CChildFrame* document_template::open_new_document(bool new_farm) {
    auto document = std::make_unique<doc_zavo_calc>(settings_, &rating_data_);
    if (!document->on_new_document(new_farm ? doc_zavo_calc::new_start::new_farm
                                            : doc_zavo_calc::new_start::remembered_inputs))
        return nullptr;
    document->set_title(QString::fromUtf8(app_texts::untitled_base_name) +
                        QString::number(++untitled_count_));
    return show_frame(new CChildFrame(std::move(document)));
}

CChildFrame* document_template::open_document_file(const QString& path, QString& error) {
    auto document = std::make_unique<doc_zavo_calc>(settings_, &rating_data_);
    if (!document->on_open_document(path, error))
        return nullptr;
    return show_frame(new CChildFrame(std::move(document)));
}

CChildFrame* document_template::show_frame(CChildFrame* frame) {
    area_.addSubWindow(frame);
    // Open at the form's own size, as far as the document area allows.
    const QSize form = frame->view()->widget()->sizeHint();
    const QSize chrome = frame->sizeHint() - frame->widget()->sizeHint();
    const QSize wanted = form + chrome.expandedTo(QSize(0, 0));
    frame->resize(area_.isVisible() ? wanted.boundedTo(area_.viewport()->size()) : wanted);
    frame->move(cascade_position(area_, *frame));
    frame->show();
    return frame;
}
