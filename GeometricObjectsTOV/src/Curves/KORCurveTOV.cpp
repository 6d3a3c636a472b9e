#include "KORCurveTOV.h"

#include "KORAngleWindow.h"
#include "KORCrvEvalCommand.h"
#include "KORCurveEquationsManager.h"
#include "Curves/KORCurveSampling.h"
#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORWriteUneSeuleFois.h"

#include <atomic>
#include <cmath>
#include <memory>
#include <utility>

KORImplementTOVMetaClass(KORCurveTOV, KORCurveBaseTOV)

KORCurveTOV::KORCurveTOV() : _boxes(nullptr), _lockCount(0), _lockReferences(0), _equations(nullptr) {}

KORCurveTOV::KORCurveTOV(const KORCurveTOV& iOther)
  : KORCurveBaseTOV(iOther), _boxes(nullptr), _lockCount(0), _lockReferences(0), _equations(nullptr)
{
}

KORCurveTOV& KORCurveTOV::operator=(const KORCurveTOV& iOther)
{
  if (this != &iOther)
  {
    KORCurveBaseTOV::operator=(iOther);
    ClearBoxes();
    ClearEquations();
  }
  return *this;
}

// The container frees the caches through Clear; a curve destroyed without it lets them go here, the
// cache owning its functions (a class that keeps its arc functions clears the cache in its own
// destructor).
KORCurveTOV::~KORCurveTOV()
{
  ClearBoxes();
  if (!_equations)
    return;
  _equations->DeleteEquations();
  _equations->DeleteFunctions();
  _equations->DeleteGlobalEquations();
  delete _equations;
  _equations = nullptr;
}

void KORCurveTOV::RaiseCheckError(KORError* iError)
{
  std::unique_ptr<KORError> error(iError);
  if (error)
    error->Rethrow();
}

// --- Parameters --------------------------------------------------------------------------------

KORCrvParam KORCurveTOV::CreateParam(const double& iLocalValue, const long& iArc) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORCrvParam KORCurve::CreateParam(...) . "
                               "Remplacer par void KORCurve::CreateParam(...) ");
  return KORCrvParam(KORParamData{iLocalValue, iArc}, GetParamReference());
}

KORCrvParam KORCurveTOV::CreateParam(const double& iGlobalValue) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORCrvParam KORCurve::CreateParam(...) . "
                               "Remplacer par void KORCurve::CreateParam(...) ");
  KORParamData data{iGlobalValue, 1};
  if (const KORKnotVector* knots = GetKnotVector())
    knots->ConvertGlobalToLocalParameter(iGlobalValue, data.localParam, data.arcNumber);
  return KORCrvParam(data, GetParamReference());
}

void KORCurveTOV::CreateParam(double iLocalValue, long iArc, KORCrvParam& oParam) const
{
  if (IsClosed())
  {
    CreateParam(GetParamReference()->ComputeGlobalParam(KORParamData{iLocalValue, iArc}), oParam);
    return;
  }
  oParam.SetParam(KORParamData{iLocalValue, iArc}, GetParamReference());
}

void KORCurveTOV::CreateParam(double iGlobalValue, KORCrvParam& oParam) const
{
  double value = iGlobalValue;
  if (IsClosed())
  {
    const KORCrvLimits maxLimits = GetMaxLimits();
    const double low = maxLimits.GetLowParam();
    ComputeAngle(value, low, maxLimits.GetHighParam() - low, value);
  }
  oParam.SetParam(value, GetParamReference());
}

long KORCurveTOV::Contains(KORCrvParam& ioParam, const KORCrvLimits& iLimits, double iTolerance) const
{
  if (iLimits.IsContaining(ioParam))
    return 1;
  if (!iLimits.IsContaining(ioParam, iTolerance))
    return 0;
  const double value = ioParam.GetParam();
  const double low = iLimits.GetLowParam();
  const double high = iLimits.GetHighParam();
  ioParam.SetParam(std::fabs(value - low) <= std::fabs(value - high) ? low : high, ioParam.GetReference());
  return 1;
}

// --- Plain answers -----------------------------------------------------------------------------

const KORKnotVector* KORCurveTOV::GetKnotVector() const { return nullptr; }

long KORCurveTOV::GetIndexOffset() const
{
  const KORKnotVector* knots = GetKnotVector();
  return knots ? knots->GetIndexOffset() : 0;
}

KORMathCurve* KORCurveTOV::GetMathCurve() const { return nullptr; }

unsigned char KORCurveTOV::HasMathCurve() const { return 0; }

unsigned char KORCurveTOV::IsContaining(const KORCurve*) const { return 0; }

const KORCurve* KORCurveTOV::GetGeometricRep(KORCrvLimits& oLimits, short& oOrientation) const
{
  oOrientation = 1;
  GetLimits(oLimits);
  return GetCurveInterface();
}

KORCurve::KORSolutionDiagnostic KORCurveTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                      const KORCrvLimits&) const
{
  return GetParam(iPoint, oParam);
}

KORCurve::KORSolutionDiagnostic KORCurveTOV::GetParam(const KORMathPoint&, KORCrvParam&) const
{
  KORGeoThrowInternalError(0x20008, "KORCurveTOV::GetParam");
}

KORCrvLimits KORCurveTOV::GetOriginalLimits() const
{
  KORTOVOutput::_std_out << IsA()
                         << "::GetOriginalLimits: cette methode va disparaitre. Merci d'utiliser GetMaxLimits."
                         << KORTOVOutput::endl;
  return GetMaxLimits();
}

// --- Notifications -----------------------------------------------------------------------------

void KORCurveTOV::Clear()
{
  ClearBoxes();
  ClearEquations();
  KORCurveBaseTOV::Clear();
}

void KORCurveTOV::IsModified()
{
  ClearBoxes();
  ClearEquations();
  KORCurveBaseTOV::IsModified();
}

void KORCurveTOV::IsTrimmed()
{
  ClearBoxes();
  KORCurveBaseTOV::IsTrimmed();
}

// --- Boxes -------------------------------------------------------------------------------------

void KORCurveTOV::ClearBoxes() const
{
  delete[] _boxes;
  _boxes = nullptr;
}

void KORCurveTOV::SetBoxesCache(KORMathBox* iBoxes) const
{
  if (iBoxes != _boxes)
    delete[] _boxes;
  _boxes = iBoxes;
}

// 1 when a box index (index offset + arc) names an element of the cache.
bool KORCurveTOV::IsCachedArcBox(long iIndex) const { return iIndex >= 1 && iIndex <= GetNumberOfComponent(); }

void KORCurveTOV::ComputeBox(long iArc, double iLow, double iHigh, KORMathBox& oBox) const
{
  ComputeArcBox(iArc, iLow, iHigh, 10.0 * KOREpsg, oBox);
}

void KORCurveTOV::ComputeBoxes() const
{
  const long count = GetNumberOfComponent();
  const long offset = GetIndexOffset();
  KORCrvLimits maxLimits;
  GetMaxLimits(maxLimits);
  KORCrvParam start;
  KORCrvParam end;
  GetStartLimit(start);
  GetEndLimit(end);

  auto boxes = std::make_unique<KORMathBox[]>(static_cast<std::size_t>(count + 1));
  EquationLock lock(*this);
  for (long arc = maxLimits.GetLowArcNumber(); arc <= maxLimits.GetHighArcNumber(); ++arc)
  {
    if (!IsCachedArcBox(offset + arc))
      continue;
    KORCrvLimits arcLimits;
    GetInternalMaxLimits(arc, arcLimits);
    double low = arcLimits.GetLowLocalParam();
    double high = arcLimits.GetHighLocalParam();
    KORMathBox& arcBox = boxes[offset + arc];
    ComputeBox(arc, low, high, arcBox);
    if (arc < start.GetArcNumber() || arc > end.GetArcNumber())
      continue;
    bool cut = false;
    if (arc == start.GetArcNumber() && start.GetLocalParam() > low)
    {
      low = start.GetLocalParam();
      cut = true;
    }
    if (arc == end.GetArcNumber() && end.GetLocalParam() != high)
    {
      high = end.GetLocalParam();
      cut = true;
    }
    if (!cut)
    {
      boxes[0].AddInside(arcBox);
      continue;
    }
    KORMathBox piece;
    ComputeBox(arc, low, high, piece);
    boxes[0].AddInside(piece);
  }
  SetBoxesCache(boxes.release());
}

void KORCurveTOV::GetBoundingBox(KORMathBox& oBox) const
{
  if (!_boxes)
    ComputeBoxes();
  oBox = _boxes[0];
}

KORMathBox KORCurveTOV::GetBoundingBox() const
{
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

void KORCurveTOV::GetInternalMaxBoundingBox(long iArc, KORMathBox& oBox) const
{
  const long offset = GetIndexOffset();
  CheckArcNumberBetween(iArc + offset, 1, static_cast<int>(GetNumberOfComponent()));
  if (!_boxes)
    ComputeBoxes();
  oBox = _boxes[iArc + offset];
}

KORMathBox KORCurveTOV::GetInternalMaxBoundingBox(long iArc) const
{
  KORMathBox box;
  GetInternalMaxBoundingBox(iArc, box);
  return box;
}

void KORCurveTOV::GetInternalBoundingBox(long iArc, KORMathBox& oBox) const
{
  oBox.SetToEmpty();
  KORCrvParam start;
  KORCrvParam end;
  GetStartLimit(start);
  GetEndLimit(end);
  if (iArc < start.GetArcNumber() || iArc > end.GetArcNumber())
    return;
  GetInternalMaxBoundingBox(iArc, oBox);
  KORMathBox whole;
  GetBoundingBox(whole);
  oBox.SetToIntersection(whole);
}

KORMathBox KORCurveTOV::GetInternalBoundingBox(long iArc) const
{
  KORMathBox box;
  GetInternalBoundingBox(iArc, box);
  return box;
}

void KORCurveTOV::GetBox(const KORCrvLimits& iLimits, KORMathBox& oBox) const
{
  oBox.SetToEmpty();
  if (iLimits.IsEmpty())
    return;
  if (!_boxes)
    ComputeBoxes();
  KORCrvLimits current;
  GetLimits(current);
  if (iLimits == current)
  {
    oBox = _boxes[0];
    return;
  }

  const long offset = GetIndexOffset();
  const long firstArc = iLimits.GetLowArcNumber();
  const long lastArc = iLimits.GetHighArcNumber();
  EquationLock lock(*this);
  for (long arc = firstArc; arc <= lastArc; ++arc)
  {
    KORCrvLimits arcLimits;
    GetInternalMaxLimits(arc, arcLimits);
    double low = 0.0;
    double high = 0.0;
    const bool wholeArc = KORCurveSampling::ArcPiece(iLimits, arc, arcLimits, low, high);
    if (wholeArc && IsCachedArcBox(offset + arc))
    {
      oBox.AddInside(_boxes[offset + arc]);
      continue;
    }
    if (low > high)
      continue;
    KORMathBox piece;
    ComputeBox(arc, low, high, piece);
    oBox.AddInside(piece);
  }
}

// --- Extrapolation -----------------------------------------------------------------------------

void KORCurveTOV::UpdateDataForExtrapol(long iOldArcCount, long iArcsAddedBefore)
{
  if (!_boxes && !_equations)
    return;
  const long count = GetNumberOfComponent();

  if (_equations)
  {
    std::unique_ptr<KORCurveEquationsManager> old(_equations);
    const long oldMaxCount = old->GetMaxCount();
    const long oldOffset = old->GetOffsetIndex();
    _equations = new KORCurveEquationsManager(*this, *old);
    old.reset();
    ShiftFunctionsForExtrapol(*_equations, iArcsAddedBefore);
    _equations->ExtrapolGlobalEquations(*this, oldMaxCount, oldOffset);
  }

  if (!_boxes)
    return;
  auto boxes = std::make_unique<KORMathBox[]>(static_cast<std::size_t>(count + 1));
  boxes[0] = _boxes[0];
  for (long i = 1; i <= iOldArcCount && iArcsAddedBefore + i <= count; ++i)
    boxes[iArcsAddedBefore + i] = _boxes[i];
  SetBoxesCache(boxes.release());

  const long added = count - iOldArcCount;
  KORCrvLimits maxLimits;
  GetMaxLimits(maxLimits);
  const long firstNew =
    iArcsAddedBefore ? maxLimits.GetLowArcNumber() : maxLimits.GetHighArcNumber() - added + 1;
  const long offset = GetIndexOffset();
  EquationLock lock(*this);
  for (long arc = firstNew; arc < firstNew + added; ++arc)
  {
    if (!IsCachedArcBox(offset + arc))
      continue;
    KORCrvLimits arcLimits;
    GetInternalMaxLimits(arc, arcLimits);
    ComputeBox(arc, arcLimits.GetLowLocalParam(), arcLimits.GetHighLocalParam(), _boxes[offset + arc]);
  }
}

void KORCurveTOV::ShiftFunctionsForExtrapol(KORCurveEquationsManager&, long) const {}

// --- Projection --------------------------------------------------------------------------------
// (KORCurveTOVProjection.cpp)
