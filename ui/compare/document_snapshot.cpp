/*
 * Copies the document's policy and, when a main view exists, writes the form's current fields over
 * the copy.
 */
#include "ui/compare/document_snapshot.h"

#include "ui/document/doc_zavo_calc.h"
#include "ui/view/view_zavo_calc_2002.h"

farm_policy snapshot_document(const doc_zavo_calc& document) {
    farm_policy snapshot = document.policy;
    if (const view_zavo_calc_2002* view = document.main_view())
        view->save_form_into(snapshot);
    return snapshot;
}
