#ifndef KORCldSetOfPointsTOV_h
#define KORCldSetOfPointsTOV_h

#include "KORCldBlockArray.h"
#include "KORGeometryTOV.h"
#include "KORListPtrKORITOVObject.h"

#include <memory>

class KORCldGenEntity;
class KORMathBox;

inline constexpr KORTOVClassConstants KORCldSetOfPointsTOVConstants{"KORCldSetOfPointsTOV", 420, 0x0E000002u, 75};

// The shared store of a cloud's points (persistent type 420): single-precision coordinates and a 32-bit
// information word per point, by index from 1, and the list of the entities that use the store (not
// streamed; each entity joins it when it is attached, read back or cloned). The index table is kept
// the identity: the point of index i is record i.
class KORCldSetOfPointsTOV : public KORGeometryTOV
{
  KORDeclareTOVClass

public:
  struct KORCldPntCell
  {
    float x, y, z;
    unsigned int info;
  };

  KORCldSetOfPointsTOV();
  ~KORCldSetOfPointsTOV() override;
  KORCldSetOfPointsTOV(const KORCldSetOfPointsTOV&) = delete;
  KORCldSetOfPointsTOV& operator=(const KORCldSetOfPointsTOV&) = delete;

  // Deprecated: the box by value.
  KORMathBox GetBoundingBox() const;
  void GetBoundingBox(KORMathBox& oBox) const;

  void AddSharingEntity(const KORCldGenEntity* iEntity);
  void RemoveSharingEntity(const KORCldGenEntity* iEntity);
  void GetSoPEntities(KORListPtrKORITOVObject& oEntities) const;

  int GetNbPoints() const { return _records.Size(); }
  unsigned char AddPoint(const double* const iCoords, int& oIndex);
  unsigned char AddPoint(const float* const iCoords, int& oIndex);
  unsigned char AddPoints(int iNbPoints, const double* iCoords, int*& ioIndices);
  unsigned char AddPoints(int iNbPoints, const float* iCoords, int*& ioIndices);

  unsigned char GetCoords(int iNbPoints, const int* iIndices, double*& ioCoords) const;
  unsigned char GetCoords(int iNbPoints, const int* iIndices, float*& ioCoords) const;
  unsigned char GetCoords(int iIndex, double* const oCoords) const;
  unsigned char GetCoords(int iIndex, float* const oCoords) const;
  unsigned char GetInfo(int iIndex, unsigned int& oInfo) const;
  unsigned char GetPoint(int iIndex, double* const oCoords, unsigned int& oInfo) const;
  unsigned char GetPoint(int iIndex, float* const oCoords, unsigned int& oInfo) const;
  unsigned char GetInfos(int iNbPoints, const int* iIndices, unsigned int*& ioInfos) const;
  unsigned char GetPoints(int iNbPoints, const int* iIndices, double*& ioCoords, unsigned int*& ioInfos) const;
  unsigned char GetPoints(int iNbPoints, const int* iIndices, float*& ioCoords, unsigned int*& ioInfos) const;

  unsigned char SetCoords(int iNbPoints, const int* iIndices, const double* iCoords);
  unsigned char SetCoords(int iNbPoints, const int* iIndices, const float* iCoords);
  unsigned char SetCoords(int iIndex, const double* const iCoords);
  unsigned char SetCoords(int iIndex, const float* const iCoords);
  unsigned char SetInfo(int iNbPoints, const int* iIndices, unsigned int iInfo);
  unsigned char SetInfo(int iIndex, unsigned int iInfo);
  unsigned char SetPoint(int iIndex, const double* const iCoords, unsigned int iInfo);
  unsigned char SetPoint(int iIndex, const float* const iCoords, unsigned int iInfo);
  unsigned char SetInfos(int iNbPoints, const int* iIndices, const unsigned int* iInfos);
  unsigned char SetPoints(int iNbPoints, const int* iIndices, const double* iCoords, const unsigned int* iInfos);
  unsigned char SetPoints(int iNbPoints, const int* iIndices, const float* iCoords, const unsigned int* iInfos);
  void CleanAllInfos();
  void OptimizeMemory();

  // The record of a point (checked index).
  KORCldPntCell& ThePoint(int iIndex) { return _records.At(_indexes.At(iIndex)); }
  const KORCldPntCell& ThePoint(int iIndex) const { return _records.At(_indexes.At(iIndex)); }

  // Object model.
  int GetType() const override;
  long GetSize() const override;
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  void Dump(KORTOVOutput& oOutput) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

protected:
  void ComputeBoundingBox() const;

private:
  KORCldBlockArray<KORCldPntCell> _records;
  KORCldBlockArray<int> _indexes;
  mutable std::unique_ptr<KORMathBox> _box;
  KORListPtrKORITOVObject _sharing;
};

#endif
