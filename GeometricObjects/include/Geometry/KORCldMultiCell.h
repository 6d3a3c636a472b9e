#ifndef KORCldMultiCell_h
#define KORCldMultiCell_h

#include "KORCldCell.h"
#include "KORCldTernaryFlag.h"

class KORCldFlgCell;
class KORCldUniCell;
class KORListPtrKORCldCell;

extern const IID IID_KORCldMultiCell;

// A cell made of single cells over the same points; each sub-cell has its own cell flags.
class KORCldMultiCell : public KORCldCell
{
  KORDeclareInterface(KORCldMultiCell)

public:
  virtual int GetNbSubCells() const = 0;
  virtual KORCldUniCell* GetSubCell(int iRank) const = 0;
  virtual void GetSubCells(KORListPtrKORCldCell& oCells) const = 0;
  virtual void RemoveSubCell(const KORCldUniCell* iCell) = 0;
  virtual void RemoveSubCell(int iRank) = 0;
  virtual KORCldTernaryFlag GetSubCellActivity(int iRank) const = 0;
  virtual void SetSubCellActivity(int iRank, KORCldTernaryFlag iActivity) = 0;
  virtual unsigned char GetSubCellProtection(int iRank) const = 0;
  virtual void SetSubCellProtection(int iRank) = 0;
  virtual void UnsetSubCellProtection(int iRank) = 0;
  virtual KORCldTernaryFlag GetSubCellVisibility(int iRank) const = 0;
  virtual void SetSubCellVisibility(int iRank, KORCldTernaryFlag iVisibility) = 0;
  virtual KORCldTernaryFlag GetSubCellSelection(int iRank) const = 0;
  virtual void SetSubCellSelection(int iRank, KORCldTernaryFlag iSelection) = 0;
  virtual KORCldFlgCell GetSubCellFlag(int iRank) const = 0;
  virtual void SetSubCellFlag(int iRank, const KORCldFlgCell& iFlag) = 0;
};

KORDeclareHandler(KORCldMultiCell, KORCldCell);

#endif
