#include "KORTriTangentFilletInit.h"

#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathIntervalND.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORPointOnSurface.h"
#include "KORSurface.h"
#include "KORTriTangentFilletEquation.h"

#include <cmath>

namespace
{
constexpr const char* kTriTangentInitName = "KORTriTangentFilletInit";

void KORTriTangentCheckCurves(const KORPCurve* const iCurves[4])
{
  if (!iCurves)
    KORGeoOpeThrowInputError(0x2000b, kTriTangentInitName, "KORPCurve");
  for (int i = 0; i < 4; ++i)
    if (!iCurves[i] || !iCurves[i]->GetSurface())
      KORGeoOpeThrowInputError(0x2000b, kTriTangentInitName, "KORPCurve");
}
} // namespace

KORTriTangentFilletInit::KORTriTangentFilletInit(KORGeoFactory* iFactory, const KORPCurve* const iCurves[4],
                                                 const KORCrvParam iParams[4], const KORSurLimits iLimits[3],
                                                 const long iOrientations[3])
{
  if (!iFactory)
    KORGeoOpeThrowInputError(0x2000b, kTriTangentInitName, "KORGeoFactory");
  KORTriTangentCheckCurves(iCurves);
  if (!iParams || !iLimits || !iOrientations)
    KORGeoOpeThrowInputError(0x2000b, kTriTangentInitName, "KORCrvParam");
  _factory = iFactory;
  for (int i = 0; i < 4; ++i)
  {
    _curves[i] = iCurves[i];
    _params[i] = iParams[i];
  }
  for (int i = 0; i < 3; ++i)
  {
    _limits[i] = iLimits[i];
    _orientations[i] = iOrientations[i];
  }
  _surfaces[0] = _curves[0]->GetSurface();
  _surfaces[1] = _curves[1]->GetSurface();
  _surfaces[2] = _curves[3]->GetSurface();
}

KORTriTangentFilletInit::~KORTriTangentFilletInit()
{
  _factory = nullptr;
  _surfaces[0] = _surfaces[1] = _surfaces[2] = nullptr;
}

void KORTriTangentFilletInit::SetPCurveAndParam(const KORPCurve* const iCurves[4], const KORCrvParam iParams[4])
{
  KORTriTangentCheckCurves(iCurves);
  if (!iParams)
    KORGeoOpeThrowInputError(0x2000b, kTriTangentInitName, "KORCrvParam");
  for (int i = 0; i < 4; ++i)
  {
    _curves[i] = iCurves[i];
    _params[i] = iParams[i];
  }
  _diagnostic = 0;
}

void KORTriTangentFilletInit::Run()
{
  _diagnostic = 0;
  const double resolution = _factory->GetResolution();
  KORSurParam onCurves[4];
  for (int i = 0; i < 4; ++i)
    _curves[i]->EvalUV(_params[i], KORCrvEvalCommand::EvalPoint, &onCurves[i], nullptr, nullptr, nullptr);
  const KORMathPoint p1 = KORPointAt(*_surfaces[0], onCurves[0]);
  const KORMathPoint q1 = KORPointAt(*_surfaces[1], onCurves[1]);
  const KORMathPoint q2 = KORPointAt(*_surfaces[1], onCurves[2]);
  const KORMathPoint p3 = KORPointAt(*_surfaces[2], onCurves[3]);
  _contacts[0] = p1;
  _contacts[1] = q1;
  _contacts[2] = p3;
  const KORSurParam middle(0.5, 0.5, onCurves[1], onCurves[2]);
  const double gap = q1.DistanceTo(q2);
  double x[7] = {onCurves[0].GetParamU(), onCurves[0].GetParamV(), middle.GetParamU(), middle.GetParamV(),
                 onCurves[3].GetParamU(), onCurves[3].GetParamV(), 0.5 * gap};
  {
    // The equation holds the supports' equations for this run only.
    KORTriTangentFilletEquation equation(_surfaces[0], &_orientations[0], _surfaces[1], &_orientations[1],
                                               _surfaces[2], &_orientations[2]);
    double tangent[7] = {};
    KORMathIntervalND domain(7);
    for (int i = 0; i < 3; ++i)
      KORSetIntervalFromLimits(_limits[i], 2 * i, domain);
    domain.SetMin(6, 0.0);
    domain.SetMax(6, gap);
    bool solved = false;
    if (equation.EvalTangent(x, tangent) == 0)
    {
      double c = 0.0;
      for (int j = 0; j < 7; ++j)
        c -= tangent[j] * x[j];
      solved = equation.SolveOnHyperPlane(domain, tangent, c, x) == 0;
    }
    if (solved)
    {
      for (int i = 0; i < 3; ++i)
      {
        _solution[i] = KORSurParam(x[2 * i], x[2 * i + 1], onCurves[i == 2 ? 3 : i]);
        _normals[i] = KORSurfaceNormalAt(*_surfaces[i], _solution[i]);
        if (_orientations[i] < 0)
          _normals[i] = -_normals[i];
        _contacts[i] = KORPointAt(*_surfaces[i], _solution[i]);
      }
      _radius = x[6];
      for (int j = 0; j < 7; ++j)
        _start[j] = x[j];
      const KORMathVector n1(_normals[0]);
      const KORMathVector n2(_normals[1]);
      const KORMathVector n3(_normals[2]);
      KORMathVector across = n2 ^ (n1 - n3);
      KORMathVector towardsCentre = n1;
      const double length = across.Norm();
      if (length > 0.0)
      {
        across = across / length;
        towardsCentre = n1 - (n1 * across) * across;
        const double inPlane = towardsCentre.Norm();
        towardsCentre = inPlane > 0.0 ? towardsCentre / inPlane : n1;
      }
      _centre = _contacts[0] + _radius * towardsCentre;
      _diagnostic = 1;
    }
  }
  const double spread = _contacts[1].SquareDistanceTo(_contacts[0]) + _contacts[2].SquareDistanceTo(_contacts[0]);
  if (resolution * resolution >= spread)
    _diagnostic = 0;
}

void KORTriTangentFilletInit::GetStartPoint(double oPoint[7]) const
{
  for (int j = 0; j < 7; ++j)
    oPoint[j] = _start[j];
}

int KORTriTangentFilletInit::SupportOf(const KORSurface* iSurface) const
{
  if (iSurface == _surfaces[0])
    return 0;
  return iSurface == _surfaces[1] ? 1 : 2;
}

KORSurParam KORTriTangentFilletInit::GetSurfaceParam(const KORSurface* iSurface) const
{
  return _solution[SupportOf(iSurface)];
}

KORPointOnSurface* KORTriTangentFilletInit::GetPointOnSurface(const KORSurface* iSurface) const
{
  if (_diagnostic != 1)
    return nullptr;
  const int i = SupportOf(iSurface);
  return _factory->CreatePointOnSurface(_solution[i], _surfaces[i]);
}
