#include "KORLevel1ReportAtom.h"

KORLevel1ReportAtom::KORLevel1ReportAtom(const KORListValKORBaseUnknown_var& iCells) : KORTopReportAtom(iCells) {}

KORLevel1ReportAtom::~KORLevel1ReportAtom() = default;

int KORLevel1ReportAtom::GetLevel() const { return 1; }
