#pragma once

#include "model/farm_policy.h"

class doc_zavo_calc;

// The document as the user sees it: its policy with what the form shows
// written over it (the form reaches the policy itself only on Show Crops, save
// and close). The copy rates on the document's data set.
farm_policy snapshot_document(const doc_zavo_calc& document);
