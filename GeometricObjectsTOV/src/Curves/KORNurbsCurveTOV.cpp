#include "KORNurbsCurveTOV.h"

#include "Curves/KORNurbsArcs.h"
#include "Curves/KORNurbsFormTOVMembers.h"
#include "Geometry/KORCreationValues.h"
#include "KORGeoThrow.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORNurbsCurve.h"

#include <atomic>
#include <utility>

KORImplementTOVClass(KORNurbsCurveTOV, KORCurveTOV)
KORImplementTIE(KORNurbsCurve, KORNurbsCurveTOV)
KORRegisterTOVType(KORNurbsCurveTOV)

template class KORNurbsFormTOV<KORCurveTOV, KORNurbsCurveTOVData, 3>;

KORNurbsCurveTOV::KORNurbsCurveTOV()
{
  BindInterfaceInPlace<TIEKORNurbsCurve<KORNurbsCurveTOV>>(this);
}

// The equation cache only points to the arc functions: it goes before them.
KORNurbsCurveTOV::~KORNurbsCurveTOV()
{
  try
  {
    ClearEquations();
  }
  catch (...)
  {
  }
}

int KORNurbsCurveTOV::GetType() const { return KORNurbsCurveTOVConstants.typeNumber; }

long KORNurbsCurveTOV::GetSize() const
{
  const long arrays = static_cast<long>((_data.controlPoints.size() + _data.weights.size()) * sizeof(double));
  return static_cast<long>(sizeof(KORNurbsCurveTOV)) + arrays + _data.knots.GetSize() + ArcsSize();
}

// --- Setting -----------------------------------------------------------------------------------

KORNurbsCurveTOVData KORNurbsCurveTOV::NewDefinition(const KORKnotVector& iKnots, const long& iIsRational,
                                                     const KORMathSetOfPoints& iPoints, const double* iWeights)
{
  const long poles = iKnots.GetNumberOfControlPoints();
  if (iPoints.GetNumberOfPoints() < poles)
    KORGeoThrowInputError(0x20005, "Number of control points", poles - 1);
  if (iIsRational && !iWeights)
    KORGeoThrowInputError(0x20001, "iWeights");
  // What the factory refuses at creation, a change refuses too: the curve could not be read back.
  KORCreationValues::RequireInModel(iKnots, iPoints);
  KORCreationValues::RequireWeights(iIsRational, iWeights, poles);
  KORNurbsCurveTOVData data;
  data.isRational = iIsRational ? 1 : 0;
  data.controlPoints.resize(static_cast<std::size_t>(3 * poles));
  for (long i = 0; i < poles; ++i)
    iPoints.GetPoint(i).GetCoord(&data.controlPoints[static_cast<std::size_t>(3 * i)]);
  if (data.isRational)
    data.weights.assign(iWeights, iWeights + poles);
  return data;
}

void KORNurbsCurveTOV::Set(const KORKnotVector& iKnots, const long& iIsRational, const KORMathSetOfPoints& iPoints,
                           const double* iWeights, short iModification, KORParameterizationOption iOption)
{
  KORNurbsCurveTOVData data = NewDefinition(iKnots, iIsRational, iPoints, iWeights);

  const double polygon = iModification ? 0.0
                                       : KORNurbsArcs::PolygonLength(data.controlPoints.data(), iKnots.GetNumberOfControlPoints(), 3,
                                                                     iKnots.IsPeriodic() != 0);
  KORNurbsArcs::KnotMap(iModification ? &_data.knots : nullptr, iKnots, iOption, polygon,
                        GetResolution(KORResolutionC0), data.coefficient, data.shift);
  data.knots = KORNurbsArcs::MappedKnots(iKnots, data.coefficient, data.shift);

  const long offset = data.knots.GetIndexOffset();
  const long knotCount = data.knots.GetNumberOfKnots();
  const double* knots = nullptr;
  data.knots.GetKnots(knots);
  data.startLocal = 0.0;
  data.startArc = static_cast<short>(1 - offset);
  data.endLocal = knots[knotCount - 1] - knots[knotCount - 2];
  data.endArc = static_cast<short>(knotCount - 1 - offset);
  Install(std::move(data));
  if (iModification)
    IsModified();
}

void KORNurbsCurveTOV::Set(const KORKnotVector& iKnots, const long& iIsRational, const KORMathSetOfPoints& iPoints,
                           const double* iWeights)
{
  Set(iKnots, iIsRational, iPoints, iWeights, 1, KORParameterizationPolygonLength);
}

void KORNurbsCurveTOV::Install(KORNurbsCurveTOVData&& ioData)
{
  // The caches point into the arc functions about to go; a locked curve refuses here, unchanged.
  ClearEquations();
  ClearBoxes();
  _data = std::move(ioData);
  ResetArcs();
}

void KORNurbsCurveTOV::Extrapol(const KORKnotVector& iKnots, const long& iIsRational, const KORMathSetOfPoints& iPoints,
                                const double* iWeights)
{
  const long oldArcs = _data.knots.GetNumberOfArcs();
  const long before = iKnots.GetIndexOffset() - _data.knots.GetIndexOffset();
  // The new definition must hold all the old arcs. They keep their functions when the degree stays; a
  // raised degree (the C2 extensions reach at least 5) rebuilds them all.
  const bool sameDegree = iKnots.GetDegree() == _data.knots.GetDegree();
  const bool extends = before >= 0 && before + oldArcs <= iKnots.GetNumberOfArcs() &&
                       iKnots.GetDegree() >= _data.knots.GetDegree() && (iIsRational != 0) == (_data.isRational != 0);
  if (!extends)
    KORGeoThrowInternalError(0x20008, "KORNurbsCurveTOV::Extrapol");
  KORNurbsCurveTOVData data = NewDefinition(iKnots, iIsRational, iPoints, iWeights);
  data.knots = iKnots;
  data.startLocal = _data.startLocal;
  data.endLocal = _data.endLocal;
  data.startArc = _data.startArc;
  data.endArc = _data.endArc;
  data.coefficient = _data.coefficient;
  data.shift = _data.shift;

  if (!sameDegree)
    return Install(std::move(data));
  _data = std::move(data);
  ExtendArcs(iKnots.GetNumberOfArcs(), before);
  UpdateDataForExtrapol(oldArcs, before);
}

void KORNurbsCurveTOV::SetOneControlPoint(long iRank, const KORMathPoint& iPoint)
{
  const long index = PoleIndexOfRank(iRank);
  // The cache points to the functions about to go stale; a locked curve refuses here, unchanged.
  ClearEquations();
  iPoint.GetCoord(&_data.controlPoints[static_cast<std::size_t>(3 * index)]);
  InvalidateArcsOfPole(index);
  IsModified();
}

void KORNurbsCurveTOV::SetOneWeight(long iRank, double iWeight)
{
  if (!_data.isRational)
    return;
  const long index = PoleIndexOfRank(iRank);
  ClearEquations();
  _data.weights[static_cast<std::size_t>(index)] = iWeight;
  InvalidateArcsOfPole(index);
  IsModified();
}

void KORNurbsCurveTOV::SetLimits(const KORCrvLimits& iLimits)
{
  _data.startLocal = iLimits.GetLowLocalParam();
  _data.startArc = static_cast<short>(iLimits.GetLowArcNumber());
  _data.endLocal = iLimits.GetHighLocalParam();
  _data.endArc = static_cast<short>(iLimits.GetHighArcNumber());
  IsTrimmed();
}

// --- Reading -----------------------------------------------------------------------------------

KORMathPoint KORNurbsCurveTOV::PoleAt(long iIndex) const
{
  return KORMathPoint(&_data.controlPoints[static_cast<std::size_t>(3 * iIndex)]);
}

void KORNurbsCurveTOV::GetOneControlPoint(long iRank, KORMathPoint& oPoint) const
{
  oPoint = PoleAt(PoleIndexOfRank(iRank));
}

KORMathPoint KORNurbsCurveTOV::GetOneControlPoint(long iRank) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPoint KORNurbsCurveTOV::GetOneControlPoint(...). "
                               "Remplacer par void KORNurbsCurveTOV::GeOneControlPoint(...).");
  KORMathPoint point;
  GetOneControlPoint(iRank, point);
  return point;
}

// --- Limits ------------------------------------------------------------------------------------

void KORNurbsCurveTOV::GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const
{
  const long offset = _data.knots.GetIndexOffset();
  const long arcs = _data.knots.GetNumberOfArcs();
  if (!_data.knots.IsPeriodic() && (iArc < 1 - offset || iArc > arcs - offset))
    KORGeoThrowInputError(0x20006, "iRank", 1 - offset, arcs - offset);
  const long slot = SlotOf(iArc);
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  oLimits = KORCrvLimits(KORParamData{0.0, iArc}, KORParamData{knots[slot + 1] - knots[slot], iArc}, &_reference,
                         KORNoVerification);
}

