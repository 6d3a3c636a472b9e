#ifndef KORTopReportAtom_h
#define KORTopReportAtom_h

#include "KORBaseUnknown_var.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORReportAtom.h"

// An atom of cells of one level (the atom owns its list).
class KORTopReportAtom : public KORReportAtom
{
public:
  // The atom of the level of the first cell; a null or empty list raises the internal error.
  static KORTopReportAtom* CreateTopReportAtom(KORBaseUnknown_var iGeometry, KORListValKORBaseUnknown_var* iCells);
  static KORTopReportAtom* CreateTopReportAtom(KORBaseUnknown_var iGeometry, KORBaseUnknown_var iCell);

  KORBrpObject* GetNode(KORBrpGraph* iGraph, KORBrpScope* iScope) override;
  ~KORTopReportAtom() override;
  virtual KORListValKORBaseUnknown_var* GetTopoElts() const;
  virtual int GetTopoNbr() const;
  // Appends cells of the atom's level (else the input error), without duplicates.
  virtual void AddTopos(KORBaseUnknown_var iGeometry, const KORListValKORBaseUnknown_var* iCells);

protected:
  explicit KORTopReportAtom(const KORListValKORBaseUnknown_var& iCells);
  virtual int GetLevel() const = 0;

  KORListValKORBaseUnknown_var* _cells;
};

#endif
