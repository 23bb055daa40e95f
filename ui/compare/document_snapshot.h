#pragma once

class doc_zavo_calc;
class farm_policy;

// The document as the user sees it: its policy with what the form shows
// written over it (the form reaches the policy itself only on Show Crops, save
// and close). `target` must rate on the document's data set.
void snapshot_document(const doc_zavo_calc& document, farm_policy& target);
