#include "KORCldGenEntityTOV.h"

#include "Clouds/KORCldServices.h"
#include "KORCldGenEntity.h"
#include "KORCldSetOfPoints.h"
#include "KORCldSetOfPointsTOV.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"

#include <atomic>

KORImplementTOVMetaClass(KORCldGenEntityTOV, KORGeometryTOV)

namespace
{
// The set of an entity that must have one.
KORCldSetOfPointsTOV& SetOf(KORCldSetOfPointsTOV* iSet)
{
  if (!iSet)
    KORGeoThrowInError(0, "GeoObInInvalidPointer", "_SetOfPoints");
  return *iSet;
}
} // namespace

KORCldGenEntityTOV::KORCldGenEntityTOV() = default;

KORCldGenEntityTOV::~KORCldGenEntityTOV() = default;

KORCldGenEntity* KORCldGenEntityTOV::EntityInterface() const { return static_cast<KORCldGenEntity*>(GetInterface()); }

// --- Box ---------------------------------------------------------------------------------------------

KORMathBox& KORCldGenEntityTOV::Box() const
{
  if (!_box)
    _box = std::make_unique<KORMathBox>();
  return *_box;
}

void KORCldGenEntityTOV::DropBox() { _box.reset(); }

void KORCldGenEntityTOV::SetBox(std::unique_ptr<KORMathBox> iBox) { _box = std::move(iBox); }

void KORCldGenEntityTOV::GetBoundingBox(KORMathBox& oBox) const
{
  if (!_box || _box->IsEmpty())
    ComputeBoundingBox();
  oBox = Box();
}

KORMathBox KORCldGenEntityTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORCldGenEntityTOV::GetBoundingBox(...). "
                               "remplacer par void KORCldBodyTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

unsigned char KORCldGenEntityTOV::Reject(const double* const iCoords, double iTolerance) const
{
  if (!_box)
    ComputeBoundingBox();
  return Box().IsContaining(KORMathPoint(iCoords[0], iCoords[1], iCoords[2]), iTolerance) ? 0 : 1;
}

unsigned char KORCldGenEntityTOV::Reject(const float* const iCoords, float iTolerance) const
{
  const double coords[3] = {iCoords[0], iCoords[1], iCoords[2]};
  return Reject(coords, static_cast<double>(iTolerance));
}

unsigned char KORCldGenEntityTOV::Reject(int iIndex, double iTolerance) const
{
  double coords[3];
  GetIdxCoords(iIndex, coords);
  return Reject(coords, iTolerance);
}

unsigned char KORCldGenEntityTOV::Reject(const KORCldGenEntity* iOther) const
{
  if (!_box)
    ComputeBoundingBox();
  KORMathBox other;
  if (iOther)
    iOther->GetBoundingBox(other);
  return Box().IsIntersecting(other, 0.0) ? 0 : 1;
}

// --- Set of points -----------------------------------------------------------------------------------

void KORCldGenEntityTOV::SetSetOfPoints(KORCldSetOfPoints* iSet)
{
  if (!iSet)
    KORGeoThrowInError(0, "GeoObInInvalidPointer", "iSet");
  if (iSet == _set)
  {
    _setImpl->AddSharingEntity(EntityInterface());
    return;
  }
  // AttachSet moves the one use from the former set to the new one.
  if (_setImpl)
    _setImpl->RemoveSharingEntity(EntityInterface());
  AttachSet(iSet);
}

void KORCldGenEntityTOV::AttachSet(KORCldSetOfPoints* iSet)
{
  if (!iSet)
    return;
  auto* impl = dynamic_cast<KORCldSetOfPointsTOV*>(GetImpl(iSet));
  if (!impl)
    KORCldServices::RaiseShouldBeA("iSet", "KORCldSetOfPoints");
  if (_set != iSet)
    SubscribeTo(iSet, _set, KORUseCountOnly);
  _set = iSet;
  _setImpl = impl;
  impl->AddSharingEntity(EntityInterface());
}

KORCldSetOfPoints* KORCldGenEntityTOV::ReadSetLink(KORTOVStream& ioStream) const
{
  KORITOVObject* link = nullptr;
  ioStream.ReadObject(link);
  auto* set = dynamic_cast<KORCldSetOfPoints*>(link);
  if (!set || !dynamic_cast<KORCldSetOfPointsTOV*>(GetImpl(set)))
    KORCldServices::RaiseBadRecord();
  return set;
}

KORCldSetOfPoints* KORCldGenEntityTOV::SetImage(KORCloneManager& iManager) const
{
  if (!_set)
    return nullptr;
  auto* image = dynamic_cast<KORCldSetOfPoints*>(iManager.ComputeImage(_set));
  if (!image)
    KORGeoThrowInternalError(0x20002, IsA());
  return image;
}

KORGeometry* KORCldGenEntityTOV::MovedImage(KORTransfoManager& iManager, KORGeometry* iLink)
{
  if (!iLink)
    return nullptr;
  KORGeometry* image = nullptr;
  iManager.Compute(iLink, image);
  if (!image || image == iLink)
    return iLink;
  SubscribeTo(image, iLink, KORUseCountOnly);
  return image;
}

bool KORCldGenEntityTOV::MoveSet(KORTransfoManager& iManager, const char* iName)
{
  if (iManager.IsIdentity())
    return false;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORCldServices::RaiseMethodCall(iName);
  KORCldSetOfPoints* image = static_cast<KORCldSetOfPoints*>(MovedImage(iManager, _set));
  if (image != _set)
  {
    _setImpl->RemoveSharingEntity(EntityInterface());
    _set = nullptr;
    _setImpl = nullptr;
    AttachSet(image);
  }
  return true;
}

void KORCldGenEntityTOV::GetSoPEntities(KORListPtrKORITOVObject& oEntities) const
{
  oEntities.RemoveAll();
  if (_setImpl)
    _setImpl->GetSoPEntities(oEntities);
}

int KORCldGenEntityTOV::GetNbTotalPoints() const { return _setImpl ? _setImpl->GetNbPoints() : 0; }

void KORCldGenEntityTOV::Clear()
{
  if (_set)
  {
    if (_setImpl)
      _setImpl->RemoveSharingEntity(EntityInterface());
    SubscribeTo(nullptr, _set, KORUseCountOnly);
    _set = nullptr;
    _setImpl = nullptr;
  }
  _box.reset();
  KORGeometryTOV::Clear();
}

KORGeometry* KORCldGenEntityTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  return dynamic_cast<KORGeometry*>(Clone(iManager));
}

// --- Points by index -----------------------------------------------------------------------------------

unsigned char KORCldGenEntityTOV::GetIdxCoords(int iNbPoints, const int* iIndices, double*& ioCoords) const
{
  return SetOf(_setImpl).GetCoords(iNbPoints, iIndices, ioCoords);
}

unsigned char KORCldGenEntityTOV::GetIdxCoords(int iNbPoints, const int* iIndices, float*& ioCoords) const
{
  return SetOf(_setImpl).GetCoords(iNbPoints, iIndices, ioCoords);
}

unsigned char KORCldGenEntityTOV::GetIdxCoords(int iIndex, double* const oCoords) const
{
  return SetOf(_setImpl).GetCoords(iIndex, oCoords);
}

unsigned char KORCldGenEntityTOV::GetIdxCoords(int iIndex, float* const oCoords) const
{
  return SetOf(_setImpl).GetCoords(iIndex, oCoords);
}

unsigned char KORCldGenEntityTOV::GetIdxInfo(int iIndex, unsigned int& oInfo) const
{
  return SetOf(_setImpl).GetInfo(iIndex, oInfo);
}

unsigned char KORCldGenEntityTOV::GetIdxPoint(int iIndex, double* const oCoords, unsigned int& oInfo) const
{
  return SetOf(_setImpl).GetPoint(iIndex, oCoords, oInfo);
}

unsigned char KORCldGenEntityTOV::GetIdxPoint(int iIndex, float* const oCoords, unsigned int& oInfo) const
{
  return SetOf(_setImpl).GetPoint(iIndex, oCoords, oInfo);
}

unsigned char KORCldGenEntityTOV::GetIdxInfos(int iNbPoints, const int* iIndices, unsigned int*& ioInfos) const
{
  return SetOf(_setImpl).GetInfos(iNbPoints, iIndices, ioInfos);
}

unsigned char KORCldGenEntityTOV::GetIdxPoints(int iNbPoints, const int* iIndices, double*& ioCoords,
                                               unsigned int*& ioInfos) const
{
  return SetOf(_setImpl).GetPoints(iNbPoints, iIndices, ioCoords, ioInfos);
}

unsigned char KORCldGenEntityTOV::GetIdxPoints(int iNbPoints, const int* iIndices, float*& ioCoords,
                                               unsigned int*& ioInfos) const
{
  return SetOf(_setImpl).GetPoints(iNbPoints, iIndices, ioCoords, ioInfos);
}

unsigned char KORCldGenEntityTOV::SetIdxCoords(int iNbPoints, const int* iIndices, const double* iCoords)
{
  return SetOf(_setImpl).SetCoords(iNbPoints, iIndices, iCoords);
}

unsigned char KORCldGenEntityTOV::SetIdxCoords(int iNbPoints, const int* iIndices, const float* iCoords)
{
  return SetOf(_setImpl).SetCoords(iNbPoints, iIndices, iCoords);
}

unsigned char KORCldGenEntityTOV::SetIdxCoords(int iIndex, const double* const iCoords)
{
  return SetOf(_setImpl).SetCoords(iIndex, iCoords);
}

unsigned char KORCldGenEntityTOV::SetIdxCoords(int iIndex, const float* const iCoords)
{
  return SetOf(_setImpl).SetCoords(iIndex, iCoords);
}

unsigned char KORCldGenEntityTOV::SetIdxInfo(int iNbPoints, const int* iIndices, unsigned int iInfo)
{
  return SetOf(_setImpl).SetInfo(iNbPoints, iIndices, iInfo);
}

unsigned char KORCldGenEntityTOV::SetIdxInfo(int iIndex, unsigned int iInfo)
{
  return SetOf(_setImpl).SetInfo(iIndex, iInfo);
}

unsigned char KORCldGenEntityTOV::SetIdxPoint(int iIndex, const double* const iCoords, unsigned int iInfo)
{
  return SetOf(_setImpl).SetPoint(iIndex, iCoords, iInfo);
}

unsigned char KORCldGenEntityTOV::SetIdxPoint(int iIndex, const float* const iCoords, unsigned int iInfo)
{
  return SetOf(_setImpl).SetPoint(iIndex, iCoords, iInfo);
}

unsigned char KORCldGenEntityTOV::SetIdxInfos(int iNbPoints, const int* iIndices, const unsigned int* iInfos)
{
  return SetOf(_setImpl).SetInfos(iNbPoints, iIndices, iInfos);
}

unsigned char KORCldGenEntityTOV::SetIdxPoints(int iNbPoints, const int* iIndices, const double* iCoords,
                                               const unsigned int* iInfos)
{
  return SetOf(_setImpl).SetPoints(iNbPoints, iIndices, iCoords, iInfos);
}

unsigned char KORCldGenEntityTOV::SetIdxPoints(int iNbPoints, const int* iIndices, const float* iCoords,
                                               const unsigned int* iInfos)
{
  return SetOf(_setImpl).SetPoints(iNbPoints, iIndices, iCoords, iInfos);
}

void KORCldGenEntityTOV::CleanAllIdxInfos() { SetOf(_setImpl).CleanAllInfos(); }

void KORCldGenEntityTOV::OptimizeMemory() { SetOf(_setImpl).OptimizeMemory(); }
