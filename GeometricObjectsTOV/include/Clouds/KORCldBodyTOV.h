#ifndef KORCldBodyTOV_h
#define KORCldBodyTOV_h

#include "KORCldCellEntry.h"
#include "KORCldFlgCell.h"
#include "KORCldFlgPoint.h"
#include "KORCldGenEntityTOV.h"
#include "KORCldTernaryFlag.h"

class KORCldBody;
class KORCldCell;
class KORListPtrKORCldCell;
class KORRawColldouble;
class KORRawCollfloat;
class KORRawCollint;

inline constexpr KORTOVClassConstants KORCldBodyTOVConstants{"KORCldBodyTOV", 400, 0x0D110004u, 75};

// The top entity of a point cloud (persistent type 400): cells on one set of points, each with a cell
// flag word, a characteristic distance, and one built-in iterator over the cells.
class KORCldBodyTOV : public KORCldGenEntityTOV
{
  KORDeclareTOVClass

public:
  KORCldBodyTOV();
  ~KORCldBodyTOV() override;
  KORCldBodyTOV(const KORCldBodyTOV&) = delete;
  KORCldBodyTOV& operator=(const KORCldBodyTOV&) = delete;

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

  double GetCharacteristicDistance() const { return _distance; }
  void SetCharacteristicDistance(double iDistance);
  // Points added to the set of points only.
  void AddPoint(const double* const iCoords, int& oIndex);
  void AddPoint(const float* const iCoords, int& oIndex);
  void AddPoints(int iNbPoints, const double* iCoords, int*& ioIndices);
  void AddPoints(int iNbPoints, const float* iCoords, int*& ioIndices);

  // A body on the same set of points gives its entries; another's cells are copied into a new body,
  // whose copies this body shares.
  KORCldBody* AddBody(const KORCldBody* iBody);
  // A cell on another set of points is copied onto this one; the cell added is returned.
  KORCldCell* AddCell(const KORCldCell* iCell);
  void RemoveCell(const KORCldCell* iCell);

  void GetAllCells(KORListPtrKORCldCell& oCells, unsigned int iType, unsigned char iFlag) const;
  void GetActiveCells(KORListPtrKORCldCell& oCells, unsigned int iType, unsigned char iFlag) const;
  void GetProtectedCells(KORListPtrKORCldCell& oCells, unsigned int iType, unsigned char iFlag) const;
  void GetVisibleCells(KORListPtrKORCldCell& oCells, unsigned int iType, unsigned char iFlag) const;
  void GetSelectedCells(KORListPtrKORCldCell& oCells, unsigned int iType, unsigned char iFlag) const;
  void GetFlaggedCells(KORListPtrKORCldCell& oCells, const KORCldFlgCell& iMask, const KORCldFlgCell& iValues,
                       unsigned int iType, unsigned char iFlag) const;

  // The iterator: the cells of a type whose flag word F has (F & mask) == values.
  void Init(unsigned int iType) const;
  void Init(const KORCldFlgCell& iMask, const KORCldFlgCell& iValues, unsigned int iType) const;
  void Init(const KORCldCell* iCell) const;
  unsigned char More() const { return _itrCell != 0; }
  void Next() const;
  // The current cell; "GeoObInInvalidPointer" ("_ItrCell") without one, as every current-cell accessor.
  KORCldCell* GetCell() const;
  KORCldTernaryFlag GetCellActivity() const;
  void SetCellActivity(KORCldTernaryFlag iActivity);
  unsigned char GetCellProtection() const;
  void SetCellProtection();
  void UnsetCellProtection();
  KORCldTernaryFlag GetCellVisibility() const;
  void SetCellVisibility(KORCldTernaryFlag iVisibility);
  KORCldTernaryFlag GetCellSelection() const;
  void SetCellSelection(KORCldTernaryFlag iSelection);
  KORCldFlgCell GetCellFlag() const;
  void SetCellFlag(const KORCldFlgCell& iFlag);

  void Clear() override;
  int GetType() const override;
  long GetSize() const override;
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  void Dump(KORTOVOutput& oOutput) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

protected:
  void ComputeBoundingBox() const override;
  [[noreturn]] void NoCurrentCellError() const;

private:
  // A new cell of iCell's kind on this body's set of points, holding copies of its points.
  KORCldCell* CopyCell(const KORCldCell* iCell, const char* iArgument);
  void AppendEntry(const KORCldFlgCell& iFlag, KORCldCell* iCell);
  // The cells of the entries that iKeep accepts, of type iType (with the sub-cells of multi-cells
  // when iSubCells).
  template <class Keep>
  void ListCells(KORListPtrKORCldCell& oCells, unsigned int iType, bool iSubCells, const Keep& iKeep) const;
  // The first matching entry from iFrom on (0 for none).
  int NextMatch(int iFrom) const;
  KORCldCellEntry& Current() const;

  double _distance = 0.0;
  mutable KORCldCellEntries _entries;
  mutable int _itrCell = 0;
  mutable unsigned int _itrType = 0;
  mutable unsigned int _itrMask = 0;
  mutable unsigned int _itrValues = 0;
};

#endif
