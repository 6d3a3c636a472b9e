#ifndef KORCSGPlane_h
#define KORCSGPlane_h

#include "KORCSGDatum.h"

// A legacy plane in the tree, most often the tool of a split: migrated as a plane feature at the
// legacy plane's place; it tells the split which side of it stays.
class KORCSGPlane : public KORCSGDatum
{
  KORDeclareClass

public:
  KORCSGPlane(int iJele, KORCSGSolid* iSolid);
  // A limit of an until operation.
  KORCSGPlane(int iJele, KORCSGSolid* iSolid, int iElement);
  ~KORCSGPlane() override;

  // 1 when a plane feature was made; the polarity does not matter. A plane record that is short or
  // holds a value that is not finite raises "Impossible" and makes nothing.
  int Migre(int iPolarity) override;
  // 1 when a split by this plane keeps its negative side, 0 for the positive side; raises
  // "Impossible" as Migre does for a bad record.
  virtual int IsNegativeSide();
  // The same question as the split asks it.
  virtual int GetSplitSide() { return IsNegativeSide(); }
};

#endif
