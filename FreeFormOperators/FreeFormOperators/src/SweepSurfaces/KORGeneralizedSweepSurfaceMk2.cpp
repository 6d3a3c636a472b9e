#include "KORGeneralizedSweepSurfaceMk2.h"

#include "KORExtrudedSweepSurface.h"
#include "KORExtrudedSweepSurfaceResult.h"
#include "KORFrFCouplingRunScope.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFSweepChecker.h"
#include "KORFrFSweepShape.h"
#include "KORGeoFactory.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSweepSurface.h"
#include "KORSweepSurfaceResult.h"
#include "SweepSurfaces/KORSweepSurfacesMarchedRun.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

int KORGeneralizedSweepSurfaceMk2::_NurbsDegree = 0;
int KORGeneralizedSweepSurfaceMk2::_DebugVerifPrecis = 0;

namespace
{
const char kSweepSurfacesClassName[] = "KORGeneralizedSweepSurface";

using SweepSurfacesShapes = std::unique_ptr<KORFrFSweepShape*[]>;

SweepSurfacesShapes SweepSurfacesAllShapes(const KORFrFSweepShape* iShape, long& oCount)
{
  oCount = 0;
  if (!iShape)
    return nullptr;
  return SweepSurfacesShapes(iShape->GetAllShapes(oCount));
}

// True when every point lies within the resolution of one line (or of one point).
bool SweepSurfacesCollinear(const std::vector<KORMathPoint>& iPoints, double iResolution)
{
  if (iPoints.empty())
    return false;
  const KORMathPoint& first = iPoints.front();
  const KORMathPoint* far = &first;
  for (const KORMathPoint& point : iPoints)
    if (point.DistanceTo(first) > far->DistanceTo(first))
      far = &point;
  const double length = far->DistanceTo(first);
  if (!(length > iResolution))
    return std::isfinite(length);
  const KORMathVector along = (*far - first) / length;
  for (const KORMathPoint& point : iPoints)
    if (!(((point - first) ^ along).Norm() <= iResolution))
      return false;
  return true;
}

// The sections of each domain, at its start, middle and end, must not all lie on one line: such a
// piece sweeps no area (a profile run along a straight guide, for one) and is refused before anything is
// made. The shapes' working domains are left as they were.
void SweepSurfacesRequireArea(long iCount, KORFrFSweepShape* const* iShapes, double iResolution)
{
  std::vector<double> values;
  std::vector<KORMathPoint> points;
  for (long i = 0; i < iCount; ++i)
  {
    KORFrFSweepShape* shape = iShapes[i];
    if (!shape || shape->GetNumberOfPoints() < 1)
      continue;
    const long domains = shape->GetNumberOfDomains();
    const long working = shape->GetWorkingDomain();
    const long count = shape->GetNumberOfPoints();
    values.resize(static_cast<size_t>(3 * count));
    bool flat = false;
    for (long d = 0; d < domains && !flat; ++d)
    {
      const KORMathInterval* domain = shape->GetOneDomain(d);
      if (!domain)
        continue;
      shape->SetWorkingDomain(d);
      points.clear();
      for (const double w : {domain->GetLow(), domain->Middle(), domain->GetHigh()})
      {
        shape->Eval(w, values.data());
        for (long k = 0; k < count; ++k)
          points.emplace_back(values[static_cast<size_t>(3 * k)], values[static_cast<size_t>(3 * k + 1)],
                              values[static_cast<size_t>(3 * k + 2)]);
      }
      flat = SweepSurfacesCollinear(points, iResolution);
    }
    if (working >= 0 && working < domains)
      shape->SetWorkingDomain(working);
    if (flat)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Sweep sections");
  }
}
} // namespace

KORGeneralizedSweepSurfaceMk2::KORGeneralizedSweepSurfaceMk2(KORGeoFactory* iFactory, KORFrFSweepShape* iShape)
  : _factory(iFactory), _shape(iShape)
{
}

KORGeneralizedSweepSurfaceMk2::~KORGeneralizedSweepSurfaceMk2()
{
  // The surfaces stay in the factory; their arrays are the operator's.
  for (KORSweepSurfaceResult* result = _results; result; result = result->Next())
  {
    delete[] result->GetSurfaces();
    result->SetSurfaces(nullptr, 0);
  }
  Destroy(_results);
  _results = nullptr;
  CanonicShapeDestruction();
  SetCanonicType(nullptr);
}

const char* KORGeneralizedSweepSurfaceMk2::IsA() const
{
  return kSweepSurfacesClassName;
}

int KORGeneralizedSweepSurfaceMk2::IsAKindOf(const char* iClassName) const
{
  return iClassName && std::strcmp(iClassName, kSweepSurfacesClassName) == 0 ? 1 : 0;
}

// ---- Shape queries ----

KORFrFSweepShape* KORGeneralizedSweepSurfaceMk2::AnsweringShape() const
{
  return _multiShape ? _multiShape : _shape;
}

KORFrFSweepShape* KORGeneralizedSweepSurfaceMk2::ShapeOfParameter(double iW) const
{
  long count = 0;
  SweepSurfacesShapes shapes = SweepSurfacesAllShapes(_multiShape, count);
  for (long i = 0; i < count; ++i)
  {
    KORFrFSweepShape* shape = shapes[i];
    for (long d = 0; shape && d < shape->GetNumberOfDomains(); ++d)
    {
      const KORMathInterval* domain = shape->GetOneDomain(d);
      if (domain && iW >= domain->GetLow() && iW <= domain->GetHigh())
      {
        shape->SetWorkingDomain(d);
        return shape;
      }
    }
  }
  return _shape;
}

long KORGeneralizedSweepSurfaceMk2::GetNumberOfAllProfiles()
{
  return _shape ? _shape->GetNumberOfSurfaces() : 0;
}

KORCurve** KORGeneralizedSweepSurfaceMk2::GetAllProfiles(double iW, KORGeoFactory* iFactory)
{
  KORFrFSweepShape* shape = ShapeOfParameter(iW);
  return shape ? shape->GetAllProfiles(iW, iFactory) : nullptr;
}

KORCurve** KORGeneralizedSweepSurfaceMk2::GetAllProfiles(const KORFrFCCvParam& iParam, KORGeoFactory* iFactory)
{
  KORFrFSweepShape* shape = AnsweringShape();
  return shape ? shape->GetAllProfiles(iParam, iFactory) : nullptr;
}

unsigned char KORGeneralizedSweepSurfaceMk2::GetTransformation(double iW, KORMathTransformation& oTransformation)
{
  return GetTransformation(iW, oTransformation, nullptr);
}

unsigned char KORGeneralizedSweepSurfaceMk2::GetTransformation(double iW, KORMathTransformation& oTransformation,
                                                               KORMathPoint* oGuidePoints)
{
  KORFrFSweepShape* shape = ShapeOfParameter(iW);
  return shape ? shape->GetTransformation(iW, oTransformation, oGuidePoints) : 0;
}

void KORGeneralizedSweepSurfaceMk2::GetLocalFrame(const KORFrFCCvParam& iParam, KORMathAxis& oAxis)
{
  if (KORFrFSweepShape* shape = AnsweringShape())
    shape->GetLocalFrame(iParam, oAxis);
}

void KORGeneralizedSweepSurfaceMk2::GetLocalFrame(double iW, KORMathAxis& oAxis)
{
  if (_shape)
    _shape->GetLocalFrame(iW, oAxis);
}

KORFrFProfile* KORGeneralizedSweepSurfaceMk2::GetGeneralizedProfile()
{
  return _shape ? _shape->GetProfile() : nullptr;
}

KORFrFProfile* KORGeneralizedSweepSurfaceMk2::GetMasterProfile()
{
  return _shape ? _shape->GetProfile() : nullptr;
}

// ---- Plain results ----

long KORGeneralizedSweepSurfaceMk2::GetNumberOfSweeps()
{
  KORFrFSweepShape* shape = AnsweringShape();
  return shape ? shape->GetNumberOfShapes() : 0;
}

void KORGeneralizedSweepSurfaceMk2::BeginningSweep()
{
  _resultIterator = nullptr;
  _resultIteratorStarted = 0;
}

int KORGeneralizedSweepSurfaceMk2::NextSweep()
{
  _resultIterator = _resultIteratorStarted ? (_resultIterator ? _resultIterator->Next() : nullptr) : _results;
  _resultIteratorStarted = 1;
  return _resultIterator ? 1 : 0;
}

long KORGeneralizedSweepSurfaceMk2::GetNumberOfSurfaces()
{
  return _resultIterator ? _resultIterator->GetNumberOfCrossSurfaces() : 0;
}

KORSweepSurface** KORGeneralizedSweepSurfaceMk2::GetSurfaces()
{
  return _resultIterator ? _resultIterator->GetSurfaces() : nullptr;
}

KORSweepSurface** KORGeneralizedSweepSurfaceMk2::ExtractSurfaces()
{
  const long count = GetNumberOfSurfaces();
  auto* extracted = new KORSweepSurface*[static_cast<std::size_t>(count > 0 ? count : 0)];
  if (!_resultIterator)
    return extracted;
  KORSweepSurface** surfaces = _resultIterator->GetSurfaces();
  for (long i = 0; i < count; ++i)
    extracted[i] = surfaces[i];
  delete[] surfaces;
  _resultIterator->SetSurfaces(nullptr, 0);
  return extracted;
}

void KORGeneralizedSweepSurfaceMk2::ClearSweepResults()
{
  for (KORSweepSurfaceResult* result = _results; result; result = result->Next())
  {
    KORSweepSurface** surfaces = result->GetSurfaces();
    for (long i = 0; surfaces && i < result->GetNumberOfCrossSurfaces(); ++i)
      if (surfaces[i])
        _factory->Remove(surfaces[i], KORITOVContainer::KORRemoveObjectOnly);
    delete[] surfaces;
    result->SetSurfaces(nullptr, 0);
  }
  Destroy(_results);
  _results = nullptr;
  BeginningSweep();
}

// ---- Extruded sweeps ----

long KORGeneralizedSweepSurfaceMk2::GetNumberOfExtrudedSweeps()
{
  if (!_multiShape)
    return _shape ? _shape->GetNumberOfShapes() : 0;
  long count = 0;
  SweepSurfacesShapes shapes = SweepSurfacesAllShapes(_multiShape, count);
  long domains = 0;
  for (long i = 0; i < count; ++i)
    domains += shapes[i] ? shapes[i]->GetNumberOfDomains() : 0;
  return domains;
}

void KORGeneralizedSweepSurfaceMk2::BeginningExtrudedSweep()
{
  _extrudedIterator = nullptr;
  _extrudedIteratorStarted = 0;
}

int KORGeneralizedSweepSurfaceMk2::NextExtrudedSweep()
{
  _extrudedIterator = _extrudedIteratorStarted ? (_extrudedIterator ? _extrudedIterator->Next() : nullptr) : _extruded;
  _extrudedIteratorStarted = 1;
  return _extrudedIterator ? 1 : 0;
}

long KORGeneralizedSweepSurfaceMk2::GetNumberOfExtrudedSurfaces()
{
  return _extrudedIterator ? _extrudedIterator->GetNumberOfCrossSurfaces() : 0;
}

KORExtrudedSweepSurface** KORGeneralizedSweepSurfaceMk2::GetExtrudedSurfaces()
{
  return _extrudedIterator ? _extrudedIterator->GetSurfaces() : nullptr;
}

void KORGeneralizedSweepSurfaceMk2::SetCanonicShape(KORExtrudedSweepSurfaceResult* iHead)
{
  if (iHead == _extruded)
    return;
  DestroyExtruded();
  _extruded = iHead;
  BeginningExtrudedSweep();
}

void KORGeneralizedSweepSurfaceMk2::SetCanonicType(long* iFlags)
{
  if (iFlags == _canonicFlags)
    return;
  delete[] _canonicFlags;
  _canonicFlags = iFlags;
}

int KORGeneralizedSweepSurfaceMk2::AllCanonic() const
{
  if (!_multiShape || !_extruded || !_canonicFlags)
    return 0;
  long i = 0;
  for (KORExtrudedSweepSurfaceResult* result = _extruded; result; result = result->Next(), ++i)
    if (!_canonicFlags[i])
      return 0;
  return 1;
}

void KORGeneralizedSweepSurfaceMk2::RunCanonicOnly()
{
  for (KORExtrudedSweepSurfaceResult* result = _extruded; result; result = result->Next())
    for (long j = 0; j < result->GetNumberOfCrossSurfaces(); ++j)
      if (KORExtrudedSweepSurface* piece = result->GetSurfaces()[j])
        piece->GetResult();
}

void KORGeneralizedSweepSurfaceMk2::CanonicShapeDestruction()
{
  DestroyExtruded();
  SetCanonicType(nullptr);
}

void KORGeneralizedSweepSurfaceMk2::DestroyExtruded()
{
  for (KORExtrudedSweepSurfaceResult* result = _extruded; result; result = result->Next())
  {
    KORExtrudedSweepSurface** pieces = result->GetSurfaces();
    for (long j = 0; pieces && j < result->GetNumberOfCrossSurfaces(); ++j)
      delete pieces[j];
    delete[] pieces;
  }
  Destroy(_extruded);
  _extruded = nullptr;
  BeginningExtrudedSweep();
}

void KORGeneralizedSweepSurfaceMk2::SetSweepChecker(KORFrFSweepChecker* iChecker)
{
  _checker = iChecker;
  if (!_checker)
    return;
  // Every extruded sweep has one piece per profile curve: without a current one, the first says how many.
  const long columns = _extrudedIterator ? GetNumberOfExtrudedSurfaces()
                                         : (_extruded ? _extruded->GetNumberOfCrossSurfaces() : 0);
  const long rows = GetNumberOfExtrudedSweeps();
  std::vector<KORSurface*> grid(static_cast<std::size_t>(columns * rows > 0 ? columns * rows : 0), nullptr);
  long i = 0;
  for (KORExtrudedSweepSurfaceResult* result = _extruded; result && i < rows; result = result->Next(), ++i)
  {
    const long available = result->GetNumberOfCrossSurfaces();
    for (long j = 0; j < columns && j < available; ++j)
      if (KORExtrudedSweepSurface* piece = result->GetSurfaces()[j])
        grid[static_cast<std::size_t>(j + columns * i)] = piece->GetSurface();
  }
  _checker->SetSurfaces(columns, rows, grid.empty() ? nullptr : grid.data());
}

// ---- Run ----

void KORGeneralizedSweepSurfaceMk2::Run()
{
  KORFrFSweepShape* source = AnsweringShape();
  if (!_factory || !source)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepSurfacesClassName, _factory ? "KORFrFSweepShape" : "KORGeoFactory");
  long count = 0;
  SweepSurfacesShapes shapes = SweepSurfacesAllShapes(source, count);
  // The run sets each working domain several times; its inputs stay as they are until it returns.
  const KORFrFCouplingRunScope scope(count, shapes.get());
  SweepSurfacesRequireArea(count, shapes.get(), _factory->GetResolution());
  if (AllCanonic())
  {
    RunCanonicOnly();
    return;
  }
  RunMarched(count, shapes.get());
}
