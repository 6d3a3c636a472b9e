#include "KORFrFSweepCrvCrvMk2.h"

#include "KORBreakInfo.h"
#include "KORCurve.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"
#include "KORPCurve.h"
#include "KORSectionDeformEngine.h"

#include <cmath>
#include <memory>

namespace
{
constexpr const char* KORCrvCrvName = "KORFrFSweepCrvCrvMk2";

bool KORCrvCrvFinite(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}

// Every profile must share the first one's structure, and the guides must be there: checked before the
// base links the shape into a chain, so that a refusal leaves nothing behind.
void KORCrvCrvCheckProfiles(KORFrFSetOfBaseCurves* iBaseCurves)
{
  const long count = iBaseCurves->GetNumberOfBaseCurves();
  KORFrFProfile* first = count > 0 ? iBaseCurves->GetOneBaseCurve(0) : nullptr;
  if (!first)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCrvCrvName, "KORFrFProfile");
  const long poles = first->GetNumberOfPoints();
  const long pieces = first->GetNumberOfSegments();
  if (poles < 2 || pieces < 1 || !first->GetOneSegment(0))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Profiles");
  double previous = 0.;
  for (long i = 0; i < count; ++i)
  {
    KORFrFProfile* profile = iBaseCurves->GetOneBaseCurve(i);
    if (!profile)
      KORFrFRaise(0x20003, __FILE__, __LINE__, KORCrvCrvName, "KORFrFProfile");
    if (profile->GetNumberOfPoints() != poles || profile->GetNumberOfSegments() != pieces ||
        !std::isfinite(profile->GetParameter()))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Profiles");
    // Profiles are interpolated along w: their parameters must be distinct and in one order.
    const double parameter = profile->GetParameter();
    const double step = parameter - previous;
    const double firstStep = i >= 2 ? iBaseCurves->GetOneBaseCurve(1)->GetParameter() -
                                        iBaseCurves->GetOneBaseCurve(0)->GetParameter()
                                    : step;
    if (i >= 1 && (std::fabs(step) <= KOREpsilon || step * firstStep <= 0.))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Profiles");
    previous = parameter;
    std::unique_ptr<KORMathPoint[]> points(new KORMathPoint[static_cast<size_t>(poles)]);
    profile->GetPoints(points.get());
    for (long j = 0; j < poles; ++j)
    {
      if (!KORCrvCrvFinite(points[static_cast<size_t>(j)]))
        KORFrFRaise(0x20008, __FILE__, __LINE__, "Profiles");
    }
  }
}

// Which pieces the profile splits into: kind 1 (one chord or one rigid placement), 2 (closed loop through
// the guides), 3 (open, with a free piece before the first guide and after the last).
struct KORCrvCrvLayout
{
  int kind = 1;
  int count = 1;
  int offset = 0;
  unsigned char single = 0;
};

KORCrvCrvLayout KORCrvCrvLayoutOf(int iGuides, bool iClosed, bool iStart, bool iEnd, bool iCoupling)
{
  KORCrvCrvLayout layout;
  const bool fixed = iStart || iEnd;
  const int fixedAndCoupling = (fixed && iCoupling) ? 1 : 0;
  if (iClosed)
  {
    layout.kind = iGuides + fixedAndCoupling > 2 ? 2 : 1;
    // With fixed points the loop has one more piece: fixed point to guide 0 ... guide n - 1 to fixed point.
    layout.count = layout.kind == 2 ? iGuides + (fixed ? 1 : 0) : iGuides - 1;
  }
  else
  {
    const bool free = iGuides > 0 && (iGuides != 1 || fixedAndCoupling == 1);
    layout.kind = free ? 3 : 1;
    layout.count = free ? iGuides + 1 : iGuides - 1;
  }
  if (layout.count <= 0)
  {
    layout.single = (iStart && iEnd) ? 0 : 1;
    layout.count = 1;
  }
  layout.offset = (layout.kind == 3 || (layout.kind == 2 && fixed)) ? 1 : 0;
  return layout;
}

// Guide g's break record number (1 + its index), 0 without one.
int KORCrvCrvBreakOf(const KORBreakInfo* iBreaks, long iCount, int iGuide)
{
  int number = 0;
  for (long i = 0; iBreaks && i < iCount; ++i)
  {
    if (iBreaks[i]._isConstrained && iBreaks[i]._guideNumber == iGuide + 1)
      number = static_cast<int>(i) + 1;
  }
  return number;
}

// The layout must find its transformations and the free pieces their guides' records.
void KORCrvCrvCheckLayout(KORFrFSetOfGuides* iGuides, KORFrFSetOfBaseCurves* iBaseCurves, KORFrFCoupling* iCoupling)
{
  KORMathPoint* start = nullptr;
  KORMathPoint* end = nullptr;
  iBaseCurves->ComputeFixedPoints(start, end);
  const std::unique_ptr<KORMathPoint> startOwner(start);
  const std::unique_ptr<KORMathPoint> endOwner(end);
  const int guides = static_cast<int>(iGuides->GetNumberOfMiddleGuides());
  const KORCrvCrvLayout layout =
    KORCrvCrvLayoutOf(guides, iBaseCurves->GetClosure() != 0, start != nullptr, end != nullptr, iCoupling != nullptr);
  KORFrFProfile* first = iBaseCurves->GetOneBaseCurve(0);
  const long* indices = first->GetTransfoIndex();
  for (long j = 0; indices && j < first->GetNumberOfPoints(); ++j)
  {
    if (indices[j] < 0 || indices[j] >= layout.count)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "TransfoIndex");
  }
  if (layout.kind != 3)
    return;
  KORBreakInfo* breaks = nullptr;
  long count = 0;
  first->GetBreakInfo(breaks, count);
  const int firstBreak = KORCrvCrvBreakOf(breaks, count, 0);
  const int lastBreak = KORCrvCrvBreakOf(breaks, count, guides - 1);
  if (!firstBreak || !lastBreak)
    KORFrFRaise(0x20002, __FILE__, __LINE__, KORCrvCrvName);
  // The free pieces read the poles on either side of the first and last guides' junctions.
  const long poles = first->GetNumberOfPoints();
  if (KORFrFSweepCrvCrvMk2::GuidePoleIndex(first, firstBreak) + 2 >= poles ||
      KORFrFSweepCrvCrvMk2::GuidePoleIndex(first, lastBreak) < 1)
    KORFrFRaise(0x20002, __FILE__, __LINE__, KORCrvCrvName);
}

KORFrFSetOfGuides* KORCrvCrvCheckInputs(KORFrFSetOfGuides* iGuides, KORFrFSetOfBaseCurves* iBaseCurves,
                                        KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling)
{
  if (!iGuides)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCrvCrvName, "KORFrFSetOfGuides");
  if (!iBaseCurves)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCrvCrvName, "KORFrFSetOfBaseCurves");
  if (!iFrame)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCrvCrvName, "KORFrFMovingFrame");
  const long guides = iGuides->GetNumberOfMiddleGuides();
  for (long g = 0; g < guides; ++g)
  {
    if (!iGuides->GetOneCcvMiddleGuide(g))
      KORFrFRaise(0x20003, __FILE__, __LINE__, KORCrvCrvName, "KORFrFCompositeCurve");
  }
  // Guide points come from the coupling only.
  if (guides > 0 && !iCoupling)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCrvCrvName, "KORFrFCoupling");
  KORCrvCrvCheckProfiles(iBaseCurves);
  KORCrvCrvCheckLayout(iGuides, iBaseCurves, iCoupling);
  return iGuides;
}
} // namespace

KORFrFSweepCrvCrvMk2::KORFrFSweepCrvCrvMk2(KORFrFSetOfGuides* iGuides, KORFrFSetOfBaseCurves* iBaseCurves,
                                           KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling,
                                           KORFrFShapeConstraint** iConstraints, long iNbConstraints,
                                           KORFrFSweepShape* iPrevious, unsigned char iDeferred)
  : KORFrFSweepShapeMk2(KORCrvCrvCheckInputs(iGuides, iBaseCurves, iFrame, iCoupling), iBaseCurves, iFrame,
                        iCoupling, iConstraints, iNbConstraints, iPrevious, 0)
{
  KORFrFProfile* first = _baseCurves->GetOneBaseCurve(0);
  KORCurve* firstCurve = first->GetOneCurve(0);
  // A profile made of NURBS forms keeps no input curve: the guides' factory is the sweep's then.
  if (!firstCurve && _guides->GetNumberOfMiddleGuides() > 0)
    firstCurve = _guides->GetOneCcvMiddleGuide(0)->GetOneCurve(0);
  if (!firstCurve && _movingFrame->GetCcvMasterGuide())
    firstCurve = _movingFrame->GetCcvMasterGuide()->GetOneCurve(0);
  _factory = firstCurve ? firstCurve->GetContainer() : nullptr;
  _nbProfiles = static_cast<int>(_baseCurves->GetNumberOfBaseCurves());
  _nbGuides = static_cast<int>(_guides->GetNumberOfMiddleGuides());
  _guideParams = new KORFrFCCvParam[static_cast<size_t>(_nbGuides > 0 ? _nbGuides : 1)];
  _guidePoints = new KORMathPoint[static_cast<size_t>(_nbGuides > 0 ? _nbGuides : 1)];
  _guidePoleIndices = new int[static_cast<size_t>(_nbGuides > 0 ? _nbGuides : 1)]();
  _guideBreakNumbers = new int[static_cast<size_t>(_nbGuides > 0 ? _nbGuides : 1)]();
  ComputeGuidePt();

  const KORCrvCrvLayout layout = KORCrvCrvLayoutOf(_nbGuides, _baseCurves->GetClosure() != 0,
                                                    _startFixedPoint != nullptr, _endFixedPoint != nullptr,
                                                    _coupling != nullptr);
  _layoutKind = layout.kind;
  _nbTransfo = layout.count;
  _singleTransfo = layout.single;
  _innerOffset = layout.offset;

  _nbPoles = static_cast<int>(first->GetNumberOfPoints());
  _nbPieces = static_cast<int>(first->GetNumberOfSegments());
  _poleTransfoIndices = first->GetTransfoIndex();
  _abstractPoles = new KORMathPoint[static_cast<size_t>(_nbPoles)];
  _workTransfos = new KORMathTransformation[static_cast<size_t>(_nbTransfo)];
  _scratchValues.assign(static_cast<size_t>(3 * _nbPoles), 0.);
  _scratchPlane = new KORMathPlane();

  long nbBreaks = 0;
  first->GetBreakInfo(_breaks, nbBreaks);
  _nbBreaks = _breaks ? static_cast<int>(nbBreaks) : 0;
  for (int g = 0; g < _nbGuides; ++g)
    _guideBreakNumbers[g] = KORCrvCrvBreakOf(_breaks, _nbBreaks, g);
  ComputeGuidePoleIndices();

  if (iDeferred)
    return;
  // A refused construction runs no destructor of this class: release here what the body made.
  try
  {
    InitiateAbstractProfile();
  }
  catch (...)
  {
    ReleaseAll();
    throw;
  }
}

KORFrFSweepCrvCrvMk2::~KORFrFSweepCrvCrvMk2()
{
  ReleaseAll();
}

void KORFrFSweepCrvCrvMk2::ReleaseAll()
{
  ClearAbstractProfile();
  delete[] _workTransfos;
  _workTransfos = nullptr;
  delete _deformEngine;
  _deformEngine = nullptr;
  if (_sectionForms)
  {
    for (int k = 0; k < _nbPieces; ++k)
      delete _sectionForms[k];
    delete[] _sectionForms;
  }
  _sectionForms = nullptr;
  FreeSolverArrays();
  delete[] _guideParams;
  _guideParams = nullptr;
  delete[] _guidePoints;
  _guidePoints = nullptr;
  delete[] _degenerateFlags;
  _degenerateFlags = nullptr;
  delete[] _guideBreakNumbers;
  _guideBreakNumbers = nullptr;
  delete[] _guidePoleIndices;
  _guidePoleIndices = nullptr;
  delete[] _abstractPoles;
  _abstractPoles = nullptr;
  delete _startFixedPoint;
  _startFixedPoint = nullptr;
  delete _endFixedPoint;
  _endFixedPoint = nullptr;
  delete _scratchPlane;
  _scratchPlane = nullptr;
  _solverEngine = nullptr;
}

void KORFrFSweepCrvCrvMk2::ClearAbstractProfile()
{
  KORMathPolynomX** arrays[3] = {_polX, _polY, _polZ};
  for (KORMathPolynomX** array : arrays)
  {
    if (!array)
      continue;
    for (int k = 0; k < _nbArcs * _nbPoles; ++k)
      delete array[k];
    delete[] array;
  }
  _polX = _polY = _polZ = nullptr;
  _nbArcs = 0;
  delete _abstractProfile;
  _abstractProfile = nullptr;
  delete _interpolKnots;
  _interpolKnots = nullptr;
}

void KORFrFSweepCrvCrvMk2::ComputeGuidePt()
{
  KORMathPoint* start = nullptr;
  KORMathPoint* end = nullptr;
  _baseCurves->ComputeFixedPoints(start, end);
  _startFixedPoint = start;
  _endFixedPoint = end;
  _fixedPoints = (start || end) ? 1 : 0;
}

long KORFrFSweepCrvCrvMk2::GetNumberOfSurfaces() const
{
  return _nbPieces;
}

long KORFrFSweepCrvCrvMk2::GetNumberOfPoints() const
{
  return _nbPoles;
}

KORFrFProfile* KORFrFSweepCrvCrvMk2::GetProfile() const
{
  return _baseCurves->GetOneBaseCurve(_masterProfileIndex);
}

void KORFrFSweepCrvCrvMk2::GetLocalFrame(double iW, KORMathAxis& oAxis) const
{
  _movingFrame->GetAxisSystem(iW, oAxis);
}

void KORFrFSweepCrvCrvMk2::Eval(double iW, double* oValues) const
{
  if (!_abstractProfile || !oValues)
    KORFrFRaise(0x20002, __FILE__, __LINE__, KORCrvCrvName);
  if (!std::isfinite(iW))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "w");

  double local = 0.;
  long arc = 1;
  _interpolKnots->ConvertGlobalToLocalParameter(iW, local, arc);
  long index = arc - 1 + _interpolKnots->GetIndexOffset();
  if (index < 0)
    index = 0;
  if (index >= _nbArcs)
    index = _nbArcs - 1;
  for (int j = 0; j < _nbPoles; ++j)
  {
    const size_t entry = static_cast<size_t>(j) * static_cast<size_t>(_nbArcs) + static_cast<size_t>(index);
    _abstractPoles[j].SetCoord(_polX[entry]->Eval(local), _polY[entry]->Eval(local), _polZ[entry]->Eval(local));
  }

  GetWorkTransfo(iW, _workTransfos, _guideParams);

  for (int j = 0; j < _nbPoles; ++j)
  {
    const long t = _poleTransfoIndices ? _poleTransfoIndices[j] : 0;
    const KORMathPoint placed = _workTransfos[t] * _abstractPoles[j];
    oValues[3 * j] = placed.GetX();
    oValues[3 * j + 1] = placed.GetY();
    oValues[3 * j + 2] = placed.GetZ();
  }

  if (!_deformEngine && !_solverEngine)
    return;
  KORMathAxis axis;
  _movingFrame->GetAxisSystem(iW, axis);
  *_scratchPlane = KORMathPlane(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection());
  WriteToForms(oValues);
  if (_deformEngine)
  {
    FollowExternalConstraints();
    _deformEngine->EvalSection(iW, *_scratchPlane, _sectionForms, _sectionForms);
  }
  if (_solverEngine)
    _solverEngine->EvalSection(iW, *_scratchPlane, _sectionForms, _sectionForms);
  ReadFromForms(oValues);
}

void KORFrFSweepCrvCrvMk2::Eval(double iW, KORMathSetOfPoints* oPoints) const
{
  if (!oPoints)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCrvCrvName, "KORMathSetOfPoints");
  if (oPoints->GetNumberOfPoints() < _nbPoles)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORMathSetOfPoints");
  double* values = _scratchValues.data();
  Eval(iW, values);
  for (int j = 0; j < _nbPoles; ++j)
    oPoints->SetPoint(KORMathPoint(values[3 * j], values[3 * j + 1], values[3 * j + 2]), j);
}

void KORFrFSweepCrvCrvMk2::WriteToForms(const double* iValues) const
{
  const double* value = iValues;
  for (int k = 0; k < _nbPieces; ++k)
  {
    const long count = _sectionForms[k]->GetNumberOfCPsByForm();
    for (long p = 1; p <= count; ++p, value += 3)
      _sectionForms[k]->SetOneControlPoint(p, 1, KORMathPoint(value[0], value[1], value[2]));
  }
}

void KORFrFSweepCrvCrvMk2::ReadFromForms(double* oValues) const
{
  double* value = oValues;
  for (int k = 0; k < _nbPieces; ++k)
  {
    const KORMathPoint* poles = _sectionForms[k]->GetControlPoints();
    const long count = _sectionForms[k]->GetNumberOfCPsByForm();
    for (long p = 0; p < count; ++p, value += 3)
    {
      value[0] = poles[p].GetX();
      value[1] = poles[p].GetY();
      value[2] = poles[p].GetZ();
    }
  }
}

// An external constraint without its own plane follows the guide it lies on.
void KORFrFSweepCrvCrvMk2::FollowExternalConstraints() const
{
  for (int g = 0; g < _nbGuides; ++g)
  {
    const int number = _guideBreakNumbers[g];
    if (!number)
      continue;
    KORBreakInfo& record = _breaks[number - 1];
    if (!record._hasExternalConstraint || record._plane)
      continue;
    const long index = _guideParams[g].GetCrvIndex();
    const size_t supports = g < static_cast<int>(_guideSupports.size()) ? _guideSupports[g].size() : 0;
    record._crvParam = _guideParams[g].GetCrvParam();
    record._support = index >= 0 && static_cast<size_t>(index) < supports ? _guideSupports[g][index] : nullptr;
  }
}

void KORFrFSweepCrvCrvMk2::CreateSectionForms()
{
  if (_sectionForms)
    return;
  KORFrFProfile* first = _baseCurves->GetOneBaseCurve(0);
  _sectionForms = new KORFrFNurbsMultiForm*[static_cast<size_t>(_nbPieces)]();
  for (int k = 0; k < _nbPieces; ++k)
    _sectionForms[k] = new KORFrFNurbsMultiForm(*first->GetOneSegment(k));
}

void KORFrFSweepCrvCrvMk2::FreeSolverArrays()
{
  if (_solverPieces)
  {
    for (int i = 0; i < _nbProfiles; ++i)
      delete[] _solverPieces[i];
    delete[] _solverPieces;
  }
  _solverPieces = nullptr;
  delete[] _solverParams;
  _solverParams = nullptr;
  delete[] _solverOrientations;
  _solverOrientations = nullptr;
}

void KORFrFSweepCrvCrvMk2::SetSectionSolverEngine(KORSectionSolverEngine* iEngine)
{
  _solverEngine = iEngine;
  FreeSolverArrays();
  if (!iEngine)
    return;
  CreateSectionForms();
  _solverParams = new double[static_cast<size_t>(_nbProfiles)];
  _solverPieces = new KORFrFNurbsMultiForm**[static_cast<size_t>(_nbProfiles)]();
  _solverOrientations = new long[static_cast<size_t>(_nbProfiles)];
  for (int i = 0; i < _nbProfiles; ++i)
  {
    KORFrFProfile* profile = _baseCurves->GetOneBaseCurve(i);
    _solverParams[i] = profile->GetParameter();
    _solverPieces[i] = new KORFrFNurbsMultiForm*[static_cast<size_t>(_nbPieces)];
    for (int k = 0; k < _nbPieces; ++k)
      _solverPieces[i][k] = profile->GetOneSegment(k);
    _solverOrientations[i] = _baseCurves->GetOneBaseOrientation(i);
  }
  iEngine->InitializeSections(_nbProfiles, _solverParams, _nbPieces, _solverPieces, 0);
  iEngine->SetMovingFrame(_movingFrame);
  iEngine->SetOrientations(_solverOrientations);
}

void KORFrFSweepCrvCrvMk2::CreateSectionDeformEngine(int iProfileCount, double* iParams)
{
  if (_deformEngine)
    return;
  int ends = 0;
  if (_nbBreaks > 0 && _breaks[0]._isConstrained && _breaks[0]._hasExternalConstraint)
    ++ends;
  if (_nbBreaks > 1 && _breaks[_nbBreaks - 1]._isConstrained && _breaks[_nbBreaks - 1]._hasExternalConstraint)
    ++ends;
  _lastPieceIndex = _nbPieces - 1;
  // Without break records there is nothing the engine could hold at the breaks.
  if ((_nbPieces == 1 && ends == 0) || _nbBreaks == 0)
    return;

  CreateSectionForms();
  // The supports an external constraint follows, per guide and curve of the guide.
  _guideSupports.assign(static_cast<size_t>(_nbGuides), {});
  for (int g = 0; g < _nbGuides; ++g)
  {
    KORFrFCompositeCurve* guide = _guides->GetOneCcvMiddleGuide(g);
    const long curves = guide->GetNumberOfCurves();
    for (long c = 0; c < curves; ++c)
    {
      KORCurve* curve = guide->GetOneCurve(c);
      const bool onSurface = curve && curve->IsAKindOf("KORPCurve");
      _guideSupports[static_cast<size_t>(g)].push_back(onSurface ? static_cast<KORPCurve*>(curve) : nullptr);
    }
  }

  std::unique_ptr<KORFrFNurbsMultiForm**[]> pieces(new KORFrFNurbsMultiForm**[static_cast<size_t>(iProfileCount)]);
  std::unique_ptr<KORFrFNurbsMultiForm*[]> all(
    new KORFrFNurbsMultiForm*[static_cast<size_t>(iProfileCount) * static_cast<size_t>(_nbPieces)]);
  for (int i = 0; i < iProfileCount; ++i)
  {
    KORFrFProfile* profile = _baseCurves->GetOneBaseCurve(i);
    pieces[static_cast<size_t>(i)] = all.get() + static_cast<size_t>(i) * static_cast<size_t>(_nbPieces);
    for (int k = 0; k < _nbPieces; ++k)
      pieces[static_cast<size_t>(i)][k] = profile->GetOneSegment(k);
  }
  auto engine = std::make_unique<KORSectionDeformEngine>(_factory, _breaks);
  engine->InitializeSections(iProfileCount, iParams, _nbPieces, pieces.get(),
                             _baseCurves->GetClosure() == 1 ? 1 : 0);
  _deformEngine = engine.release();
}

KORFrFNurbsMultiForm** KORFrFSweepCrvCrvMk2::GetProfile(double iW) const
{
  std::vector<double> values(static_cast<size_t>(3 * _nbPoles), 0.);
  Eval(iW, values.data());
  KORFrFProfile* first = _baseCurves->GetOneBaseCurve(0);
  std::unique_ptr<KORFrFNurbsMultiForm*[]> forms(new KORFrFNurbsMultiForm*[static_cast<size_t>(_nbPieces)]());
  const double* value = values.data();
  try
  {
    for (int k = 0; k < _nbPieces; ++k)
    {
      const KORFrFNurbsMultiForm* piece = first->GetOneSegment(k);
      const long count = piece->GetNumberOfCPsByForm();
      KORMathSetOfPoints poles(count);
      for (long p = 0; p < count; ++p, value += 3)
        poles.SetPoint(KORMathPoint(value[0], value[1], value[2]), p);
      forms[static_cast<size_t>(k)] =
        new KORFrFNurbsMultiForm(&poles, piece->IsRational(), piece->GetKnotVector(), 3, 1, piece->GetWeights());
    }
  }
  catch (...)
  {
    for (int k = 0; k < _nbPieces; ++k)
      delete forms[static_cast<size_t>(k)];
    throw;
  }
  return forms.release();
}

KORFrFShapeResult* KORFrFSweepCrvCrvMk2::GetSection(const KORMathSetOfPointsND* iParameters) const
{
  if (!iParameters)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCrvCrvName, "KORMathSetOfPointsND");
  const long count = iParameters->GetNumberOfPoints();
  if (count < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORMathSetOfPointsND");
  std::unique_ptr<KORFrFNurbsMultiForm*[]> forms(GetProfile(iParameters->GetPoint(0)[0]));
  auto release = [&]() {
    for (int k = 0; k < _nbPieces; ++k)
      delete forms[static_cast<size_t>(k)];
  };
  try
  {
    for (long p = 1; p < count; ++p)
    {
      std::unique_ptr<KORFrFNurbsMultiForm*[]> more(GetProfile(iParameters->GetPoint(p)[0]));
      for (int k = 0; k < _nbPieces; ++k)
      {
        forms[static_cast<size_t>(k)]->AddForms(*more[static_cast<size_t>(k)]);
        delete more[static_cast<size_t>(k)];
      }
    }
    return new KORFrFMultiFormResult(forms.get(), _nbPieces);
  }
  catch (...)
  {
    release();
    throw;
  }
}

KORFrFShapeResult* KORFrFSweepCrvCrvMk2::GetSection(KORMathSetOfPointsND** iParameters)
{
  if (!iParameters)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCrvCrvName, "KORMathSetOfPointsND");
  auto result = std::make_unique<KORFrFMultiFormResult>();
  const long domains = GetNumberOfDomains();
  for (long i = 0; i < domains; ++i)
  {
    std::unique_ptr<KORFrFShapeResult> part(GetSection(static_cast<const KORMathSetOfPointsND*>(iParameters[i])));
    result->Add(part.get());
  }
  return result.release();
}

unsigned char KORFrFSweepCrvCrvMk2::GetFirstDeriv(double iW, double* oValues) const
{
  if (_nbTangents == 0 || !oValues)
    return 0;
  if (std::fabs(iW - _firstBorderParam) < KOREpsg)
    return _baseCurves->GetOneBaseCurve(0)->GetTangents(oValues);
  if (std::fabs(iW - _lastBorderParam) < KOREpsg)
    return _baseCurves->GetOneBaseCurve(_nbProfiles - 1)->GetTangents(oValues);
  return 0;
}
