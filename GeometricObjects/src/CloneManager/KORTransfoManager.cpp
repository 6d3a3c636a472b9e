#include "KORTransfoManager.h"

#include "KORAssociation1D.h"
#include "KORAssociation2D.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORManagerTools.h"
#include "KORMapGeoToAssoc.h"
#include "KORMath3x3Matrix.h"
#include "KORMathNonLinearTransformation.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORSurface.h"
#include "KORTOVDebug.h"
#include "KORTransfoAffinityReplace.h"
#include "KORTransfoDuplicate.h"
#include "KORTransfoNonLinear.h"
#include "KORTransfoReplace.h"
#include "KORTransfoSimplify.h"

namespace
{
constexpr int NeverRun = 0;
constexpr int HasRun = 1;
constexpr int AddedAfterRun = 2;

long SignOf(double iValue) { return iValue > 0. ? 1 : (iValue < 0. ? -1 : 0); }

int KindOf(KORTransfoManager::KORTransfoManagerType iType, bool iSimilitude)
{
  switch (iType)
  {
  case KORTransfoManager::KORTransfoShareInvariant:
    return 1;
  case KORTransfoManager::KORTransfoDuplicateAll:
    return 8;
  default:
    return iSimilitude ? 2 : 7;
  }
}

// The kind of the same manager when its set lies in another factory than its target.
int AcrossFactories(int iKind)
{
  switch (iKind)
  {
  case 1:
    return 3;
  case 2:
  case 7:
    return 4;
  case 5:
    return 6;
  case 8:
    return 9;
  default:
    return iKind;
  }
}

bool IsDuplicateAll(int iKind) { return iKind == 8 || iKind == 9; }
} // namespace

KORTransfoManager::KORTransfoManager(const KORMathTransformation& iTransformation, KORGeoFactory* iTarget,
                                     KORTransfoManagerType iType)
  : KORCloneManager(iTarget), _imageIndex(nullptr)
{
  Classify(iTransformation);
  _kind = KindOf(iType, _similitude != 0);
}

KORTransfoManager::KORTransfoManager(const KORMathNonLinearTransformation& iTransformation, KORGeoFactory* iTarget)
  : KORCloneManager(iTarget), _nonLinear(iTransformation.Duplicate()), _kind(5)
{
}

KORTransfoManager::KORTransfoManager() : KORCloneManager(nullptr)
{
  Classify(KORMathTransformation());
  _kind = 0;
}

KORTransfoManager::~KORTransfoManager() { ClearQuietly("KORTransfoManager::~KORTransfoManager"); }

void KORTransfoManager::ClearQuietly(const char* iWhere) noexcept
{
  try
  {
    Clear();
  }
  catch (const std::exception& error)
  {
    KORManagerReportError(iWhere, error);
  }
  catch (...)
  {
    KORManagerReportError(iWhere);
  }
}

void KORTransfoManager::Classify(const KORMathTransformation& iTransformation)
{
  _transformation = std::make_unique<KORMathTransformation>(iTransformation);
  _inverse.reset();
  double ratio = 1.0;
  _similitude = iTransformation.IsSimilitude(ratio) ? 1 : 0;
  _identity = 0;
  if (!_similitude)
  {
    _ratio = 1.0;
    _orientationChange = SignOf(iTransformation.GetMatrix().Determinant());
    return;
  }
  KORMathPoint center;
  double scale = 1.0;
  if (iTransformation.IsScaling(center, scale) && scale == 1.0)
  {
    _identity = 1;
    _orientationChange = 1;
    _ratio = 1.0;
    return;
  }
  _orientationChange = SignOf(ratio);
  _ratio = ratio < 0. ? -ratio : ratio;
}

// ---- Set ----

KORAssociation* KORTransfoManager::NewAssociation(KORITOVObject* iObject, KORITOVObject* iImage)
{
  const bool withImage = iImage && _transformation;
  if (KORSurface* surface = KORManagerAsSurface(iObject))
  {
    auto association = std::make_unique<KORAssociation2D>(iObject, iImage, KORAssociation::KORInputGiven, 0,
                                                          KORAssociation::Unknown, KORAssociation::Unknown);
    if (withImage)
    {
      KORMathTransformation2D onImage;
      const KORSurface* image = KORManagerAsSurface(iImage);
      if (!image || !surface->IsConfused(*_transformation, image, &onImage))
        return nullptr;
      association->SetTransfoUV(onImage);
    }
    return association.release();
  }
  if (KORCurve* curve = KORManagerAsCurve(iObject))
  {
    auto association = std::make_unique<KORAssociation1D>(iObject, iImage, KORAssociation::KORInputGiven, 0,
                                                          KORAssociation::Unknown, KORAssociation::Unknown);
    if (withImage)
    {
      KORMathTransformation1D onImage;
      const KORCurve* image = KORManagerAsCurve(iImage);
      if (!image || !curve->IsConfused(*_transformation, image, &onImage))
        return nullptr;
      association->SetTransfoW(onImage);
    }
    return association.release();
  }
  if (KORManagerAsGeometry(iObject))
    return new KORAssociation(iObject, iImage, KORAssociation::KORInputGiven, 0, KORAssociation::Unknown,
                              KORAssociation::Unknown);
  return nullptr;
}

void KORTransfoManager::Add(KORITOVObject* iObject, KORITOVObject* iImage)
{
  iObject = KORTOVDebug::kormkitf(iObject);
  iImage = KORTOVDebug::kormkitf(iImage);
  if (!iObject)
    KORGeoThrowInternalError(0x20008, "KORTransfoManager::Add");
  if (!FindAssociation(iObject))
  {
    KORAssociation* association = NewAssociation(iObject, iImage);
    if (!association)
      KORGeoThrowInternalError(0x20008, "KORTransfoManager::Add");
    Insert(iObject, association);
    if (!_variant)
      CreateTransformation();
  }
  if (_runState == HasRun)
    _runState = AddedAfterRun;
}

void KORTransfoManager::CreateTransformation()
{
  KORGeoFactory* container = GetMap().GetKey(0)->GetContainer();
  KORGeoFactory* implicit = container ? container->GetImplicitGeoFactory() : nullptr;
  if (!container || !implicit)
    KORGeoThrowInternalError(0x20008, "KORTransfoManager::CreateTransformation");
  if (!container->IsEqual(GetFactory()) && !implicit->IsEqual(GetFactory()))
    _kind = AcrossFactories(_kind);
  if (_kind == 2)
    SetVariant(std::make_unique<KORTransfoReplace>(*this, _kind, AreImagesExplicit()));
  else if (_kind == 7)
    SetVariant(std::make_unique<KORTransfoAffinityReplace>(*this, _kind, AreImagesExplicit()));
  else if (_kind == 5 || _kind == 6)
  {
    // Transformed surfaces are supports: with explicit images they go to the implicit factory.
    KORGeoFactory* target = GetFactory();
    KORGeoFactory* surfaces = target && AreImagesExplicit() ? target->GetImplicitGeoFactory() : target;
    SetVariant(std::make_unique<KORTransfoNonLinear>(*this, _kind, AreImagesExplicit(), *_nonLinear, surfaces));
  }
  else
    SetVariant(std::make_unique<KORTransfoDuplicate>(*this, _kind, AreImagesExplicit()));
}

void KORTransfoManager::SetVariant(std::unique_ptr<KORTransfoUnknown> iVariant) { _variant = std::move(iVariant); }

// ---- Run ----

void KORTransfoManager::Run()
{
  if (!_variant)
    KORGeoThrowInternalError(0x20008, "KORTransfoManager::Run");
  KORMapGeoToAssoc& map = GetMap();
  int rerun = 0;
  if (map.GetCount() > 0 && _transformationChanged && _runState != NeverRun)
  {
    Clear();
    // The images about to go may no longer serve as keys of the index.
    _imageIndex.reset();
    int flags = 0;
    if (_runState == HasRun)
    {
      rerun = 1;
      flags = IsDuplicateAll(_kind) ? 0 : KORAssociation::ResetAnalysis;
    }
    else
    {
      flags = KORAssociation::ResetImage | KORAssociation::ResetCounts | KORAssociation::ResetBox |
              (IsDuplicateAll(_kind) ? 0 : KORAssociation::ResetAnalysis);
    }
    for (int position = 0; position < map.GetCount(); ++position)
      map.GetAssociation(position)->Reset(flags);
  }
  _variant->Run(map, rerun);
  _transformationChanged = 0;
  _runState = HasRun;
}

void KORTransfoManager::Clear()
{
  if (_kind == 0)
    return;
  KORMapGeoToAssoc& map = GetMap();
  KORGeoFactory* target = GetFactory();
  // Only a replacement into another factory leaves its sources behind: in place, an object that could
  // not follow the transformation is still the caller's.
  KORGeoFactory* source = _kind == 4 && map.GetCount() > 0 ? map.GetKey(0)->GetContainer() : nullptr;
  for (int position = 0; position < map.GetCount(); ++position)
  {
    const KORAssociation& association = *map.GetAssociation(position);
    KORITOVObject* object = association.GetIn();
    KORITOVObject* image = association.GetOut();
    // Only an object that has an image of its own is done with; nothing is its own replacement.
    if (!image || image == object)
      continue;
    const bool linked = association.GetInputType() == KORAssociation::KORInputLinked;
    if (source && association.GetUseCount() == association.GetCount() && object->IsModifiable() &&
        (!linked || !object->IsExplicit()))
      source->Remove(object, KORITOVContainer::KORRemoveObjectOnly);
    if (linked && target)
      target->Remove(image, KORITOVContainer::KORRemoveObjectOnly);
  }
}

// ---- Images ----

KORITOVObject* KORTransfoManager::ComputeImage(KORITOVObject* iObject)
{
  if (KORSurface* surface = KORManagerAsSurface(iObject))
  {
    KORSurface* image = nullptr;
    KORMathTransformation2D* transformation = nullptr;
    ComputeUV(surface, image, transformation);
    return image;
  }
  if (KORCurve* curve = KORManagerAsCurve(iObject))
  {
    KORCurve* image = nullptr;
    KORMathTransformation1D* transformation = nullptr;
    ComputeW(curve, image, transformation);
    return image;
  }
  if (KORGeometry* geometry = KORManagerAsGeometry(iObject))
  {
    KORGeometry* image = nullptr;
    Compute(geometry, image);
    return image;
  }
  return iObject ? iObject->Clone(*this) : nullptr;
}

void KORTransfoManager::Compute(KORGeometry* iObject, KORGeometry*& oImage)
{
  oImage = nullptr;
  if (!_variant)
    KORGeoThrowInternalError(0x20008, "KORTransfoManager::Compute");
  _variant->Compute(iObject, GetMap(), oImage);
}

void KORTransfoManager::ComputeUV(KORSurface* iSurface, KORSurface*& oImage, KORMathTransformation2D*& oTransformation)
{
  oImage = nullptr;
  oTransformation = nullptr;
  if (!_variant)
    KORGeoThrowInternalError(0x20008, "KORTransfoManager::ComputeUV");
  _variant->ComputeUV(iSurface, GetMap(), oImage, oTransformation);
}

void KORTransfoManager::ComputeW(KORCurve* iCurve, KORCurve*& oImage, KORMathTransformation1D*& oTransformation)
{
  oImage = nullptr;
  oTransformation = nullptr;
  if (!_variant)
    KORGeoThrowInternalError(0x20008, "KORTransfoManager::ComputeW");
  _variant->ComputeW(iCurve, GetMap(), oImage, oTransformation);
}

int KORTransfoManager::IsInvariant(KORGeometry* iObject)
{
  if (!_variant)
    KORGeoThrowInternalError(0x20008, "KORTransfoUnknown::IsModified");
  return _variant->IsModified(iObject, GetMap()) == 0 ? 1 : 0;
}

// ---- Transformation ----

void KORTransfoManager::GetMathTransformation(KORMathTransformation*& oTransformation) const
{
  oTransformation = _transformation.get();
}

void KORTransfoManager::GetMathTransformationInverse(KORMathTransformation*& oInverse) const
{
  if (!_inverse && _transformation)
  {
    auto inverse = std::make_unique<KORMathTransformation>();
    if (_transformation->Inverse(*inverse))
      _inverse = std::move(inverse);
  }
  oInverse = _inverse.get();
}

void KORTransfoManager::GetMathNonLinearTransformation(KORMathNonLinearTransformation*& oTransformation) const
{
  oTransformation = _nonLinear.get();
}

unsigned char KORTransfoManager::IsSimilitude(double* oRatio) const
{
  if (oRatio && _similitude)
    *oRatio = _ratio;
  return _similitude;
}

unsigned char KORTransfoManager::IsIdentity() const { return _identity; }

void KORTransfoManager::GetOrientationChange(long& oOrientation) const { oOrientation = _orientationChange; }

void KORTransfoManager::SetTransformation(const KORMathTransformation& iTransformation)
{
  if (!_transformation || (_kind != 1 && _kind != 8))
    KORGeoThrowInternalError(0x20008, "KORTransfoManager::SetTransformation");
  _imageIndex.reset();
  Classify(iTransformation);
  _transformationChanged = 1;
}

// ---- Parameter transformations ----

void KORTransfoManager::SetTransfoW(KORCurve* iCurve, const KORMathTransformation1D& iTransformation)
{
  KORAssociation* association = FindAssociation(iCurve);
  if (!association)
    KORGeoThrowInternalError(0x20008, "KORTransfoManager::SetTransfoW");
  association->SetTransfoW(iTransformation);
}

void KORTransfoManager::SetTransfoUV(KORSurface* iSurface, const KORMathTransformation2D& iTransformation)
{
  KORAssociation* association = FindAssociation(iSurface);
  if (!association)
    KORGeoThrowInternalError(0x20008, "KORTransfoManager::SetTransfoUV");
  association->SetTransfoUV(iTransformation);
}

int KORTransfoManager::RetrieveTransfoW(KORCurve* iCurve, KORMathTransformation1D*& oTransformation)
{
  oTransformation = nullptr;
  if (!iCurve)
    return 0;
  if (KORAssociation* association = FindAssociation(iCurve))
  {
    if (!association->GetOut())
      ComputeImage(iCurve);
    association->GetTransfoW(oTransformation);
    return 1;
  }
  if (!_imageIndex)
  {
    KORMapGeoToAssoc& map = GetMap();
    _imageIndex = std::make_unique<KORMapGeoToAssoc>(map.GetCount());
    for (int position = 0; position < map.GetCount(); ++position)
    {
      KORAssociation* association = map.GetAssociation(position);
      if (KORManagerAsCurve(association->GetIn()) && KORManagerAsCurve(association->GetOut()))
        _imageIndex->Insert(association->GetOut(), association);
    }
  }
  KORAssociation* association = _imageIndex->Locate(iCurve);
  if (!association)
    return 0;
  association->GetTransfoW(oTransformation);
  return 1;
}
