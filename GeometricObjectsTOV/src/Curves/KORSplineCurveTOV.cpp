#include "KORSplineCurveTOV.h"

#include "Curves/KORSplineArcs.h"
#include "Curves/KORSplineFormTOVMembers.h"
#include "Curves/KORSplineCurveTOVSets.h"
#include "KORGeoThrow.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORSplineCurve.h"

#include <atomic>
#include <utility>

KORImplementTOVClass(KORSplineCurveTOV, KORCurveTOV)
KORImplementTIE(KORSplineCurve, KORSplineCurveTOV)
KORRegisterTOVType(KORSplineCurveTOV)

template class KORSplineFormTOV<KORCurveTOV, KORSplineCurveTOVData, 3>;

KORSplineCurveTOV::KORSplineCurveTOV()
{
  BindInterfaceInPlace<TIEKORSplineCurve<KORSplineCurveTOV>>(this);
}

KORSplineCurveTOV::~KORSplineCurveTOV() = default;

int KORSplineCurveTOV::GetType() const { return KORSplineCurveTOVConstants.typeNumber; }

long KORSplineCurveTOV::GetSize() const
{
  const std::size_t values = _data.points.size() + _data.tangents.size() + _data.secondDerivatives.size();
  return static_cast<long>(sizeof(KORSplineCurveTOV) + values * sizeof(double)) + _data.knots.GetSize();
}

// --- Setting -----------------------------------------------------------------------------------

void KORSplineCurveTOV::Install(KORSplineCurveTOVData&& ioData)
{
  ClearEquations();
  ClearBoxes();
  _data = std::move(ioData);
}

void KORSplineCurveTOV::ClearStaleCaches()
{
  ClearEquations();
  ClearBoxes();
}

void KORSplineCurveTOV::Set(const KORMathSetOfPointsNDWithVectors* iPoints, const double* iParameters, short)
{
  if (!iPoints)
    KORGeoThrowInputError(0x20001, "iPoints");
  if (!iParameters)
    KORGeoThrowInputError(0x20001, "iParameters");
  if (iPoints->GetDimension() < 3)
    KORGeoThrowInputError(0x20005, "Point dimension", 2);
  const long count = iPoints->GetNumberOfPoints();
  KORSplineCurveTOVData data;
  data.knots = KORKnotVector(0, count, iParameters, 2, 0);
  data.pointCount = static_cast<short>(count);
  data.points.resize(static_cast<std::size_t>(3 * count));
  data.tangents.resize(static_cast<std::size_t>(3 * count));
  for (long i = 0; i < count; ++i)
  {
    const double* point = iPoints->GetPoint(i);
    const double* tangent = iPoints->GetVector(i);
    for (long c = 0; c < 3; ++c)
    {
      data.points[static_cast<std::size_t>(c * count + i)] = point[c];
      data.tangents[static_cast<std::size_t>(c * count + i)] = tangent[c];
    }
  }
  data.start = iParameters[0];
  data.end = iParameters[count - 1];
  Install(std::move(data));
}

void KORSplineCurveTOV::Set(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                            const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                            long iX, long iY, long iZ, short)
{
  const KORSplineCurveTOVSets sets(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iX, iY, iZ);
  const long count = sets.Count();
  const std::vector<double> parameters = sets.Parameters();
  KORSplineCurveTOVData data;
  data.knots = KORKnotVector(0, count, parameters.data(), 2, 0);
  data.knots.SetDegree(5);
  data.pointCount = static_cast<short>(count);
  for (std::vector<double>* values : {&data.points, &data.tangents, &data.secondDerivatives})
    values->resize(static_cast<std::size_t>(3 * count));
  for (long i = 0; i < count; ++i)
    sets.Read(i, count, i, data.points.data(), data.tangents.data(), data.secondDerivatives.data());
  data.start = parameters.front();
  data.end = parameters.back();
  Install(std::move(data));
}

long KORSplineCurveTOV::StoredIndex(long iRank) const
{
  const long index = iRank + _data.pointOffset - 1;
  if (index < 0 || index >= _data.pointCount)
    KORGeoThrowInputError(0x20006, "iRank", 1 - _data.pointOffset, _data.pointCount - _data.pointOffset);
  return index;
}

void KORSplineCurveTOV::SetOnePoint(long iRank, const KORMathPoint& iPoint)
{
  const long index = StoredIndex(iRank);
  ClearStaleCaches();
  const double coordinates[3] = {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()};
  for (long c = 0; c < 3; ++c)
    _data.points[static_cast<std::size_t>(c * _data.pointCount + index)] = coordinates[c];
}

void KORSplineCurveTOV::SetOneTangent(long iRank, const KORMathVector& iTangent)
{
  const long index = StoredIndex(iRank);
  ClearStaleCaches();
  const double coordinates[3] = {iTangent.GetX(), iTangent.GetY(), iTangent.GetZ()};
  for (long c = 0; c < 3; ++c)
    _data.tangents[static_cast<std::size_t>(c * _data.pointCount + index)] = coordinates[c];
}

void KORSplineCurveTOV::SetOneParameter(long iRank, const double& iParameter)
{
  KORKnotVector knots(_data.knots);
  knots.SetKnotValue(iRank + _data.pointOffset, iParameter);
  ClearStaleCaches();
  _data.knots = knots;
}

void KORSplineCurveTOV::SetLimits(const KORCrvLimits& iLimits)
{
  const int arcs = static_cast<int>(_data.knots.GetNumberOfArcs());
  CheckArcNumberBetween(_data.pointOffset + iLimits.GetLowArcNumber(), 1, arcs);
  CheckArcNumberBetween(_data.pointOffset + iLimits.GetHighArcNumber(), 1, arcs);
  double start = 0.0;
  double end = 0.0;
  iLimits.GetExtremities(start, end);
  ClearStaleCaches();
  _data.start = start;
  _data.end = end;
  IsModified();
}

// --- Reading -----------------------------------------------------------------------------------

void KORSplineCurveTOV::GetOnePoint(long iRank, KORMathPoint& oPoint) const
{
  const long index = StoredIndex(iRank);
  const long n = _data.pointCount;
  oPoint.SetCoord(_data.points[static_cast<std::size_t>(index)], _data.points[static_cast<std::size_t>(n + index)],
                  _data.points[static_cast<std::size_t>(2 * n + index)]);
}

KORMathPoint KORSplineCurveTOV::GetOnePoint(long iRank) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPoint KORSplineCurveTOV::GetOnePoint(..). Remplacer "
                               "par void  KORSplineCurveTOV::GetOnePoint(...).");
  KORMathPoint point;
  GetOnePoint(iRank, point);
  return point;
}

void KORSplineCurveTOV::GetOneTangent(long iRank, KORMathVector& oTangent) const
{
  const long index = StoredIndex(iRank);
  const long n = _data.pointCount;
  oTangent.SetCoord(_data.tangents[static_cast<std::size_t>(index)],
                    _data.tangents[static_cast<std::size_t>(n + index)],
                    _data.tangents[static_cast<std::size_t>(2 * n + index)]);
}

KORMathVector KORSplineCurveTOV::GetOneTangent(long iRank) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathVector KORSplineCurveTOV::GetOneTangent(..). "
                               "Remplacer par void  KORSplineCurveTOV::GetOneTangent(...).");
  KORMathVector tangent;
  GetOneTangent(iRank, tangent);
  return tangent;
}

double KORSplineCurveTOV::GetOneParameter(long iRank) const
{
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  return knots[StoredIndex(iRank)];
}

long KORSplineCurveTOV::GetIndexOffset() const { return _data.pointOffset; }

// --- Limits ------------------------------------------------------------------------------------

KORCrvLimits KORSplineCurveTOV::GetOriginalLimits() const
{
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const long knotCount = _data.knots.GetNumberOfKnots();
  return KORCrvLimits(KORParamData{0.0, 1},
                      KORParamData{knots[knotCount - 1] - knots[knotCount - 2], knotCount - 1 - _data.pointOffset},
                      &_reference, KORNoVerification);
}
