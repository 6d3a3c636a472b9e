#ifndef KORCldBody_h
#define KORCldBody_h

#include "KORCldTernaryFlag.h"
#include "KORCldTopEntity.h"

class KORCldCell;
class KORCldFlgCell;
class KORListPtrKORCldCell;

extern const IID IID_KORCldBody;

// The top of the cloud structure: it holds cells and iterates over them.
class KORCldBody : public KORCldTopEntity
{
  KORDeclareInterface(KORCldBody)

public:
  virtual double GetCharacteristicDistance() const = 0;
  virtual void SetCharacteristicDistance(double iDistance) = 0;
  virtual void AddPoint(const double* const iCoords, int& oIndex) = 0;
  virtual void AddPoint(const float* const iCoords, int& oIndex) = 0;
  virtual void AddPoints(int iNbPoints, const double* iCoords, int*& ioIndices) = 0;
  virtual void AddPoints(int iNbPoints, const float* iCoords, int*& ioIndices) = 0;
  virtual KORCldBody* AddBody(const KORCldBody* iBody) = 0;
  virtual KORCldCell* AddCell(const KORCldCell* iCell) = 0;
  virtual void RemoveCell(const KORCldCell* iCell) = 0;
  virtual void GetAllCells(KORListPtrKORCldCell& oCells, unsigned int iType,
                           unsigned char iFlag) const = 0;
  virtual void GetActiveCells(KORListPtrKORCldCell& oCells, unsigned int iType,
                              unsigned char iFlag) const = 0;
  virtual void GetProtectedCells(KORListPtrKORCldCell& oCells, unsigned int iType,
                                 unsigned char iFlag) const = 0;
  virtual void GetVisibleCells(KORListPtrKORCldCell& oCells, unsigned int iType,
                               unsigned char iFlag) const = 0;
  virtual void GetSelectedCells(KORListPtrKORCldCell& oCells, unsigned int iType,
                                unsigned char iFlag) const = 0;
  virtual void GetFlaggedCells(KORListPtrKORCldCell& oCells, const KORCldFlgCell& iMask,
                               const KORCldFlgCell& iValues, unsigned int iType,
                               unsigned char iFlag) const = 0;
  virtual void Init(const KORCldCell* iCell) const = 0;
  virtual void Init(const KORCldFlgCell& iMask, const KORCldFlgCell& iValues, unsigned int iType) const = 0;
  virtual void Init(unsigned int iType) const = 0;
  virtual unsigned char More() const = 0;
  virtual void Next() const = 0;
  virtual KORCldCell* GetCell() const = 0;
  virtual KORCldTernaryFlag GetCellActivity() const = 0;
  virtual void SetCellActivity(KORCldTernaryFlag iActivity) = 0;
  virtual unsigned char GetCellProtection() const = 0;
  virtual void SetCellProtection() = 0;
  virtual void UnsetCellProtection() = 0;
  virtual KORCldTernaryFlag GetCellVisibility() const = 0;
  virtual void SetCellVisibility(KORCldTernaryFlag iVisibility) = 0;
  virtual KORCldTernaryFlag GetCellSelection() const = 0;
  virtual void SetCellSelection(KORCldTernaryFlag iSelection) = 0;
  virtual KORCldFlgCell GetCellFlag() const = 0;
  virtual void SetCellFlag(const KORCldFlgCell& iFlag) = 0;
};

KORDeclareHandler(KORCldBody, KORCldTopEntity);

#endif
