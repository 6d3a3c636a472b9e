#ifndef KORCldGenEntityTOV_h
#define KORCldGenEntityTOV_h

#include "KORGeometryTOV.h"

#include <memory>

class KORCldGenEntity;
class KORCldSetOfPoints;
class KORCldSetOfPointsTOV;
class KORMathBox;

// Base of every cloud entity (body, cells, cell geometries): the set of points it stands on (a
// reference is held on it, and the entity is in its sharing list while attached), a cached box, and
// its own subscriber links. Its points are reached by their index in the set (the Idx family).
class KORCldGenEntityTOV : public KORGeometryTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORCldGenEntityTOV() override;

  void NextSubscriber(KORGeometryTOV* iNext) override { _nextSubscriber = iNext; }
  KORGeometryTOV* NextSubscriber() const override { return _nextSubscriber; }
  void PreviousSubscriber(KORGeometryTOV* iPrevious) override { _previousSubscriber = iPrevious; }
  KORGeometryTOV* PreviousSubscriber() const override { return _previousSubscriber; }

  // Deprecated: the box by value.
  KORMathBox GetBoundingBox() const;
  // The cached box, computed when absent or empty.
  void GetBoundingBox(KORMathBox& oBox) const;

  unsigned char Reject(const KORCldGenEntity* iOther) const;
  unsigned char Reject(int iIndex, double iTolerance) const;
  unsigned char Reject(const double* const iCoords, double iTolerance) const;
  unsigned char Reject(const float* const iCoords, float iTolerance) const;

  KORCldSetOfPoints* GetSetOfPoints() const { return _set; }
  void SetSetOfPoints(KORCldSetOfPoints* iSet);
  void GetSoPEntities(KORListPtrKORITOVObject& oEntities) const;
  int GetNbTotalPoints() const;

  unsigned char GetIdxCoords(int iNbPoints, const int* iIndices, double*& ioCoords) const;
  unsigned char GetIdxCoords(int iNbPoints, const int* iIndices, float*& ioCoords) const;
  unsigned char GetIdxCoords(int iIndex, double* const oCoords) const;
  unsigned char GetIdxCoords(int iIndex, float* const oCoords) const;
  unsigned char GetIdxInfo(int iIndex, unsigned int& oInfo) const;
  unsigned char GetIdxPoint(int iIndex, double* const oCoords, unsigned int& oInfo) const;
  unsigned char GetIdxPoint(int iIndex, float* const oCoords, unsigned int& oInfo) const;
  unsigned char GetIdxInfos(int iNbPoints, const int* iIndices, unsigned int*& ioInfos) const;
  unsigned char GetIdxPoints(int iNbPoints, const int* iIndices, double*& ioCoords, unsigned int*& ioInfos) const;
  unsigned char GetIdxPoints(int iNbPoints, const int* iIndices, float*& ioCoords, unsigned int*& ioInfos) const;
  unsigned char SetIdxCoords(int iNbPoints, const int* iIndices, const double* iCoords);
  unsigned char SetIdxCoords(int iNbPoints, const int* iIndices, const float* iCoords);
  unsigned char SetIdxCoords(int iIndex, const double* const iCoords);
  unsigned char SetIdxCoords(int iIndex, const float* const iCoords);
  unsigned char SetIdxInfo(int iNbPoints, const int* iIndices, unsigned int iInfo);
  unsigned char SetIdxInfo(int iIndex, unsigned int iInfo);
  unsigned char SetIdxPoint(int iIndex, const double* const iCoords, unsigned int iInfo);
  unsigned char SetIdxPoint(int iIndex, const float* const iCoords, unsigned int iInfo);
  unsigned char SetIdxInfos(int iNbPoints, const int* iIndices, const unsigned int* iInfos);
  unsigned char SetIdxPoints(int iNbPoints, const int* iIndices, const double* iCoords, const unsigned int* iInfos);
  unsigned char SetIdxPoints(int iNbPoints, const int* iIndices, const float* iCoords, const unsigned int* iInfos);
  void CleanAllIdxInfos();
  void OptimizeMemory();

  // Leaves the set's sharing list, releases the set and forgets the box.
  void Clear() override;
  // The clone that refers to the manager's images (the manager moves them): nothing else is moved.
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;

  // The set of points, as its implementation (null without set).
  KORCldSetOfPointsTOV* SetImpl() const { return _setImpl; }

protected:
  KORCldGenEntityTOV();

  virtual void ComputeBoundingBox() const = 0;
  // The cached box, made empty when absent.
  KORMathBox& Box() const;
  bool HasBox() const { return _box != nullptr; }
  void DropBox();
  void SetBox(std::unique_ptr<KORMathBox> iBox);
  const KORMathBox* CachedBox() const { return _box.get(); }

  // The set of a record or of a clone: a reference taken and the entity put in its sharing list, so
  // that the set's compaction sees every geometry that uses it.
  void AttachSet(KORCldSetOfPoints* iSet);
  // Reads the set's link, of the right kind or the record is refused.
  KORCldSetOfPoints* ReadSetLink(KORTOVStream& ioStream) const;
  // The manager's image of the set of points (a clone links to it).
  KORCldSetOfPoints* SetImage(KORCloneManager& iManager) const;
  // Move3D of an entity: nothing for an identity, the method-call error (iName) without a
  // transformation; otherwise the set replaced by its image. Returns false for the identity.
  bool MoveSet(KORTransfoManager& iManager, const char* iName);
  // Replaces a linked object by its image under the manager when it differs (references moved).
  template <class Itf>
  void MoveLink(KORTransfoManager& iManager, Itf*& ioLink)
  {
    ioLink = static_cast<Itf*>(MovedImage(iManager, ioLink));
  }
  KORGeometry* MovedImage(KORTransfoManager& iManager, KORGeometry* iLink);
  // This entity's interface as a cloud entity.
  KORCldGenEntity* EntityInterface() const;

private:
  KORGeometryTOV* _nextSubscriber = nullptr;
  KORGeometryTOV* _previousSubscriber = nullptr;
  mutable std::unique_ptr<KORMathBox> _box;
  KORCldSetOfPoints* _set = nullptr;
  KORCldSetOfPointsTOV* _setImpl = nullptr;
};

#endif
