#include "ui/document/document_snapshot.h"

#include "ui/document/doc_zavo_calc.h"
#include "ui/document/document_view.h"

farm_policy snapshot_document(const doc_zavo_calc& document) {
    farm_policy snapshot = document.policy;
    if (const document_view* view = document.main_view())
        view->save_form_into(snapshot);
    return snapshot;
}
