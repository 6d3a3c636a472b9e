#ifndef KORCldSetOfGridsTOV_h
#define KORCldSetOfGridsTOV_h

#include "KORCldMultiCellTOV.h"

class KORCldGrid;
class KORMathAxis;

inline constexpr KORTOVClassConstants KORCldSetOfGridsTOVConstants{"KORCldSetOfGridsTOV", 407, 0x0D122306u, 75};

// A set of grids (persistent type 407): a multi-cell whose sub-cells are grids on its set of points.
class KORCldSetOfGridsTOV : public KORCldMultiCellTOV
{
  KORDeclareTOVClass

public:
  KORCldSetOfGridsTOV();
  ~KORCldSetOfGridsTOV() override;
  KORCldSetOfGridsTOV(const KORCldSetOfGridsTOV&) = delete;
  KORCldSetOfGridsTOV& operator=(const KORCldSetOfGridsTOV&) = delete;

  // iOther must be a set of grids; on the same set of points its sub-cells are shared, otherwise copied.
  void DuplicateInside(const KORCldCell* iOther) override;
  // True when every grid has a probe axis, all of parallel directions (oAxis: the first one).
  unsigned char HasAProbeAxis(KORMathAxis& oAxis) const;
  // A grid on another set of points is ignored with a warning printed once; another kind silently.
  void AddGrid(KORCldGrid* iGrid);
  void InsertGridAt(KORCldGrid* iGrid, int iRank);
  int GetNbGrids() const { return GetNbSubCells(); }
  KORCldGrid* GetGrid(int iRank) const;
  void GetGrids(KORListPtrKORCldCell& oGrids) const { GetSubCells(oGrids); }
  void RemoveGrid(int iRank) { RemoveSubCell(iRank); }
  void RemoveGrid(KORCldGrid* iGrid);

  int GetType() const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Dump(KORTOVOutput& oOutput) const override;

protected:
  unsigned int SubCellCode() const override;
};

#endif
