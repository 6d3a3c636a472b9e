#include "KORIntersectionPlnSurMk2.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "Distances/KORDistanceJets.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCreateConfusion.h"
#include "KOREdgeCurveComputation.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORLocalAnalysis2D.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrRepartition.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionX.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORSetOfSurParams.h"
#include "KORSurface.h"
#include "PlaneIntersections/KORIntersectionPlnSurMk2Result.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"

#include <cmath>

// ---------------------------------------------------------------------------------------------------
// Side and crossing of the current curve.

double KORIntersectionPlnSurMk2::SideValue(const double* iPoint, const double* iTangent, bool iOfPlane,
                                           double& oScale, double* oNormalDot) const
{
  KORSurfacePointJet jet;
  jet.Read(_surfaceEquations, iPoint[0], iPoint[1], KORMathFunctionXY::OptionFirstDeriv);
  double t[3];
  for (int c = 0; c < 3; ++c)
    t[c] = iTangent[0] * jet.u[c] + iTangent[1] * jet.v[c];
  const KORMathDirection surfaceNormal = KORSurfaceNormalAt(*_surfaceRep, KORSurParamAt(*_surfaceRep, iPoint[0], iPoint[1]));
  const KORMathDirection planeNormal = KORSurfaceNormalAt(*_planeRep, KORSurParamAt(*_planeRep, iPoint[2], iPoint[3]));
  const double nS[3] = {surfaceNormal.GetX(), surfaceNormal.GetY(), surfaceNormal.GetZ()};
  const double nP[3] = {planeNormal.GetX(), planeNormal.GetY(), planeNormal.GetZ()};
  double across[3];
  KORCross3(t, nS, across);
  double side = KORDot3(across, nP);
  oScale = std::sqrt(KORDot3(t, t) * KORDot3(nS, nS) * KORDot3(nP, nP));
  if (oScale < KOREpsilon)
    side = 0.0;
  if (oNormalDot)
    *oNormalDot = KORDot3(nP, nS);
  return iOfPlane ? -side : side;
}

void KORIntersectionPlnSurMk2::CurrentEnds(double* oStart, double* oStartTangent, double* oEnd,
                                           double* oEndTangent) const
{
  const KORMathSetOfPointsND* points = GetPPoints();
  const long count = points->GetNumberOfPoints();
  if (count == 0)
  {
    _currentCurve->GetSignature(oStart, oStartTangent);
    std::copy(oStart, oStart + 4, oEnd);
    std::copy(oStartTangent, oStartTangent + 2, oEndTangent);
    return;
  }
  points->GetPoint(0, oStart);
  points->GetPoint(count - 1, oEnd);
  const double* first = nullptr;
  const double* last = nullptr;
  if (_currentCurve)
  {
    first = _currentCurve->GetSetOfPoints().GetVector(0);
    last = _currentCurve->GetSetOfPoints().GetVector(count - 1);
  }
  else
  {
    const auto* piece = static_cast<const KORMathSetOfPointsNDTwoTangents*>(points);
    first = piece->GetFirstTangent();
    last = piece->GetLastTangent();
  }
  for (int k = 0; k < 2; ++k)
  {
    oStartTangent[k] = first ? first[k] : 0.0;
    oEndTangent[k] = last ? last[k] : 0.0;
  }
}

KORIntersectionSign KORIntersectionPlnSurMk2::GetSignatureOn(KORSurface* iSurface)
{
  if (iSurface != _plane && iSurface != _surface)
    KORGeoOpeThrowInputError(0x20003, "KORSurface", "GetSignatureOn", "KORIntersection");
  const bool ofPlane = iSurface == _plane;
  double start[4];
  double startTangent[2];
  double end[4];
  double endTangent[2];
  CurrentEnds(start, startTangent, end, endTangent);
  constexpr double tolerance = 0.01;
  double scale1 = 0.0;
  double scale2 = 0.0;
  double normals = 0.0;
  const double s1 = SideValue(start, startTangent, ofPlane, scale1, &normals);
  const double s2 = SideValue(end, endTangent, ofPlane, scale2, nullptr);
  if (s1 * s2 < 0.0 && std::fabs(s1) > tolerance * scale1 && std::fabs(s2) > tolerance * scale2)
    return 5;
  if (s1 > tolerance * scale1)
    return 1;
  if (s1 < -tolerance * scale1)
    return -1;
  if (_currentCurve && _currentCurve->GetSetOfPoints().GetNumberOfPoints() > 0)
  {
    const KORMathSetOfPointsNDWithVectors& points = _currentCurve->GetSetOfPoints();
    const long middle = points.GetNumberOfPoints() / 2;
    double scale = 0.0;
    const double s = SideValue(points.GetPoint(middle), points.GetVector(middle), ofPlane, scale, nullptr);
    if (s > tolerance * scale)
      return 1;
    if (s < -tolerance * scale)
      return -1;
  }
  if (normals > tolerance)
    return 3;
  if (normals < -tolerance)
    return 4;
  return 5;
}

KORIntersectionCrossing KORIntersectionPlnSurMk2::GetCrossingOn(KORSurface* iSurface)
{
  if (iSurface != _plane && iSurface != _surface)
    KORGeoOpeThrowInputError(0x20003, "KORSurface", "GetCrossingOn", "KORIntersection");
  const KORIntersectionSign sign = GetSignatureOn(iSurface);
  if (sign == 5)
    return 5;
  if (sign == 1 || sign == -1)
    return 1;
  double start[4];
  double startTangent[2];
  double end[4];
  double endTangent[2];
  CurrentEnds(start, startTangent, end, endTangent);
  const KORSurParam surfaceParam = KORSurParamAt(*_surfaceRep, start[0], start[1]);
  const KORMathDirection surfaceNormal = KORSurfaceNormalAt(*_surfaceRep, surfaceParam);
  const KORMathDirection planeNormal = KORSurfaceNormalAt(*_planeRep, KORSurParamAt(*_planeRep, start[2], start[3]));
  const double nS[3] = {surfaceNormal.GetX(), surfaceNormal.GetY(), surfaceNormal.GetZ()};
  const double nP[3] = {planeNormal.GetX(), planeNormal.GetY(), planeNormal.GetZ()};
  double across[3];
  KORCross3(nS, nP, across);
  if (KORDot3(across, across) > KOREpsilon)
    return 5;
  KORLocalAnalysis2D analysis(_surfaceRep, surfaceParam);
  const double gauss = analysis.GetGaussianCurvature();
  const double mean = analysis.GetMeanCurvature();
  const double root = std::sqrt(std::max(0.0, mean * mean - gauss));
  double k = mean + root;
  if (std::fabs(mean - root) > std::fabs(k))
    k = mean - root;
  const bool onPlane = iSurface == _plane;
  if (sign == 4)
    return k > KOREpsg ? 3 : (k < -KOREpsg ? 2 : 5);
  if (sign == 3)
  {
    if (k > KOREpsg)
      return onPlane ? 2 : 3;
    if (k < -KOREpsg)
      return onPlane ? 3 : 2;
  }
  return 5;
}

// ---------------------------------------------------------------------------------------------------
// Confused faces.

KORListPtrKORPCurve KORIntersectionPlnSurMk2::GetSurfaceBoundaries(KORSurface* iSurface, short** oOrientations,
                                                                   short* oSense)
{
  if (_currentFace < 1 || _currentFace > _faceCount)
    KORGeoOpeThrowInputError(0x20005, "NextSurface", "GetSurfaceBoundaries");
  if (iSurface != _plane && iSurface != _surface)
    KORGeoOpeThrowInputError(0x20003, "KORSurface", "GetSurfaceBoundaries", "KORIntersection");
  const bool onPlane = iSurface == _plane;
  KORListPtrKORPCurve& list = _facePCurves[onPlane ? 1 : 0];
  double boxes[2][4];
  _surfaceLimits.GetExtremities(boxes[0][0], boxes[0][1], boxes[0][2], boxes[0][3]);
  _planeLimits.GetExtremities(boxes[1][0], boxes[1][1], boxes[1][2], boxes[1][3]);
  long closed = 0;
  long total = 0;
  int count = 0;
  short* orientations = nullptr;
  KORMathSetOfPointsNDTwoTangents** pieces = nullptr;
  for (int c = 0; c < _contour.GetNumberOfConnexComponents() && closed < _currentFace; ++c)
  {
    if (!_contour.IsClosed(c))
      continue;
    ++closed;
    total += _contour.GetComponentSize(c);
    pieces = _contour.GetList(c, count, &orientations);
  }
  if (oOrientations)
    *oOrientations = orientations;
  const bool make = list.Size() < total;
  if (oSense)
    *oSense = 0;
  for (int p = 0; p < count; ++p)
  {
    const KORMathSetOfPointsNDTwoTangents* piece = pieces[p];
    if (oSense && *oSense == 0)
    {
      KORIsoParameter isos[2];
      int offsets[2];
      int increasing[2];
      const long found = IsAnIsopar(piece, isos, offsets, increasing);
      const double* first = piece->GetPoint(0);
      for (long k = 0; k < found && *oSense == 0; ++k)
      {
        // Boxes are (u low, v low, u high, v high); offsets 0 for the surface, 2 for the plane.
        const double* box = boxes[offsets[k] == 0 ? 0 : 1];
        const int coordinate = offsets[k] + (isos[k] == KORIsoParameterU ? 0 : 1);
        const double low = box[isos[k] == KORIsoParameterU ? 0 : 1];
        const double high = box[isos[k] == KORIsoParameterU ? 2 : 3];
        const double value = first[coordinate];
        const short b = orientations ? orientations[p] : 1;
        short sense = 0;
        const bool direction = increasing[k] != 0;
        if ((value - low) * (value - low) < KOREpsilon)
          sense = isos[k] == KORIsoParameterV ? (direction ? b : -b) : (direction ? -b : b);
        else if ((value - high) * (value - high) < KOREpsilon)
          sense = isos[k] == KORIsoParameterV ? (direction ? -b : b) : (direction ? b : -b);
        if (sense != 0)
        {
          const KORMathDirection nS = KORSurfaceNormalAt(*_surfaceRep, KORSurParamAt(*_surfaceRep, first[0], first[1]));
          const KORMathDirection nP = KORSurfaceNormalAt(*_planeRep, KORSurParamAt(*_planeRep, first[2], first[3]));
          const bool opposed = nS.GetX() * nP.GetX() + nS.GetY() * nP.GetY() + nS.GetZ() * nP.GetZ() < 0.0;
          const bool ofSurface = offsets[k] == 0;
          if (opposed && (ofSurface == onPlane))
            sense = static_cast<short>(-sense);
        }
        *oSense = sense;
      }
    }
    if (make)
    {
      KORPCurve* pcurve = PieceToPCurve(*piece, onPlane);
      pcurve->AddRef();
      list.Append(pcurve);
    }
    if (!make && (!oSense || *oSense != 0))
      break;
  }
  KORListPtrKORPCurve answer;
  for (long k = total - count + 1; k <= total; ++k)
    answer.Append(list[static_cast<int>(k)]);
  return answer;
}

KORListPtrKOREdgeCurve KORIntersectionPlnSurMk2::GetSurfaceBoundaries(short** oOrientations, short* oSenseFirst,
                                                                      short* oSenseSecond)
{
  short senseSurface = 0;
  short sensePlane = 0;
  KORListPtrKORPCurve onSurface = GetSurfaceBoundaries(_surface, oOrientations, &senseSurface);
  KORListPtrKORPCurve onPlane = GetSurfaceBoundaries(_plane, nullptr, &sensePlane);
  if (oSenseFirst)
    *oSenseFirst = _order ? sensePlane : senseSurface;
  if (oSenseSecond)
    *oSenseSecond = _order ? senseSurface : sensePlane;
  KORListPtrKOREdgeCurve answer;
  for (int k = 1; k <= onSurface.Size(); ++k)
  {
    KORPCurve* first = _order ? onPlane[k] : onSurface[k];
    KORPCurve* second = _order ? onSurface[k] : onPlane[k];
    KOREdgeCurveComputation* computation = CreateEdgeCurveComputation(GetFactory(), first, second, BASIC);
    answer.Append(computation->GetEdgeCurve());
    Remove(computation);
  }
  return answer;
}

// ---------------------------------------------------------------------------------------------------
// Setters.

void KORIntersectionPlnSurMk2::SetSurface(KORSurface* iPlane)
{
  const KORSurface* representation = iPlane ? iPlane->GetGeometricRep() : nullptr;
  if (!representation)
    representation = iPlane;
  if (!representation || !representation->IsATypeOf(KORSurfaceTypeCode::Plane))
    KORGeoOpeThrowInputError(0x20008, "KORPlane", "SetSurface", "KORIntersectionSurSur");
  _plane->Unlock();
  _plane->Release();
  _plane = iPlane;
  _plane->AddRef();
  _plane->Lock();
  _planeRep = representation;
  _planeEquation = _planeRep->GetImplicitEquation();
  Reset();
}

void KORIntersectionPlnSurMk2::HoldDomain(KORSurLimits* iFirst, KORSurLimits* iSecond)
{
  KORSurLimits* onPlane = _order ? iFirst : iSecond;
  KORSurLimits* onSurface = _order ? iSecond : iFirst;
  const auto hold = [](KORSurface* iOperand, const KORSurLimits& iLimits, short& oInside,
                           std::unique_ptr<KORSurLimits>& ioSaved, KORSurLimits& oWorking) {
    KORSurLimits own;
    iOperand->GetLimits(own);
    oInside = own.IsContaining(iLimits) ? 1 : 0;
    if (!ioSaved)
      ioSaved = std::make_unique<KORSurLimits>(own);
    else
      *ioSaved = own;
    oWorking = iLimits;
  };
  if (onPlane)
    hold(_plane, *onPlane, _planeDomainInside, _savedPlaneLimits, _planeLimits);
  if (onSurface)
    hold(_surface, *onSurface, _surfaceDomainInside, _savedSurfaceLimits, _surfaceLimits);
}

void KORIntersectionPlnSurMk2::ReachBoundaryOf(long iSurfaceIndex)
{
  if (iSurfaceIndex != 0 && iSurfaceIndex != 1)
    KORGeoOpeThrowInputError(0x20003, "KORSurface", "ReachBoundaryOf");
  ReachBoundaryOf((iSurfaceIndex == 0) == (_order != 0) ? _plane : _surface);
}

void KORIntersectionPlnSurMk2::ReachBoundaryOf(KORSurface* iSurface)
{
  if (iSurface == _plane)
    _reachPlaneBoundary = 1;
  else if (iSurface == _surface)
    _reachSurfaceBoundary = 1;
  else
    KORGeoOpeThrowInputError(0x20003, "KORSurface", "ReachBoundaryOf");
}

void KORIntersectionPlnSurMk2::SetExtrapol(unsigned char iExtrapol)
{
  _extrapolation = iExtrapol != 0;
}

void KORIntersectionPlnSurMk2::SetCanonicalPCurveOnPlane()
{
  _canonicalPCurveOnPlane = 1;
}

void KORIntersectionPlnSurMk2::SetStartingPoints(KORSetOfSurParams& iFirst, KORSetOfSurParams& iSecond,
                                                 KORIntersectionSign* iSigns, double* iTangents,
                                                 unsigned char iLoopSearch)
{
  _startingPoints.Reset();
  _endPoints.Reset();
  _givenTangents.Reset();
  _initExitMode = 1;
  _loopSearch = iLoopSearch;
  const long count = iFirst.GetNumberOfPoints();
  _givenSigns.assign(static_cast<std::size_t>(count), 0);
  const double* tangents = iTangents;
  for (long i = 0; i < count; ++i)
  {
    KORSurParam first;
    KORSurParam second;
    iFirst.GetPoint(i, first);
    iSecond.GetPoint(i, second);
    const KORSurParam& onSurface = _order ? second : first;
    const KORSurParam& onPlane = _order ? first : second;
    double uv[2];
    onSurface.GetParams(uv[0], uv[1]);
    _startingPoints.AddPoint(uv);
    _endPoints.AddPoint(uv);
    const KORIntersectionSign sign = iSigns ? iSigns[i] : 5;
    _givenSigns[static_cast<std::size_t>(i)] = sign;
    if (sign == 5 && tangents)
    {
      _givenTangents.AddPoint(tangents);
      tangents += 3;
    }
    if (sign == 8 || sign == 6)
    {
      _specialPointFlag = 1;
      double planeUV[2];
      onPlane.GetParams(planeUV[0], planeUV[1]);
      const double special[4] = {uv[0], uv[1], planeUV[0], planeUV[1]};
      std::copy(special, special + 4, _specialPoint);
    }
  }
}

void KORIntersectionPlnSurMk2::Reset()
{
  Destroy(_curveHead);
  Destroy(_pointHead);
  _options = KORMathAttrList();
  _nextIndex = 0;
  _analyticCurveCount = 0;
  _pointCount = 0;
  _faceCount = 0;
  _contourCurveCount = 0;
  _currentContourCurve = 0;
  _currentFace = 0;
  _curveHead = nullptr;
  _currentCurve = nullptr;
  _pointHead = nullptr;
  _currentPoint = nullptr;
  _contour.Reset();
  _contourCurves.clear();
  _marchedTracks.clear();
  for (KORListPtrKORPCurve& list : _facePCurves)
  {
    for (KORPCurve* pcurve : list)
      pcurve->Release();
    list.RemoveAll();
  }
  _multipleDomain.reset();
  _repartition.reset();
  _maxDomain.reset();
  _surfaceDomain.reset();
  _resultDomain.reset();
  _surSurSystem.reset();
  _pcurveCache.clear();
}
