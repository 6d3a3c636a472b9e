#include "KORChamferGeneralComputer.h"

#include "KORChamferEquation.h"
#include "KORChamferGeometry.h"
#include "KORChamferInit.h"
#include "Connect/Geometry/KORBoxGapSquaredDistance.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "Frame/KORTemporaryObject.h"
#include "KORChamferTool.h"
#include "KORConnectStartHomotopy.h"
#include "KORCartesianPoint.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORProjectionPtSur.h"
#include "KORSurface.h"
#include "Projections/KORPointProjection.h"

#include <cmath>
#include <memory>
#include <optional>

// Start points of the chamfer computer, and the report of a start onto a p-curve.

namespace
{
KORMathBox KORChamferBoxOf(const KORSurface* iSurface, const KORSurLimits& iLimits)
{
  KORMathBox box;
  iSurface->GetBox(iLimits, box);
  return box;
}

bool KORChamferIsPlanar(const KORSurface* iSurface)
{
  return KORRepresentationOf(iSurface)->IsATypeOf(KORSurfaceTypeCode::Plane);
}

// The box of the segment between two points of a plane, widened by iMargin.
KORMathBox KORChamferSegmentBox(const KORSurface& iPlane, const KORSurParam& iFrom, const KORSurParam& iTo,
                                double iMargin)
{
  KORMathBox box(KORPointAt(iPlane, iFrom), KORPointAt(iPlane, iTo));
  box.Inflate(iMargin);
  return box;
}

// The offset across a p-curve at a parameter, of length iLength, to its left (iSide >= 1) or right.
void KORChamferOffsetAcross(const KORPCurve* iPCurve, const KORCrvParam& iParam, short iSide, double iLength,
                            double* oOffset)
{
  if (iSide == 0)
    return;
  const KORMathVector2D tangent = KORTangentUVAt(iPCurve, iParam);
  const double norm = std::hypot(tangent.GetX(), tangent.GetY());
  if (!(norm > KOREpsg))
    return;
  const double sign = iSide < 1 ? 1.0 : -1.0;
  oOffset[0] = sign * iLength * tangent.GetY() / norm;
  oOffset[1] = -sign * iLength * tangent.GetX() / norm;
}
} // namespace

void KORChamferGeneralComputer::AddStart(KORMathSetOfPointsNDWithVectors& ioStarts, const double* iPoint) const
{
  double tangent[4] = {};
  _system->EvalTangent(iPoint, tangent);
  ioStarts.AddPointWithVector(iPoint, tangent);
}

std::unique_ptr<KORMathSetOfPointsNDWithVectors> KORChamferGeneralComputer::ComputeStartPoints()
{
  if (_startPoints)
  {
    auto starts = std::make_unique<KORMathSetOfPointsNDWithVectors>(4);
    // Points of another dimension cannot start this system.
    if (_startPoints->GetDimension() == 4)
      for (long i = 0; i < _startPoints->GetNumberOfPoints(); ++i)
        AddStart(*starts, _startPoints->GetPoint(i));
    return starts;
  }
  if (_commonCurve)
  {
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> starts = StartsFromCommonCurve();
    if (starts)
      return starts;
  }
  return StartsOnBorders();
}

std::unique_ptr<KORMathSetOfPointsNDWithVectors> KORChamferGeneralComputer::StartsFromCommonCurve()
{
  const auto* edge = dynamic_cast<const KOREdgeCurve*>(_commonCurve);
  if (!edge || !_commonParam)
    return nullptr;
  auto* pcurve1 = const_cast<KORPCurve*>(edge->NextOnSupport(nullptr, _surfaces[0]));
  auto* pcurve2 = const_cast<KORPCurve*>(edge->NextOnSupport(nullptr, _surfaces[1]));
  if (!pcurve1 || !pcurve2)
    return nullptr;
  KORCrvParam onFirst;
  KORCrvParam onSecond;
  edge->GetEquivalentPoint(*_commonParam, _commonCurve, pcurve1, onFirst, 1);
  edge->GetEquivalentPoint(*_commonParam, _commonCurve, pcurve2, onSecond, 1);
  // The flags move the homotopy's start off the edge by a resolution, across each p-curve.
  const double resolution = _factory->GetResolution();
  double offset[4] = {};
  KORChamferOffsetAcross(pcurve1, onFirst, _sides[0], resolution, offset);
  KORChamferOffsetAcross(pcurve2, onSecond, _sides[1], resolution, offset + 2);
  KORConnectStartHomotopy homotopy(_factory, pcurve1, onFirst, _orientations[0], _limits[0], pcurve2, onSecond,
                                   _orientations[1], _limits[1], _tool, ADVANCED, offset);
  homotopy.Run();
  if (homotopy.GetDiagnostic() != 1)
    return nullptr;
  double start[4];
  homotopy.GetStartPoint(start);
  if (!_domain.ContainsPoint(start, KORSqrtEpsilon))
    KORExtendIntervalToPoint(_domain, start);
  auto starts = std::make_unique<KORMathSetOfPointsNDWithVectors>(4);
  AddStart(*starts, start);
  return starts;
}

std::unique_ptr<KORMathSetOfPointsNDWithVectors> KORChamferGeneralComputer::StartsOnBorders()
{
  auto starts = std::make_unique<KORMathSetOfPointsNDWithVectors>(4);
  const double width = _system->GetWidthBound();
  const KORMathBox boxes[2] = {KORChamferBoxOf(_surfaces[0], _limits[0]), KORChamferBoxOf(_surfaces[1], _limits[1])};
  if (KORBoxGapSquaredDistance(boxes[0], boxes[1]) > width * width)
    return starts;

  // The borders of support 2, then of support 1, each as a p-line of the implicit factory.
  KORGeoFactory* implicit = _factory->GetImplicitGeoFactory();
  const bool planar[2] = {KORChamferIsPlanar(_surfaces[0]), KORChamferIsPlanar(_surfaces[1])};
  const double resolution = _factory->GetResolution();
  std::vector<double> found;
  for (int s = 1; s >= 0; --s)
  {
    const long side = s == 1 ? 2 : 1;
    const bool corners[5][2] = {{false, false}, {false, true}, {true, true}, {true, false}, {false, false}};
    // One finder for the borders of a side, given each border in turn.
    std::optional<KORChamferInit> finder;
    for (int b = 0; b < 4; ++b)
    {
      const KORSurParam from = KORChamferLimitsCorner(_surfaces[s], _limits[s], corners[b][0], corners[b][1]);
      const KORSurParam to = KORChamferLimitsCorner(_surfaces[s], _limits[s], corners[b + 1][0], corners[b + 1][1]);
      // On a plane the border is the segment of its ends: far from the other support, no line is made.
      if (planar[s] && KORBoxGapSquaredDistance(KORChamferSegmentBox(*_surfaces[s], from, to, resolution),
                                                boxes[1 - s]) > width * width)
        continue;
      KORPLine* line = implicit->CreatePLine(from, to, _surfaces[s]);
      const KORTemporaryObject lineGoes{implicit, line};
      KORCrvLimits lineLimits;
      line->GetLimits(lineLimits);
      KORMathBox lineBox;
      line->GetBox(lineLimits, lineBox);
      if (KORBoxGapSquaredDistance(lineBox, boxes[1 - s]) > width * width)
        continue;
      if (finder)
        finder->SetCurve(line, lineLimits);
      else
        finder.emplace(_surfaces[0], _limits[0], _orientations[0], _surfaces[1], _limits[1], _orientations[1], line,
                       lineLimits, side, _tool);
      finder->Run();
      double root[3];
      finder->Beginning();
      while (finder->Next())
      {
        finder->GetInitPoint(root);
        double point[4];
        finder->ToTrackPoint(root, point);
        found.insert(found.end(), point, point + 4);
      }
      // The finder lets go of the line before the line goes.
      finder->ReleaseCurve();
    }
  }

  const bool angle = _tool->GetType() == KORConnectToolType::ChamferDistanceAngle;
  for (std::size_t i = 0; i < found.size(); i += 4)
  {
    const double* point = found.data() + i;
    // A distance and an angle: a section as long as the bound is another root of the equations.
    if (angle && KORPointAt(*_surfaces[0], KORSurParamAt(*_surfaces[0], point[0], point[1]))
                     .DistanceTo(KORPointAt(*_surfaces[1], KORSurParamAt(*_surfaces[1], point[2], point[3]))) >= width)
      continue;
    AddStart(*starts, point);
  }
  return starts;
}

void KORChamferGeneralComputer::FootOn(KORSurface* iSurface, const KORSurLimits& iLimits, const KORMathPoint& iPoint,
                                       double* oUV) const
{
  KORChamferLimitsMiddle(iLimits, oUV);
  KORGeoFactory* implicit = _factory->GetImplicitGeoFactory();
  KORCartesianPoint* point = implicit->CreateCartesianPoint(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
  const KORTemporaryObject pointGoes{implicit, point};
  const std::unique_ptr<KORProjectionPtSur> feet = KORNewPointProjection(implicit, point, iSurface, nullptr);
  KORSurLimits limits = iLimits;
  feet->UseLimits(&limits);
  feet->Run();
  double best = -1.0;
  feet->BeginningPoint();
  while (feet->NextPoint())
  {
    const double distance = feet->GetDistance();
    if (best >= 0.0 && distance >= best)
      continue;
    best = distance;
    const KORSurParam foot = feet->GetParam();
    oUV[0] = foot.GetParamU();
    oUV[1] = foot.GetParamV();
  }
}

KORBoolean KORChamferGeneralComputer::ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                                                         KORCrvParam& ioParam)
{
  if (!iPCurve || !_system)
    return 0;
  const KORSurface* carrier = iPCurve->GetSurface();
  if (carrier != _surfaces[0] && carrier != _surfaces[1])
    return 0;
  const long side = carrier == _surfaces[0] ? 1 : 2;
  KORChamferInit finder(_surfaces[0], _limits[0], _orientations[0], _surfaces[1], _limits[1], _orientations[1], iPCurve,
                        iLimits, side, _tool);
  // The free support's (u, v) from the foot of the curve's point on it.
  const int free = side == 1 ? 1 : 0;
  double uv[2];
  FootOn(_surfaces[free], _limits[free], KORPointAt(*iPCurve, ioParam), uv);
  double x[3];
  const long curveUnknown = side == 1 ? 0 : 2;
  const long freeUnknown = side == 1 ? 1 : 0;
  x[curveUnknown] = ioParam.GetParam();
  x[freeUnknown] = uv[0];
  x[freeUnknown + 1] = uv[1];
  if (!finder.Reconverge(x))
    return 0;
  iPCurve->CreateParam(x[curveUnknown], ioParam);
  return 1;
}
