#ifndef KORPConicMoves_h
#define KORPConicMoves_h

#include "Curves/KORCurveServices.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPCurve.h"
#include "KORPCurveTOV.h"
#include "KORTOVObject.h"
#include "KORTransfoManager.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "PCurves/KORPCentredRecord.h"
#include "PCurves/KORPCurveSupport.h"

// Moves and copies of the p-circle and the p-ellipse under a manager. Conic provides GetSurface,
// ApplyTransformation2D (similitudes), ApplyAffinity2D and Clone; the copy of CloneAndMove3D takes an
// affine image for any other map (internal error 0x20008 with iMethod when the map is degenerate).
// The changes in place reach, as a friend, the conic's record _data, its Transformed (the record
// under a similitude of the plane, checked) and its Commit (stores a record, then IsModified).
class KORPConicMoves
{
public:
  // The support's image and map of the parameter plane under the manager.
  template <class Conic>
  static void Move3D(Conic& ioConic, KORTransfoManager& iManager);
  // Similitudes only; the identity changes nothing.
  template <class Conic>
  static void ApplyTransformation2D(Conic& ioConic, const KORMathTransformation2D& iTransformation,
                                    KORMathTransformation1D* oParamMapping);
  // The centre keeps its place in the plane.
  template <class Conic>
  static void SetSurface(Conic& ioConic, KORSurface* iSupport);
  template <class Conic>
  static KORGeometry* CloneAndMove3D(const Conic& iConic, KORTransfoManager& iManager, const char* iMethod);
  template <class Conic>
  static KORPCurve::KORCreationDiagnostic CreateEquivalentPCurve(const Conic& iConic,
                                                                 KORMathTransformation2D* iTransformation,
                                                                 KORSurface* iSurface, KORPCurve*& oPCurve,
                                                                 KORMathTransformation1D& oParamMapping);
  // Records a map of parameters for iCurve when it is not the identity.
  static void RecordParamMap(KORTransfoManager& iManager, const KORBaseUnknown* iCurve,
                             const KORMathTransformation1D& iMap);
  static bool IsSimilitude(const KORMathTransformation2D& iTransformation);
  static KORGeoFactory* FactoryOf(KORTransfoManager& iManager);
  [[noreturn]] static void RaiseFailedImage(const char* iMethod);
};

template <class Conic>
void KORPConicMoves::Move3D(Conic& ioConic, KORTransfoManager& iManager)
{
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  iManager.ComputeUV(ioConic._data.support, image, map);
  const bool moved = image && image != ioConic._data.support;
  if (!moved && !map)
    return;
  auto data = moved ? KORPCentredRecord::OnSupport(ioConic._data, image) : ioConic._data;
  KORMathTransformation1D paramMap;
  if (map)
    data = ioConic.Transformed(data, *map, &paramMap);
  ioConic.Commit(data);
  RecordParamMap(iManager, ioConic.GetInterface(), paramMap);
}

template <class Conic>
void KORPConicMoves::ApplyTransformation2D(Conic& ioConic, const KORMathTransformation2D& iTransformation,
                                           KORMathTransformation1D* oParamMapping)
{
  if (ioConic.IsIdentity2D(iTransformation, 1, nullptr, nullptr))
  {
    if (oParamMapping)
      oParamMapping->SetCoef(1.0, 0.0);
    return;
  }
  ioConic.Commit(ioConic.Transformed(ioConic._data, iTransformation, oParamMapping));
}

template <class Conic>
void KORPConicMoves::SetSurface(Conic& ioConic, KORSurface* iSupport)
{
  KORSurface* support = KORDebugPassThrough(iSupport);
  ioConic.CheckSupport(support, 1);
  if (support == ioConic._data.support)
    return;
  ioConic.Commit(KORPCentredRecord::OnSupport(ioConic._data, support));
}

template <class Conic>
KORGeometry* KORPConicMoves::CloneAndMove3D(const Conic& iConic, KORTransfoManager& iManager, const char* iMethod)
{
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  iManager.ComputeUV(iConic.GetSurface(), image, map);
  KORMathTransformation1D paramMap;
  if (map && !IsSimilitude(*map))
  {
    KORPCurve* affine = nullptr;
    if (!iConic.ApplyAffinity2D(*map, image, affine, &paramMap, FactoryOf(iManager)))
      RaiseFailedImage(iMethod);
    RecordParamMap(iManager, iConic.GetInterface(), paramMap);
    return affine;
  }
  auto* clone = dynamic_cast<KORGeometry*>(iConic.Clone(iManager));
  auto* cloneImpl = clone ? dynamic_cast<Conic*>(KORTOVObject::GetImpl(clone)) : nullptr;
  if (!cloneImpl)
    return clone;
  if (!map)
  {
    cloneImpl->IsModified();
    return clone;
  }
  try
  {
    cloneImpl->ApplyTransformation2D(*map, &paramMap);
  }
  catch (...)
  {
    KORCurveServices::Discard(FactoryOf(iManager), clone);
    throw;
  }
  RecordParamMap(iManager, iConic.GetInterface(), paramMap);
  return clone;
}

template <class Conic>
KORPCurve::KORCreationDiagnostic KORPConicMoves::CreateEquivalentPCurve(const Conic& iConic,
                                                                        KORMathTransformation2D* iTransformation,
                                                                        KORSurface* iSurface, KORPCurve*& oPCurve,
                                                                        KORMathTransformation1D& oParamMapping)
{
  if (!iTransformation || IsSimilitude(*iTransformation))
    return iConic.KORPCurveTOV::CreateEquivalentPCurve(iTransformation, iSurface, oPCurve, oParamMapping);
  oParamMapping.SetCoef(1.0, 0.0);
  return iConic.ApplyAffinity2D(*iTransformation, iSurface, oPCurve, &oParamMapping, nullptr)
           ? KORPCurve::KORCreationDone
           : KORPCurve::KORCreationFailed;
}

#endif
