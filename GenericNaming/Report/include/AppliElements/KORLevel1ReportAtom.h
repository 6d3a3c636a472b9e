#ifndef KORLevel1ReportAtom_h
#define KORLevel1ReportAtom_h

#include "KORTopReportAtom.h"

// The atom of cells of level 1 (faces, edges and vertices of the current topology).
class KORLevel1ReportAtom : public KORTopReportAtom
{
public:
  // Copies the list.
  explicit KORLevel1ReportAtom(const KORListValKORBaseUnknown_var& iCells);
  ~KORLevel1ReportAtom() override;

protected:
  int GetLevel() const override;
};

#endif
