#include "KORRollingEdgeEquation.h"

#include "KOREdgeCurve.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathIntervalND.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPCurve.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <cmath>

namespace
{
KORMathVector RollingVectorOf(const KORMathPoint& iPoint)
{
  return KORMathVector(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
}
} // namespace

// A face of the edge: its p-curve held open, its surface's equation, the map from the edge parameter.
struct KORRollingEdgeEquation::Face
{
  Face(KORPCurve* iPCurve, long iA, long iB, KOREdgeCurve* iEdge)
    : pcurve(iPCurve), a(iA), b(iB)
  {
    pcurve->Lock();
    pcurve->GetGlobalEquationUV(uv[0], uv[1]);
    support = std::make_unique<KORFilletSupportEquation>(pcurve->GetSurface());
    if (iEdge)
      map.reset(iEdge->GetParamMap(iEdge, pcurve));
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face()
  {
    map.reset();
    support.reset();
    pcurve->Unlock();
  }

  KORPCurve* pcurve;
  long a;
  long b;
  const KORMathFunctionX* uv[2] = {};
  std::unique_ptr<KORMathFunctionX> map;
  std::unique_ptr<KORFilletSupportEquation> support;
};

KORRollingEdgeEquation::KORRollingEdgeEquation(KORCurve* iCurve, KORSurface* iSurface, long iOrientation,
                                               double iRadius)
  : KORRollingEdgeEquation(iCurve, iSurface, iOrientation, iRadius, false)
{
}

KORRollingEdgeEquation::KORRollingEdgeEquation(KORCurve* iCurve, KORSurface* iSurface, long iOrientation,
                                               double iRadius, bool iPlane)
  : KORMathImplicitSystem(3), _curve(iCurve), _surface(iSurface), _orientation(iOrientation), _radius(iRadius)
{
  if (!iPlane)
    _support = std::make_unique<KORFilletSupportEquation>(iSurface);
}

KORRollingEdgeEquation::~KORRollingEdgeEquation()
{
  _faces[0].reset();
  _faces[1].reset();
  _support.reset();
}

std::unique_ptr<KORRollingEdgeEquation> KORRollingEdgeEquation::CreateFresh() const
{
  return std::make_unique<KORRollingEdgeEquation>(GetCurve(), _surface, _orientation, _radius);
}

void KORRollingEdgeEquation::SetEdgePCurves(KORPCurve* iPCurve1, long iA1, long iB1, KORPCurve* iPCurve2, long iA2,
                                            long iB2, KOREdgeCurve* iEdge)
{
  _faces[0].reset();
  _faces[1].reset();
  if (!iPCurve1 || !iPCurve2)
    return;
  _faces[0] = std::make_unique<Face>(iPCurve1, iA1, iB1, iEdge);
  _faces[1] = std::make_unique<Face>(iPCurve2, iA2, iB2, iEdge);
}

bool KORRollingEdgeEquation::EvalCentre(double iU, double iV, int iOrder, Centre& oCentre) const
{
  KORFilletSupportEquation::Jet jet;
  const bool defined = _support->Eval(iU, iV, iOrder, jet);
  const double offset = _support->GetOffset();
  const double reach = offset + _orientation * _radius;
  oCentre.normal = jet.normal;
  oCentre.contact = RollingVectorOf(jet.point) + offset * jet.normal;
  oCentre.su = jet.su;
  oCentre.sv = jet.sv;
  oCentre.p = RollingVectorOf(jet.point) + reach * jet.normal;
  if (iOrder >= 1)
  {
    oCentre.su = jet.su + offset * jet.nu;
    oCentre.sv = jet.sv + offset * jet.nv;
    oCentre.pu = jet.su + reach * jet.nu;
    oCentre.pv = jet.sv + reach * jet.nv;
  }
  return defined;
}

void KORRollingEdgeEquation::EvalCurve(double iT, int iOrder, CurvePoint& oPoint) const
{
  _curve.Eval(iT, iOrder, oPoint.c, &oPoint.d1, &oPoint.d2);
}

bool KORRollingEdgeEquation::EvalQuietly(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  CurvePoint curve;
  EvalCurve(iX[0], oJacobian ? 2 : 1, curve);
  Centre centre;
  const bool defined = EvalCentre(iX[1], iX[2], oJacobian ? 1 : 0, centre);
  const KORMathVector d = centre.p - curve.c;
  oF[0] = d.SquareNorm() - _radius * _radius;
  oF[1] = d * curve.d1;
  if (!oJacobian)
    return defined;
  if (oJacobian->GetNumberOfRows() != 2 || oJacobian->GetNumberOfColumns() != 3)
    *oJacobian = KORMathMxNFullMatrix(2, 3);
  oJacobian->SetCoef(0, 0, -2.0 * (d * curve.d1));
  oJacobian->SetCoef(0, 1, 2.0 * (d * centre.pu));
  oJacobian->SetCoef(0, 2, 2.0 * (d * centre.pv));
  oJacobian->SetCoef(1, 0, d * curve.d2 - curve.d1.SquareNorm());
  oJacobian->SetCoef(1, 1, centre.pu * curve.d1);
  oJacobian->SetCoef(1, 2, centre.pv * curve.d1);
  return defined;
}

void KORRollingEdgeEquation::Warn(const char* iWhere) const
{
  KORTOVOutput::_std_out << iWhere << " : Warning, evaluation at a point where the normal is not defined."
                         << KORTOVOutput::endl;
}

void KORRollingEdgeEquation::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  if (!EvalQuietly(iX, oF, oJacobian))
    Warn("KORRollingEdgeEquation::Eval");
}

void KORRollingEdgeEquation::Eval(const double* iX, double* oF) const { Eval(iX, oF, nullptr); }

void KORRollingEdgeEquation::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  double f[2];
  if (!EvalQuietly(iX, f, oJacobian))
    Warn("KORRollingEdgeEquation::EvalJacobian");
}

KORMathVector KORRollingEdgeEquation::FaceNormal(int iFace, double iT) const
{
  const Face& face = *_faces[iFace];
  const double w = face.map ? face.map->Eval(iT) : iT;
  KORFilletSupportEquation::Jet jet;
  face.support->Eval(face.uv[0]->Eval(w), face.uv[1]->Eval(w), 0, jet);
  return static_cast<double>(face.a) * jet.normal;
}

double KORRollingEdgeEquation::ConstraintValue(const double* iX) const
{
  if (_mode == 1)
  {
    CurvePoint curve;
    EvalCurve(iX[0], 1, curve);
    Centre centre;
    if (!EvalCentre(iX[1], iX[2], 1, centre))
      Warn("KORRollingEdgeEquation::Eval");
    const KORMathVector d = centre.p - curve.c;
    return 2.0 * ((d * centre.pu) * (curve.d1 * centre.pv) - (d * centre.pv) * (curve.d1 * centre.pu));
  }
  if (!HasEdgeData())
    return 1.0;
  CurvePoint curve;
  EvalCurve(iX[0], 1, curve);
  Centre centre;
  if (!EvalCentre(iX[1], iX[2], 0, centre))
    Warn("KORRollingEdgeEquation::Eval");
  const KORMathVector d = centre.p - curve.c;
  const KORMathVector n1 = FaceNormal(0, iX[0]);
  const KORMathVector n2 = FaceNormal(1, iX[0]);
  return (d * (n1 ^ curve.d1)) * (d * (n2 ^ curve.d1));
}

void KORRollingEdgeEquation::EvalConstraint(const double* iX, double& oValue) const
{
  oValue = _sign * ConstraintValue(iX);
}

void KORRollingEdgeEquation::NormalizeConstraintSign(const double* iX, const double* iDirection)
{
  double at[3] = {iX[0], iX[1], iX[2]};
  if (HasEdgeData() && iDirection)
  {
    const double h = GetStep();
    for (int k = 0; k < 3; ++k)
      at[k] += h * iDirection[k];
  }
  double value = 0.0;
  EvalConstraint(at, value);
  if (value < -KORSqrtEpsg)
    _sign = -_sign;
}

void KORRollingEdgeEquation::SetConstraintMode(long iMode)
{
  _sign = 1;
  _mode = iMode;
}

KORMathDiagnostic KORRollingEdgeEquation::Solve(const KORMathIntervalND& iBox, const double* iStart,
                                                const double* iTangent, KORMathSetOfPointsNDWithVectors& ioTrack,
                                                const KORMathAttrList* iOptions)
{
  NormalizeConstraintSign(iStart, iTangent);
  return KORMathImplicitSystem::Solve(iBox, iStart, iTangent, ioTrack, iOptions);
}

KORMathDiagnostic KORRollingEdgeEquation::Run(const KORMathIntervalND& iBox, const double* iStart,
                                              const double* iTangent, KORMathSetOfPointsNDWithVectors& oTrack)
{
  NormalizeConstraintSign(iStart, iTangent);
  return KORMathImplicitSystem::Run(iBox, iStart, iTangent, oTrack);
}

int KORRollingEdgeEquation::SolveOnConstraint(const KORMathIntervalND& iBox, double* ioX)
{
  if (_mode == 1)
  {
    const double none[3] = {0.0, 0.0, 0.0};
    NormalizeConstraintSign(ioX, none);
  }
  return KORMathImplicitSystem::SolveOnConstraint(iBox, ioX);
}

long KORRollingEdgeEquation::GetTangentOrientation(const double* iX, const double* iTangent) const
{
  if (!HasEdgeData())
    return 0;
  CurvePoint curve;
  EvalCurve(iX[0], 1, curve);
  Centre centre;
  EvalCentre(iX[1], iX[2], 0, centre);
  const KORMathVector w = iTangent[0] * curve.d1 + iTangent[1] * centre.su + iTangent[2] * centre.sv;
  const KORMathVector n = FaceNormal(0, iX[0]) ^ FaceNormal(1, iX[0]);
  const KORMathVector m = w ^ (curve.c - centre.p);
  const double e = m * n;
  if (std::abs(e) < KORSqrtEpsg)
    return 0;
  return e >= 0.0 ? 1 : -1;
}

void KORRollingEdgeEquation::ClassifyTrackEnd(const double* iX, long& ioSide) const
{
  if (!HasEdgeData())
    return;
  CurvePoint curve;
  EvalCurve(iX[0], 1, curve);
  Centre centre;
  EvalCentre(iX[1], iX[2], 0, centre);
  const KORMathVector d = centre.p - curve.c;
  const double t2 = d * (FaceNormal(1, iX[0]) ^ (static_cast<double>(_faces[1]->b) * curve.d1));
  const double t1 = d * (FaceNormal(0, iX[0]) ^ (static_cast<double>(_faces[0]->b) * curve.d1));
  if (std::abs(t2) < KORSqrtEpsg)
    ioSide = 1;
  if (std::abs(t1) < KORSqrtEpsg)
    ioSide = 0;
}

void KORRollingEdgeEquation::CheckStartSide(const double* iX, long& oAccept) const
{
  oAccept = 1;
  const long b1 = _faces[0] ? _faces[0]->b : 0;
  if (b1 == 0)
    return;
  CurvePoint curve;
  EvalCurve(iX[0], 1, curve);
  Centre centre;
  EvalCentre(iX[1], iX[2], 0, centre);
  const KORMathVector k = (centre.contact - curve.c) ^ (centre.p - curve.c);
  if ((k * curve.d1) * static_cast<double>(b1) < 0.0)
    oAccept = -1;
}
