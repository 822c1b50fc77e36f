#pragma once
// What a list shows, as tests compare it: each row's six texts, and which rows are selected.
#include <vector>

#include "support/PersonFields.h"

class CListCtrl;

std::vector<PersonFields> RowsOf(const CListCtrl& list);
std::vector<int> SelectedRowsOf(const CListCtrl& list);
