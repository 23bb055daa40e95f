#include "ui/compare/document_snapshot.h"

#include "model/farm_policy.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/view/view_zavo_calc_2002.h"

void snapshot_document(const doc_zavo_calc& document, farm_policy& target) {
    target.copy_from(document.policy);
    if (const view_zavo_calc_2002* view = document.main_view())
        view->save_form_into(target);
}
