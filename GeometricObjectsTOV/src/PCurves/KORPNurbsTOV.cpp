#include "KORPNurbsTOV.h"

#include "Curves/KORNurbsArcs.h"
#include "Curves/KORNurbsFormTOVMembers.h"
#include "KORMathPoint2D.h"
#include "KORCrvLimits.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "PCurves/KORFreePCurves.h"
#include "TIE_KORPNurbs.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

KORImplementTOVClass(KORPNurbsTOV, KORPCurveTOV)
KORImplementTIE(KORPNurbs, KORPNurbsTOV)
KORRegisterTOVType(KORPNurbsTOV)

template class KORNurbsFormTOV<KORPCurveTOV, KORPNurbsTOVData, 2>;

KORPNurbsTOV::KORPNurbsTOV() { BindInterfaceInPlace<TIEKORPNurbs<KORPNurbsTOV>>(this); }

// The (u, v) cache only borrows the arc functions: it goes before them.
KORPNurbsTOV::~KORPNurbsTOV()
{
  try
  {
    ClearCaches();
  }
  catch (...)
  {
  }
}

int KORPNurbsTOV::GetType() const { return KORPNurbsTOVConstants.typeNumber; }

// --- Definition ----------------------------------------------------------------------------------

namespace
{
// The maximal limits of a knot vector as the record's (arc, local value) ends.
void KORPNurbsMaxEnds(KORPNurbsTOVData& ioData)
{
  long firstArc = 0;
  long lastArc = 0;
  double low = 0.0;
  double high = 0.0;
  ioData.knots.GetMaxExtremities(firstArc, low, lastArc, high);
  ioData.startArc = static_cast<short>(firstArc);
  ioData.startLocal = low;
  ioData.endArc = static_cast<short>(lastArc);
  ioData.endLocal = high;
}
} // namespace

void KORPNurbsTOV::Set(KORKnotVector& iKnots, const long& iIsRational, const double* iPoles, const double* iWeights,
                       KORSurface* iSupport, short iModification, KORParameterizationOption iOption)
{
  KORSurface* support = KORDebugPassThrough(iSupport);
  if (!iPoles)
    KORGeoThrowInputError(0x20001, "iControlPoints");
  if (iIsRational && !iWeights)
    KORGeoThrowInputError(0x20001, "iWeights");
  CheckSupport(support, 1);

  const long poles = iKnots.GetNumberOfControlPoints();
  KORPNurbsTOVData data;
  data.isRational = iIsRational ? 1 : 0;
  data.poles.assign(iPoles, iPoles + 2 * poles);
  if (data.isRational)
    data.weights.assign(iWeights, iWeights + poles);
  const double polygon =
    iModification ? 0.0 : KORNurbsArcs::PolygonLength(data.poles.data(), poles, 2, iKnots.IsPeriodic() != 0);
  KORNurbsArcs::KnotMap(iModification ? &_data.knots : nullptr, iKnots, iOption, polygon,
                        GetResolution(KORResolutionC0), data.scale, data.offset);
  data.knots = KORNurbsArcs::MappedKnots(iKnots, data.scale, data.offset);
  KORPNurbsMaxEnds(data);
  data.support = support;

  // Nothing is changed before the last refusal that can come: the support's.
  KORFreePCurves::CheckChangeable(*this);
  SubscribeTo(support, _data.support, KORFullSubscription);
  ClearCaches();
  _data = std::move(data);
  ResetArcs();
  if (iModification)
    IsModified();
}

void KORPNurbsTOV::Extrapol(KORKnotVector& iKnots, const long& iIsRational, const double* iPoles,
                            const double* iWeights)
{
  const long oldArcs = _data.knots.GetNumberOfArcs();
  const long before = iKnots.GetIndexOffset() - _data.knots.GetIndexOffset();
  // The new definition must hold all the old arcs. They keep their functions when the degree stays; a
  // raised degree rebuilds them all.
  const bool sameDegree = iKnots.GetDegree() == _data.knots.GetDegree();
  const bool extends = iPoles && (!iIsRational || iWeights) && before >= 0 &&
                       before + oldArcs <= iKnots.GetNumberOfArcs() && iKnots.GetDegree() >= _data.knots.GetDegree() &&
                       (iIsRational != 0) == (_data.isRational != 0);
  if (!extends)
    KORGeoThrowInternalError(0x20008, "KORPNurbs::Extrapol");
  KORFreePCurves::CheckChangeable(*this);

  const long poles = iKnots.GetNumberOfControlPoints();
  KORPNurbsTOVData data = _data;
  data.knots = iKnots;
  data.poles.assign(iPoles, iPoles + 2 * poles);
  data.weights.clear();
  if (data.isRational)
    data.weights.assign(iWeights, iWeights + poles);

  if (!sameDegree)
  {
    ClearCaches();
    _data = std::move(data);
    return ResetArcs();
  }
  _data = std::move(data);
  ExtendArcs(iKnots.GetNumberOfArcs(), before);
  UpdateDataForExtrapol(oldArcs, before);
}

// --- Poles ---------------------------------------------------------------------------------------

long KORPNurbsTOV::GetNumberOfControlPoints() const { return _data.GetPoleCount(); }

void KORPNurbsTOV::GetOneControlPoint(long iRank, KORSurParam& oPoint) const
{
  const long index = PoleIndexOfRank(iRank);
  oPoint = KORFreePCurves::UVParam(_data.support, _data.poles[static_cast<std::size_t>(2 * index)],
                                   _data.poles[static_cast<std::size_t>(2 * index + 1)]);
}

KORSurParam KORPNurbsTOV::GetOneControlPoint(long iRank) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORSurParam KORPNurbsTOV::GetOneControlPoint(...). "
                               "Remplacer par void KORPNurbsTOV::GetOneControlPoint(...).");
  KORSurParam point;
  GetOneControlPoint(iRank, point);
  return point;
}

void KORPNurbsTOV::SetOneControlPoint(long iRank, const KORSurParam& iPoint)
{
  const long index = PoleIndexOfRank(iRank);
  KORFreePCurves::CheckChangeable(*this);
  iPoint.GetParams(_data.poles[static_cast<std::size_t>(2 * index)], _data.poles[static_cast<std::size_t>(2 * index + 1)]);
  InvalidateArcsOfPole(index);
  IsModified();
}

void KORPNurbsTOV::SetOneWeight(long iRank, double iWeight)
{
  if (!_data.isRational)
    return;
  const long index = PoleIndexOfRank(iRank);
  KORFreePCurves::CheckChangeable(*this);
  _data.weights[static_cast<std::size_t>(index)] = iWeight;
  InvalidateArcsOfPole(index);
  IsModified();
}

// --- Support -------------------------------------------------------------------------------------

KORSurface* KORPNurbsTOV::GetSurface() const { return _data.support; }

void KORPNurbsTOV::SetSurface(KORSurface* iSurface) { KeepUVOnNewSupport(iSurface, _data.support); }

// --- Limits and parameters -----------------------------------------------------------------------

long KORPNurbsTOV::SlotOf(long iArc) const
{
  const long offset = _data.knots.GetIndexOffset();
  const long arcs = _data.knots.GetNumberOfArcs();
  if (!_data.knots.IsPeriodic() || arcs == 0)
    CheckArcNumberBetween(iArc + offset, 1, static_cast<int>(arcs));
  return _data.knots.VirtualToReal(iArc + offset - 1);
}

void KORPNurbsTOV::GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const
{
  const long slot = SlotOf(iArc);
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  oLimits = KORCrvLimits(KORParamData{0.0, iArc}, KORParamData{knots[slot + 1] - knots[slot], iArc}, &_reference,
                         KORNoVerification);
}

void KORPNurbsTOV::SetLimits(const KORCrvLimits& iLimits)
{
  const long low = iLimits.GetLowArcNumber();
  const long high = iLimits.GetHighArcNumber();
  if (!_data.knots.IsPeriodic())
  {
    const long offset = _data.knots.GetIndexOffset();
    const int arcs = static_cast<int>(_data.knots.GetNumberOfArcs());
    CheckArcNumberBetween(low + offset, 1, arcs);
    CheckArcNumberBetween(high + offset, 1, arcs);
  }
  _data.startLocal = iLimits.GetLowLocalParam();
  _data.startArc = static_cast<short>(low);
  _data.endLocal = iLimits.GetHighLocalParam();
  _data.endArc = static_cast<short>(high);
  IsTrimmed();
}

// --- Evaluation and equations --------------------------------------------------------------------

void KORPNurbsTOV::EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
                          KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
                          KORMathVector2D* oThirdDeriv) const
{
  const long mask = iCommand.GetMask();
  if (!mask)
    return;
  const long arc = iParam.GetArcNumber();
  double values[4][3];
  ArcValues(SlotOf(arc), arc, mask, iParam.GetLocalParam(), values);
  if (oPoint && (mask & KORCrvEvalCommand::PointFlag))
    *oPoint = KORFreePCurves::UVParam(_data.support, values[0][0], values[0][1]);
  KORMathVector2D* const derivatives[4] = {nullptr, oFirstDeriv, oSecondDeriv, oThirdDeriv};
  for (int order = 1; order <= 3; ++order)
    if (derivatives[order] && (mask & (1L << order)))
      derivatives[order]->SetCoord(values[order][0], values[order][1]);
}

void KORPNurbsTOV::EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams,
                          KORSurParam* oPoints, KORMathVector2D* oVectors) const
{
  KORFreePCurves::EvalSeveral(*this, iCommand, iCount, iParams, oPoints, oVectors);
}

void KORPNurbsTOV::GetPEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const
{
  oOffsetIndex = _data.knots.GetIndexOffset();
  oMaxCount = _data.knots.GetNumberOfArcs();
  oFunctionsSize = 0;
}

void KORPNurbsTOV::CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const
{
  const KORMathFunctionX* functions[2] = {};
  ArcEquations(SlotOf(iArc), iArc, functions);
  oU = functions[0];
  oV = functions[1];
}

void KORPNurbsTOV::DeletePEquations() {}

double KORPNurbsTOV::GetPrecisionUV(const KORCrvLimits&) const
{
  double size = 0.0;
  for (double value : _data.poles)
    size += std::fabs(value);
  return size * KOREpsilon;
}

// --- Boxes ---------------------------------------------------------------------------------------

bool KORPNurbsTOV::PoleBox(long iArc, KORSurLimits& oBox) const
{
  double low[2];
  double high[2];
  if (!KORNurbsArcs::PoleRange(_data.knots, iArc, 2, _data.poles.data(), _data.Weights(), low, high))
    return false;
  const double e = (std::fabs(low[0]) + std::fabs(low[1]) + std::fabs(high[0]) + std::fabs(high[1])) * KOREpsg;
  const KORSurParamReference* reference = _data.support ? _data.support->GetParamReference() : nullptr;
  oBox.SetExtremities(low[0] - e, low[1] - e, high[0] + e, high[1] + e, reference);
  return true;
}

void KORPNurbsTOV::ComputeBoxUV(long iArc, double iLow, double iHigh, const KORSurLimits& iSupportMax,
                                KORSurLimits& oBox) const
{
  KORPCurveTOV::ComputeBoxUV(iArc, iLow, iHigh, iSupportMax, oBox);
  KORSurLimits hull;
  if (PoleBox(iArc, hull))
  {
    const KORSurLimits curve = oBox;
    oBox.SetToIntersection(curve, hull);
  }
}

void KORPNurbsTOV::ComputeBoxesUV() const
{
  KORPCurveTOV::ComputeBoxesUV();
  KORSurLimits* boxes = GetBoxesUVCache();
  const KORSurLimits whole = boxes[0];
  boxes[0].SetToEmpty();
  const long offset = _data.knots.GetIndexOffset();
  const long arcs = _data.knots.GetNumberOfArcs();
  for (long arc = 1 - offset; arc <= arcs - offset; ++arc)
  {
    KORSurLimits& arcBox = boxes[offset + arc];
    KORSurLimits hull;
    if (PoleBox(arc, hull))
    {
      const KORSurLimits curve = arcBox;
      arcBox.SetToIntersection(curve, hull);
    }
    boxes[0].AddInside(arcBox);
  }
  const KORSurLimits united = boxes[0];
  boxes[0].SetToIntersection(united, whole);
}

// --- Transformations -----------------------------------------------------------------------------

void KORPNurbsTOV::ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                                         KORMathTransformation1D* oParamMapping)
{
  KORFreePCurves::CheckChangeable(*this);
  for (std::size_t i = _data.poles.size(); i >= 2; i -= 2)
  {
    const KORMathPoint2D image = iTransformation.Apply(KORMathPoint2D(_data.poles[i - 2], _data.poles[i - 1]));
    _data.poles[i - 2] = image.GetX();
    _data.poles[i - 1] = image.GetY();
  }
  InvalidateArcs();
  if (oParamMapping)
    oParamMapping->SetCoef(1.0, 0.0);
  IsModified();
}

void KORPNurbsTOV::Clear()
{
  SubscribeTo(nullptr, _data.support, KORFullSubscription);
  _data.support = nullptr;
  KORPCurveTOV::Clear();
}
