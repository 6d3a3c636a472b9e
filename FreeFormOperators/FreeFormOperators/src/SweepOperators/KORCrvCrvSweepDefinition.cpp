#include "KORCrvCrvSweepMk2.h"

#include "KORBreakInfo.h"
#include "KORCrvCrvSweepIndices.h"
#include "KORError.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFCreateSweepShape.h"
#include "KORFrFExtractLoftComb.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFSweepMesh.h"
#include "KORFrFSweepShape.h"
#include "KORGeneralizedSweepSurfaceMk2.h"
#include "KORGeoFactory.h"
#include "KORGeoOpInError.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSweepOrdering.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct KORCrvCrvOrderingDeleter
{
  void operator()(KORSweepOrdering* iOrdering) const
  {
    KORSweepOrdering* ordering = iOrdering;
    Remove(ordering);
  }
};

[[noreturn]] void KORCrvCrvNotCoplanar(const char* iFile, int iLine)
{
  KORGeoOpInError("GeoOpInLoftNoCoplanarIntersect_ERR_3011", "KORGeometricOperators").Throw(iFile, iLine);
}

void KORCrvCrvFreeComb(std::vector<KORFrFNurbsMultiForm*>& ioComb)
{
  for (KORFrFNurbsMultiForm* form : ioComb)
    delete form;
  ioComb.clear();
}
} // namespace

// What the homogenisation makes for itself and frees when done, or when an error stops it.
struct KORCrvCrvSweepMk2::Homogenisation
{
  Homogenisation() = default;
  Homogenisation(const Homogenisation&) = delete;
  Homogenisation& operator=(const Homogenisation&) = delete;
  ~Homogenisation()
  {
    KORCrvCrvFreeComb(firstComb);
    KORCrvCrvFreeComb(lastComb);
  }

  std::unique_ptr<KORSweepOrdering, KORCrvCrvOrderingDeleter> ordering;
  std::unique_ptr<KORFrFSweepMesh> mesh;
  std::unique_ptr<KORMathPoint> fixedStart;
  std::unique_ptr<KORMathPoint> fixedEnd;
  std::vector<KORFrFNurbsMultiForm*> firstComb;
  std::vector<KORFrFNurbsMultiForm*> lastComb;
  std::vector<long> callerGuide; // the caller's index of the guide at each sweep position
  long allClosed = 0;
  double resolution = 0.;
};

void KORCrvCrvSweepMk2::BuildDefinition()
{
  // Leftovers of a build an error stopped go first; a copy keeps the frame it duplicated.
  ClearDefinition(true);
  Homogenise();
  KORFrFSweepShape* shape =
    CreateCrvCrvShape(_factory, _guideSet, _baseCurves, _frame, _coupling, nullptr, 0, nullptr);
  shape->SetMasterGuideIndex(_masterGuideIndex);
  shape->SetMasterProfileIndex(_masterProfileIndex);
  _inner->SetSweepShape(shape);
  BuildMultiShape();
}

void KORCrvCrvSweepMk2::BuildMultiShape()
{
  KORFrFSweepShape* multi = CreateCrvCrvMultiShape(_factory, _guideSet, _baseCurves, _frame, _coupling,
                                                   _masterGuideIndex, _masterProfileIndex, nullptr, 0, nullptr);
  if (_engine)
    multi->SetSectionSolverEngine(_engine);
  _inner->SetMultiShape(multi);
  CanonicShapeConstruction();
}

void KORCrvCrvSweepMk2::Homogenise()
{
  const long count = static_cast<long>(_profiles.size());
  Homogenisation work;
  work.resolution = _factory->GetResolution();
  work.allClosed = 1;
  // The creator has refused profiles of unequal curve counts.
  for (KORFrFCompositeCurve* profile : _profiles)
  {
    if (!profile->GetClosure())
      work.allClosed = 0;
  }
  OrderInputs(work);
  // Without a guide and a frame the frame's creation refuses the missing curve before anything is made.
  if (!_frame)
  {
    _frame = CreateOrthoMovingFrame(_spine ? _spine : _masterGuide);
    _ownsFrame = true;
  }
  std::vector<KORFrFCompositeCurve*> carried = _orderedGuides;
  if (carried.empty())
    carried.push_back(_spine ? _spine : _masterGuide);
  _guideSet = CreateSetOfGuides(0, nullptr, static_cast<long>(carried.size()), carried.data(), 0, nullptr);
  _ownsGuides = true;
  if (!_orderedGuides.empty())
    BuildMesh(work);
  // Without guides the set holds the spine, which the curve/curve shape places through a coupling too.
  _coupling = CreateIntersectCoupling(_factory, _guideSet->GetMiddleGuides(), _frame, 1);
  KORMathPoint* start = nullptr;
  KORMathPoint* end = nullptr;
  KORFrFSetOfBaseCurves::ComputeFixedPoints(count, _orderedProfiles.data(), _orientations.data(), start, end);
  work.fixedStart.reset(start);
  work.fixedEnd.reset(end);
  ComputeCombs(work);
  _baseCurves = CreateSetOfBaseCurves(_factory, count, _orderedProfiles.data(), _orientations.data(), _firstTangency,
                                      _lastTangency, nullptr, nullptr,
                                      work.firstComb.empty() ? nullptr : work.firstComb.data(),
                                      work.lastComb.empty() ? nullptr : work.lastComb.data(), _masterProfileIndex,
                                      work.allClosed);
  _ownsBaseCurves = true;
  // The profiles own their tangents now.
  work.firstComb.clear();
  work.lastComb.clear();
  PlaceProfiles(work);
  if (_relimitationMode == 1)
    Relimit();
  SetBreakInfo(work);
  SetTransfoIndex(work);
}

void KORCrvCrvSweepMk2::OrderInputs(Homogenisation& ioWork)
{
  const long guides = static_cast<long>(_guides.size());
  const long profiles = static_cast<long>(_profiles.size());
  _masterGuideIndex = 0;
  _masterProfileIndex = 0;
  _orientations.assign(static_cast<size_t>(profiles), 1);
  if (guides < 2)
  {
    _orderedGuides = _guides;
    _orderedProfiles = _profiles;
    ioWork.callerGuide.assign(static_cast<size_t>(guides), 0);
    for (long l = 0; l < guides; ++l)
      ioWork.callerGuide[static_cast<size_t>(l)] = l;
    _masterProfileOrientation = 1;
    return;
  }
  ioWork.ordering.reset(CreateSweepOrdering(_factory, guides, _guides.data(), profiles, _profiles.data(), BASIC));
  _orderedGuides.assign(static_cast<size_t>(guides), nullptr);
  _orderedProfiles.assign(static_cast<size_t>(profiles), nullptr);
  ioWork.callerGuide.assign(static_cast<size_t>(guides), -1);
  for (long l = 0; l < guides; ++l)
  {
    const long position = ioWork.ordering->GetGuideOrder(l);
    // An order that is no permutation would leave a hole in the sweep.
    if (position < 0 || position >= guides || _orderedGuides[static_cast<size_t>(position)])
      KORFrFRaise(0x20002, __FILE__, __LINE__, "KORCrvCrvSweep");
    _orderedGuides[static_cast<size_t>(position)] = _guides[static_cast<size_t>(l)];
    ioWork.callerGuide[static_cast<size_t>(position)] = l;
  }
  for (long m = 0; m < profiles; ++m)
  {
    const long position = ioWork.ordering->GetProfileOrder(m);
    if (position < 0 || position >= profiles || _orderedProfiles[static_cast<size_t>(position)])
      KORFrFRaise(0x20002, __FILE__, __LINE__, "KORCrvCrvSweep");
    _orderedProfiles[static_cast<size_t>(position)] = _profiles[static_cast<size_t>(m)];
    const long orientation = ioWork.ordering->GetProfileOrientation(m);
    _orientations[static_cast<size_t>(position)] = orientation == 0 ? 1 : orientation;
  }
  _masterProfileIndex = ioWork.ordering->GetProfileOrder(0);
  _masterGuideIndex = ioWork.ordering->GetGuideOrder(0);
  _masterProfileOrientation = _orientations[static_cast<size_t>(_masterProfileIndex)];
}

void KORCrvCrvSweepMk2::BuildMesh(Homogenisation& ioWork)
{
  ioWork.mesh = std::make_unique<KORFrFSweepMesh>(_factory, _orderedProfiles.data(),
                                                  static_cast<long>(_orderedProfiles.size()), _orderedGuides.data(),
                                                  static_cast<long>(_orderedGuides.size()), _orientations.data());
  ioWork.mesh->SetMasterGuideIndex(_masterGuideIndex);
  ioWork.mesh->SetMasterProfileIndex(_masterProfileIndex);
  try
  {
    ioWork.mesh->Run();
  }
  catch (const KORError&)
  {
    ioWork.mesh.reset();
    ioWork.ordering.reset();
    KORGeoOpInError("GeoOpInLoftNoIntersection_ERR_3008", "KORGeometricOperators").Throw(__FILE__, __LINE__);
  }
}

void KORCrvCrvSweepMk2::ComputeCombs(Homogenisation& ioWork)
{
  if (!_firstTangency && !_lastTangency)
    return;
  KORFrFLoftCombSweep sweep;
  sweep.factory = _factory;
  sweep.profileCount = static_cast<long>(_orderedProfiles.size());
  sweep.profiles = _orderedProfiles.data();
  sweep.masterGuide = _masterGuide;
  sweep.coupling = _coupling;
  sweep.guideCount = static_cast<long>(_orderedGuides.size());
  const long last = sweep.profileCount - 1;
  if (_firstTangency)
    ExtractPeigne(sweep, 0, _orientations.front(), ioWork.mesh.get(), _frame, ioWork.firstComb, &_firstNormal,
                  ioWork.fixedStart.get(), ioWork.fixedEnd.get());
  if (_lastTangency)
    ExtractPeigne(sweep, last, _orientations.back(), ioWork.mesh.get(), _frame, ioWork.lastComb, &_lastNormal,
                  ioWork.fixedStart.get(), ioWork.fixedEnd.get());
}

void KORCrvCrvSweepMk2::PlaceProfiles(Homogenisation& ioWork)
{
  const bool guided = !_orderedGuides.empty();
  for (long j = 0; j < static_cast<long>(_orderedProfiles.size()); ++j)
  {
    KORFrFProfile* profile = _baseCurves->GetOneBaseCurve(j);
    double t = 0.;
    const unsigned char placed = profile->ComputeIntersectAxis(_factory, _masterGuide, _frame, t);
    if (guided && profile->GetAxis())
      CheckCoplanar(ioWork, j);
    if (guided && !placed)
      KORFrFRaise(0x20018, __FILE__, __LINE__);
    profile->SetParameter(t);
  }
}

void KORCrvCrvSweepMk2::CheckCoplanar(Homogenisation& ioWork, long iProfile)
{
  const KORMathAxis* axis = _baseCurves->GetOneBaseCurve(iProfile)->GetAxis();
  const KORMathPlane plane(axis->GetOrigin(), KORMathVector(axis->GetFirstDirection()),
                           KORMathVector(axis->GetSecondDirection()));
  for (const KORMathPoint* fixed : {ioWork.fixedStart.get(), ioWork.fixedEnd.get()})
  {
    if (fixed && plane.Distance(*fixed) > ioWork.resolution)
      KORCrvCrvNotCoplanar(__FILE__, __LINE__);
  }
  const long segments = _orderedProfiles.front()->GetNumberOfCurves();
  for (long i = 0; i <= segments && segments > 0; ++i)
  {
    const long segment = i < segments ? i : segments - 1;
    const long end = i < segments ? 0 : 1;
    if (!ioWork.mesh->GetGuideIndex(iProfile, segment, end))
      continue;
    KORMathPoint point;
    ioWork.mesh->GetProfilePoint(iProfile, segment, end, point);
    if (plane.Distance(point) > ioWork.resolution)
      KORCrvCrvNotCoplanar(__FILE__, __LINE__);
  }
}

void KORCrvCrvSweepMk2::Relimit()
{
  const long count = _baseCurves->GetNumberOfBaseCurves();
  std::vector<double> parameters(static_cast<size_t>(count));
  for (long j = 0; j < count; ++j)
    parameters[static_cast<size_t>(j)] = _baseCurves->GetOneBaseCurve(j)->GetParameter();
  KORCrvCrvRelimit(parameters);
  for (long j = 0; j < count; ++j)
    _baseCurves->GetOneBaseCurve(j)->SetParameter(parameters[static_cast<size_t>(j)]);
}

void KORCrvCrvSweepMk2::SetBreakInfo(Homogenisation& ioWork)
{
  const long segments = _orderedProfiles.front()->GetNumberOfCurves();
  std::vector<KORBreakInfo> records(static_cast<size_t>(segments + 1));
  for (long k = 0; ioWork.mesh && k <= segments && segments > 0; ++k)
  {
    const long guide = k < segments ? ioWork.mesh->GetGuideIndex(_masterProfileIndex, k, 0)
                                    : ioWork.mesh->GetGuideIndex(_masterProfileIndex, segments - 1, 1);
    if (!guide)
      continue;
    KORBreakInfo& record = records[static_cast<size_t>(k)];
    record._isConstrained = 1;
    record._guideNumber = guide;
    const long caller = guide - 1 < static_cast<long>(ioWork.callerGuide.size())
                          ? ioWork.callerGuide[static_cast<size_t>(guide - 1)]
                          : -1;
    if (caller >= 0 && caller < static_cast<long>(_guidePlanes.size()) && _guidePlanes[static_cast<size_t>(caller)])
    {
      record._hasExternalConstraint = 1;
      record._plane = const_cast<KORMathPlane*>(_guidePlanes[static_cast<size_t>(caller)]);
    }
  }
  if (ioWork.fixedStart)
    records.front()._isConstrained = 1;
  if (ioWork.fixedEnd)
    records.back()._isConstrained = 1;
  _baseCurves->GetOneBaseCurve(0)->SetBreakInfo(records.data(), static_cast<long>(records.size()));
}

void KORCrvCrvSweepMk2::SetTransfoIndex(Homogenisation& ioWork)
{
  KORFrFProfile* profile = _baseCurves->GetOneBaseCurve(0);
  const long segments = profile->GetNumberOfSegments();
  KORFrFSweepMesh* mesh = ioWork.mesh.get();
  const long master = _masterProfileIndex;
  const std::vector<long> bySegment = KORCrvCrvSegmentTransfoIndices(
    static_cast<long>(_orderedGuides.size()), ioWork.allClosed != 0, ioWork.fixedStart != nullptr,
    ioWork.fixedEnd != nullptr, segments,
    [mesh, master](long iSegment, long iEnd) { return mesh ? mesh->GetGuideIndex(master, iSegment, iEnd) : 0L; });
  std::vector<long> indices;
  indices.reserve(static_cast<size_t>(profile->GetNumberOfPoints()));
  for (long k = 0; k < segments; ++k)
  {
    const long poles = profile->GetOneSegment(k)->GetNumberOfCPsByForm();
    indices.insert(indices.end(), static_cast<size_t>(poles), bySegment[static_cast<size_t>(k)]);
  }
  // Every control point gets an index, whatever the segments counted.
  indices.resize(static_cast<size_t>(profile->GetNumberOfPoints()), 0);
  profile->SetTransfoIndex(indices.data());
}
