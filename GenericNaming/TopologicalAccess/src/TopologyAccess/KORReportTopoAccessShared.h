#ifndef KORReportTopoAccessShared_h
#define KORReportTopoAccessShared_h

#include "KORBaseUnknown_var.h"
#include "KORListPtrKORCell.h"
#include "KORListValKORBaseUnknown_var.h"

#include <iostream>

class KORBody;
class KORCell;

// The cell behind a handle (the cell itself for any of its interfaces), or null.
KORCell* KORTopoCellOf(const KORBaseUnknown* iElement);
// The number of an element in the traces (DumpTopo).
int KORTopoNumber(const KORBaseUnknown* iElement);
// " n1 n2 ..." or " empty list", then " (size = n)".
void KORTopoTraceList(std::ostream& oOutput, const KORListValKORBaseUnknown_var& iCells);
void KORTopoTraceCells(std::ostream& oOutput, const KORListPtrKORCell& iCells);

#endif
