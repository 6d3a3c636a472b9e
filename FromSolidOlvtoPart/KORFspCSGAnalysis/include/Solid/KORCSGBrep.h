#ifndef KORCSGBrep_h
#define KORCSGBrep_h

#include "KORCSGUnknown.h"

#include <vector>

class KORCSGSolid;

// A B-rep solid that a smart legacy solid keeps: its legacy element and the relation numbers it is
// made of, read once at construction (none for an element that is no B-rep solid).
class KORCSGBrep : public KORCSGUnknown
{
public:
  // Raises "Impossible" when the relations of a B-rep solid cannot be read.
  KORCSGBrep(int iElement, KORCSGSolid* iSolid);
  ~KORCSGBrep() override;

  // 0 as soon as one of iRelations is not held, or when iExtra is non-zero and held; otherwise the
  // number of relations the record holds.
  int GetNbIrel(const std::vector<int>& iRelations, int iExtra) const;
  // 1 when the relation is held, else 0.
  int IsIrelIncluded(int iRelation) const;
  const std::vector<int>& GetIrels() const { return _Irels; }
  virtual void Dump() {}

private:
  std::vector<int> _Irels;
};

#endif
