#ifndef KORCldMultiCellTOV_h
#define KORCldMultiCellTOV_h

#include "KORCldCellEntry.h"
#include "KORCldCellTOV.h"
#include "KORCldFlgCell.h"
#include "KORCldFlgPoint.h"
#include "KORCldTernaryFlag.h"

#include <atomic>

class KORCldCell;
class KORCldUniCell;
class KORListPtrKORCldCell;
class KORRawColldouble;
class KORRawCollfloat;
class KORRawCollint;

// A cell made of single cells (its sub-cells) on the same set of points, each with a cell flag word;
// a removed sub-cell leaves its entry until Compact. Abstract: sets of scans and sets of grids.
class KORCldMultiCellTOV : public KORCldCellTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORCldMultiCellTOV() override;

  unsigned char EndOfModification();
  // Deprecated: EndOfModification.
  unsigned char EndOfCreation();

  int GetNbPoints(unsigned char iAll) const;
  void GetPoints(int& oNbPoints, int*& ioIndices) const;
  unsigned char Contains(int iIndex) const;
  void SearchIndex(const double* const iCoords, KORRawCollint& oIndices, KORRawColldouble& oDistances,
                   double iRadius) const;
  void SearchIndex(const float* const iCoords, KORRawCollint& oIndices, KORRawCollfloat& oDistances,
                   float iRadius) const;
  int GetNbActivePoints() const;
  void GetActivePoints(int& oNbPoints, int*& ioIndices) const;
  void InvertActivity();
  int GetNbProtectedPoints() const;
  void GetProtectedPoints(int& oNbPoints, int*& ioIndices) const;
  int GetNbVisiblePoints() const;
  void GetVisiblePoints(int& oNbPoints, int*& ioIndices) const;
  void InvertVisibility();
  int GetNbSelectedPoints() const;
  void GetSelectedPoints(int& oNbPoints, int*& ioIndices) const;
  void InvertSelection();
  int GetNbFlaggedPoints(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues) const;
  void GetFlaggedPoints(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues, int& oNbPoints,
                        int*& ioIndices) const;
  void Compact();

  unsigned char IsAUniCell() const { return 0; }
  unsigned char IsAMultiCell() const { return 1; }
  virtual void DuplicateInside(const KORCldCell* iOther) = 0;

  int GetNbSubCells() const;
  KORCldUniCell* GetSubCell(int iRank) const;
  void GetSubCells(KORListPtrKORCldCell& oCells) const;
  void RemoveSubCell(const KORCldUniCell* iCell);
  void RemoveSubCell(int iRank);
  KORCldTernaryFlag GetSubCellActivity(int iRank) const;
  void SetSubCellActivity(int iRank, KORCldTernaryFlag iActivity);
  unsigned char GetSubCellProtection(int iRank) const;
  void SetSubCellProtection(int iRank);
  void UnsetSubCellProtection(int iRank);
  KORCldTernaryFlag GetSubCellVisibility(int iRank) const;
  void SetSubCellVisibility(int iRank, KORCldTernaryFlag iVisibility);
  KORCldTernaryFlag GetSubCellSelection(int iRank) const;
  void SetSubCellSelection(int iRank, KORCldTernaryFlag iSelection);
  KORCldFlgCell GetSubCellFlag(int iRank) const;
  void SetSubCellFlag(int iRank, const KORCldFlgCell& iFlag);

  void Clear() override;
  long GetSize() const override;
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  void Move3D(KORTransfoManager& iManager) override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORCldMultiCellTOV();

  void ComputeBoundingBox() const override;
  // The type code of the sub-cells (scans, grids).
  virtual unsigned int SubCellCode() const = 0;
  // Appends (iAppend) or inserts at iRank a sub-cell of the kind iTypeCode on this set of points; one on
  // another set is ignored with the once-only warning iWarning.
  void AddSubCell(KORCldUniCell* iCell, unsigned int iTypeCode, int iRank, bool iAppend, std::atomic<bool>& ioWarned,
                  const char* iWarning);
  // The multi-cell part of DuplicateInside.
  void DuplicateSubCells(const KORCldCell* iOther);
  // Copy for clones: box, protection, the images of the present sub-cells with their flags, the set.
  void CopyInto(KORCldMultiCellTOV& ioCopy, KORCloneManager& iManager) const;

  KORCldCellEntries _entries;
};

#endif
