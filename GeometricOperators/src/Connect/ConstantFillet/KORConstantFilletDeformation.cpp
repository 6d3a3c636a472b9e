// The deformation of a constant fillet piece between two surfaces onto given ends, and its check.
#include "KORConstantFilletPieceSurSurMk2.h"

#include "KORFilletSection.h"

#include "Connect/Marching/KORConnectEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORCreateCurveConstruction.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector2D.h"
#include "KORPCircle.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr long kDeformedSectionSize = 14;

double LawAt(const double* iC, double iTau)
{
  return iC[0] + iTau * (iC[1] + iTau * (iC[2] + iTau * (iC[3] + iTau * (iC[4] + iTau * iC[5]))));
}

double LawFirst(const double* iC, double iTau)
{
  return iC[1] + iTau * (2.0 * iC[2] + iTau * (3.0 * iC[3] + iTau * (4.0 * iC[4] + iTau * 5.0 * iC[5])));
}

double LawSecond(const double* iC, double iTau)
{
  return 2.0 * iC[2] + iTau * (6.0 * iC[3] + iTau * (12.0 * iC[4] + iTau * 20.0 * iC[5]));
}

void PrintSample(const char* iLabel, long iSupport, double iValue, const char* iReportLabel, double iReport,
                 const double* iSample, long iUV, long iPoint)
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << iLabel << iSupport << " ->  " << iValue << iReportLabel << iSupport << " ->  " << iReport << KORTOVOutput::endl;
  out << "Param : " << iSample[iUV] << " , " << iSample[iUV + 1] << KORTOVOutput::endl;
  out << "Point : " << iSample[iPoint] << " , " << iSample[iPoint + 1] << " , " << iSample[iPoint + 2]
      << KORTOVOutput::endl;
}

void PrintStars()
{
  KORTOVOutput::_std_out << std::string(57, '*').c_str() << KORTOVOutput::endl;
}
} // namespace

bool KORConstantFilletPieceSurSurMk2::ComputeSectionCircle(const double* iP1, const double* iN1, const double* iP2,
                                                           const double* iN2, double* oCentre, double& oAngle,
                                                           double& oRadius)
{
  auto fail = [&]() {
    oCentre[0] = oCentre[1] = oCentre[2] = 0.0;
    oAngle = oRadius = 0.0;
    return false;
  };
  const KORMathVector n1 = KORFilletVectorAt(iN1);
  const KORMathVector n2 = KORFilletVectorAt(iN2);
  if (std::abs(std::abs(n1 * n2) - 1.0) < KOREpsg)
    return fail();
  const KORMathVector p1 = KORFilletVectorAt(iP1);
  const KORMathVector p2 = KORFilletVectorAt(iP2);
  const KORMathVector d = p2 - p1;
  const double dx = d.GetX();
  const double dy = d.GetY();
  const double dz = d.GetZ();
  KORMathVector a;
  if (dy * dy + dz * dz < KORSquareEpsg)
    a = KORMathVector(-dz, 0.0, dx) / std::sqrt(dx * dx + dz * dz);
  else
    a = KORMathVector(0.0, dz, -dy) / std::sqrt(dy * dy + dz * dz);
  KORMathVector e = a ^ d;
  if (!(e.Norm() > 0.0))
    return fail();
  e = e / e.Norm();
  const KORMathVector m = 0.5 * (p1 + p2);
  const KORMathVector s = -1.0 * (n1 + n2);
  const double se = s * e;
  const double sa = s * a;
  const double p = 4.0 - se * se - sa * sa;
  if (std::abs(p) < KOREpsilon)
    return fail();
  const double v = d.SquareNorm() / 4.0;
  const double k = -0.5 * std::sqrt(v + v * (sa * sa + se * se) / p);
  const KORMathVector c = m + (k * se) * e + (k * sa) * a;
  oCentre[0] = c.GetX();
  oCentre[1] = c.GetY();
  oCentre[2] = c.GetZ();
  oRadius = (c - p1).Norm();
  if (!(oRadius > 0.0))
    return fail();
  oAngle = std::abs(std::acos(std::clamp(((c - p1) * (c - p2)) / (oRadius * oRadius), -1.0, 1.0)));
  return true;
}

void KORConstantFilletPieceSurSurMk2::CheckDeformation(const double* iRange) const
{
  const long n = GetNumberOfSamples();
  if (n < 2)
    return;
  const double* t = _parameters.GetPoints();
  const double start = iRange ? iRange[0] : t[0];
  const double end = iRange ? iRange[1] : t[n - 1];
  double angle = 0.0;
  double smallest = _radius;
  double largest = _radius;
  double curvature = 0.0;
  long arc = 0;
  for (int k = 0; k < 100; ++k)
  {
    const double at = start + (end - start) * k / 99.0;
    while (arc < n - 2 && at > t[arc + 1] + KOREpsilon)
      ++arc;
    double x[kDeformedSectionSize];
    double d[kDeformedSectionSize];
    double s[kDeformedSectionSize];
    EvalQuintic(arc, at - t[arc], t[arc + 1] - t[arc], _points, _first, _second, x, d, s);
    const KORMathVector c = KORFilletVectorAt(x + 10);
    for (int i = 0; i < 2; ++i)
    {
      const KORConnectPieceSupport* record = Record(i);
      KORSurface* surface = record->description.surface;
      KORMathVector normal(KORSurfaceNormalAt(*surface, KORSurParamAt(*surface, x[2 * i], x[2 * i + 1])));
      normal = static_cast<double>(record->description.orientation) * normal;
      const KORMathVector radius = c - KORFilletVectorAt(x + 4 + 3 * i);
      const double size = radius.Norm();
      smallest = std::min(smallest, size);
      largest = std::max(largest, size);
      if (size > 0.0)
        angle = std::max(angle, std::acos(std::clamp(radius * normal / size, -1.0, 1.0)));
    }
    for (long g = 4; g < 13; g += 3)
    {
      const KORMathVector v = KORFilletVectorAt(d + g);
      if (v.SquareNorm() > KOREpsilon)
        curvature = std::max(curvature, (v ^ KORFilletVectorAt(s + g)).Norm() / std::pow(v.Norm(), 3));
    }
  }
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << "Resultat du CheckDeformation : " << KORTOVOutput::endl;
  out << "   Angle Max cree entre normale aux traces et normales aux surfaces (degre) : "
      << angle * KORRadianToDegree << KORTOVOutput::endl;
  out << "   Min et Max des rayons : " << smallest << " et " << largest
      << "  ->  erreur relative : " << (largest - smallest) / _radius << KORTOVOutput::endl;
  out << "   Rayon de courbure max U : " << (curvature < 1e-6 ? 1e6 : 1.0 / curvature) << KORTOVOutput::endl;
}

void KORConstantFilletPieceSurSurMk2::DeformSupport(long iSupport, double iL, double iM,
                                                    const KORSurParam& iStartTarget, const KORSurParam& iEndTarget)
{
  const long n = GetNumberOfSamples();
  const double* t = _parameters.GetPoints();
  const long uv = 2 * iSupport;
  const long point = 4 + 3 * iSupport;
  KORConnectPieceSupport* record = Record(iSupport);
  KORSurface* surface = record->description.surface;
  double l = iL;
  double m = iM;
  const long a1 = LocateArc(l, 1);
  const long a2 = LocateArc(m, -1);
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << "Num Arc : " << a1 << "  et  " << a2 << KORTOVOutput::endl;
  double atL[kDeformedSectionSize];
  double atM[kDeformedSectionSize];
  EvalQuintic(a1, l - t[a1], t[a1 + 1] - t[a1], _points, _first, _second, atL, nullptr, nullptr);
  EvalQuintic(a2, m - t[a2], t[a2 + 1] - t[a2], _points, _first, _second, atM, nullptr, nullptr);
  PrintSample(" Start : ", iSupport, iL, "  et StartReport : ", l, atL, uv, point);
  PrintSample(" End : ", iSupport, iM, "  et EndReport : ", m, atM, uv, point);
  const KORSurParam* targets[2] = {&iStartTarget, &iEndTarget};
  const double* samples[2] = {atL, atM};
  double corrections[2][5];
  double h = 0.0;
  for (int e = 0; e < 2; ++e)
  {
    corrections[e][0] = targets[e]->GetParamU() - samples[e][uv];
    corrections[e][1] = targets[e]->GetParamV() - samples[e][uv + 1];
    const KORMathPoint target = KORPointAt(*surface, *targets[e]);
    corrections[e][2] = target.GetX() - samples[e][point];
    corrections[e][3] = target.GetY() - samples[e][point + 1];
    corrections[e][4] = target.GetZ() - samples[e][point + 2];
    h = std::max(h, corrections[e][2] * corrections[e][2] + corrections[e][3] * corrections[e][3] +
                      corrections[e][4] * corrections[e][4]);
  }
  const double t0 = t[a1];
  const double t1 = t[a2 + 1];
  const double length = t1 - t0;
  const double span = m - l;
  const bool atStart = std::abs(l - t[0]) < KOREpsg;
  const bool atEnd = std::abs(m - t[n - 1]) < KOREpsg;
  const bool spline = record->pcurve && record->pcurve->IsATypeOf(KORCurveTypeCode::PSpline);
  const long coordinates[5] = {uv, uv + 1, point, point + 1, point + 2};
  for (int j = 0; j < 5; ++j)
  {
    const double d0 = corrections[0][j];
    const double d1 = corrections[1][j];
    const double slope = span != 0.0 ? (d1 - d0) / span : 0.0;
    double law[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    if (spline && length > 0.0)
    {
      double s0 = 0.0;
      if (atStart)
        s0 = slope;
      else if (slope * d0 > 0.0 && l > t[0])
        s0 = 0.3 * d0 / (l - t[0]);
      double s1 = 0.0;
      if (atEnd)
        s1 = slope;
      else if (slope * d1 < 0.0 && t[n - 1] > m)
        s1 = -0.3 * d1 / (t[n - 1] - m);
      ComputeQuinticCorrection(d0, s0, d1, s1, l - t0, m - t0, length, law);
    }
    else
    {
      // The straight law through (l, d0) and (m, d1), in tau = t - T0.
      law[1] = slope;
      law[0] = d0 - slope * (l - t0);
    }
    for (long i = 0; i < n; ++i)
    {
      if (t[i] < t0 || t[i] > t1)
        continue;
      const double tau = t[i] - t0;
      _points.GetPoints()[i * _dimension + coordinates[j]] += LawAt(law, tau);
      _first.GetPoints()[i * _dimension + coordinates[j]] += LawFirst(law, tau);
      _second.GetPoints()[i * _dimension + coordinates[j]] += LawSecond(law, tau);
    }
  }
  EvalQuintic(a1, l - t[a1], t[a1 + 1] - t[a1], _points, _first, _second, atL, nullptr, nullptr);
  EvalQuintic(a2, m - t[a2], t[a2 + 1] - t[a2], _points, _first, _second, atM, nullptr, nullptr);
  const char* labels[2][2] = {{"Erreur sur Debut Param : ", "                  Point : "},
                              {"Erreur sur Fin Param : ", "               Point : "}};
  for (int e = 0; e < 2; ++e)
  {
    const KORMathPoint target = KORPointAt(*surface, *targets[e]);
    out << labels[e][0] << targets[e]->GetParamU() - samples[e][uv] << " , " << targets[e]->GetParamV() - samples[e][uv + 1]
        << KORTOVOutput::endl;
    out << labels[e][1] << target.GetX() - samples[e][point] << " , " << target.GetY() - samples[e][point + 1] << " , "
        << target.GetZ() - samples[e][point + 2] << KORTOVOutput::endl;
  }
  out << "Tag de la courbe deformee : " << (record->pcurve ? record->pcurve->GetPersistentTag() : 0UL)
      << KORTOVOutput::endl;
  out << "Tolerance min au carre pour la deformation = " << h << KORTOVOutput::endl;
  RebuildPCurve(iSupport);
}

void KORConstantFilletPieceSurSurMk2::RebuildPCurve(long iSupport)
{
  KORConnectPieceSupport* record = Record(iSupport);
  const long n = GetNumberOfSamples();
  if (!record->pcurve || n < 2)
    return;
  KORSurface* surface = record->description.surface;
  const long uv = 2 * iSupport;
  auto uvAt = [&](long i) { return KORSurParamAt(*surface, _points.GetPoint(i)[uv], _points.GetPoint(i)[uv + 1]); };
  if (record->pcurve->IsATypeOf(KORCurveTypeCode::PLine))
    dynamic_cast<KORPLine*>(record->pcurve)->Set(uvAt(0), uvAt(n - 1), surface);
  else if (record->pcurve->IsATypeOf(KORCurveTypeCode::PSpline))
  {
    auto* spline = dynamic_cast<KORPSpline*>(record->pcurve);
    for (long i = 0; i < n; ++i)
    {
      spline->SetOnePoint(i + 1, uvAt(i));
      spline->SetOneTangent(i + 1, KORMathVector2D(_first.GetPoint(i)[uv], _first.GetPoint(i)[uv + 1]));
      spline->SetOneSecondDerivative(i + 1, KORMathVector2D(_second.GetPoint(i)[uv], _second.GetPoint(i)[uv + 1]));
    }
  }
  else if (record->pcurve->IsATypeOf(KORCurveTypeCode::PCircle))
  {
    KORMathSetOfPointsND plane(3, n);
    for (long i = 0; i < n; ++i)
    {
      const double p[3] = {_points.GetPoint(i)[uv], _points.GetPoint(i)[uv + 1], 0.0};
      plane.AddPoint(p);
    }
    const long coordinates[3] = {0, 1, 2};
    double radius = 0.0;
    KORMathPoint centre;
    KORMathVector first;
    KORMathVector second;
    auto* circle = dynamic_cast<KORPCircle*>(record->pcurve);
    if (plane.FindCircle(coordinates, radius, centre, first, second))
      circle->Set(radius, KORSurParamAt(*surface, centre.GetX(), centre.GetY()), circle->GetStartAngle(),
                  circle->GetEndAngle(), surface);
    else
      KORTOVOutput::_std_out << "Guide PCircle, qui deformee, n'est plus un PCircle a la resolution pres."
                             << KORTOVOutput::endl;
  }
  if (!record->interpolation || !record->pcurve->IsATypeOf(KORCurveTypeCode::PCurve))
    return;
  auto* pcurve = dynamic_cast<KORPCurve*>(record->pcurve);
  KORCrvParam low;
  KORCrvParam high;
  pcurve->GetStartLimit(low);
  pcurve->GetEndLimit(high);
  std::vector<double> x{low.GetParam()};
  std::vector<double> y{_parameters.GetPoint(0)[0]};
  for (long i = 1; i < n - 1; ++i)
  {
    KORCrvParam param;
    pcurve->GetParamFromUV(uvAt(i), param);
    if (param.GetParam() > high.GetParam() - _resolution)
      break;
    if (param.GetParam() > x.back() + _resolution)
    {
      x.push_back(param.GetParam());
      y.push_back(_parameters.GetPoint(i)[0]);
    }
  }
  x.push_back(high.GetParam());
  y.push_back(_parameters.GetPoint(n - 1)[0]);
  record->interpolation.reset(
    KORMathFunctionX::CreateCubicInterpolation(static_cast<long>(x.size()), x.data(), y.data()));
}

void KORConstantFilletPieceSurSurMk2::CorrectSections()
{
  const long n = GetNumberOfSamples();
  KORMathSetOfPointsND corrections(4, n);
  double radii = 0.0;
  for (long i = 0; i < n; ++i)
  {
    const double* x = _points.GetPoint(i);
    double correction[4] = {-x[10], -x[11], -x[12], -x[13]};
    double radius = _radius;
    if ((KORFilletVectorAt(x + 4) - KORFilletVectorAt(x + 7)).SquareNorm() >= KOREpsilon)
    {
      double normals[2][3];
      for (int s = 0; s < 2; ++s)
      {
        const KORConnectPieceSupport* record = Record(s);
        KORSurface* surface = record->description.surface;
        const KORMathVector n1 = static_cast<double>(record->description.orientation) *
                                 KORMathVector(KORSurfaceNormalAt(*surface, KORSurParamAt(*surface, x[2 * s], x[2 * s + 1])));
        normals[s][0] = n1.GetX();
        normals[s][1] = n1.GetY();
        normals[s][2] = n1.GetZ();
      }
      double centre[3];
      double angle = 0.0;
      if (ComputeSectionCircle(x + 4, normals[0], x + 7, normals[1], centre, angle, radius))
      {
        correction[0] += centre[0];
        correction[1] += centre[1];
        correction[2] += centre[2];
        correction[3] += angle;
      }
      else
      {
        std::fill(correction, correction + 4, 0.0);
        radius = _radius;
      }
    }
    radii += radius;
    corrections.AddPoint(correction);
  }
  KORTOVOutput::_std_out << "Nouveau rayon apres deformation : " << radii / std::max(n, 1L) << "   et ancien : "
                         << _radius << KORTOVOutput::endl;
  std::vector<double> tangents(static_cast<std::size_t>(4 * n), 0.0);
  corrections.ComputeTangents(_parameters.GetPoints(), tangents.data());
  for (long i = 0; i < n; ++i)
    for (int j = 0; j < 4; ++j)
    {
      _points.GetPoints()[i * _dimension + 10 + j] += corrections.GetPoint(i)[j];
      _first.GetPoints()[i * _dimension + 10 + j] += tangents[static_cast<std::size_t>(4 * i + j)];
    }
}

long KORConstantFilletPieceSurSurMk2::DeformTracks(KORCrvParam* ioStart[2], KORSurParam* iStartTarget[2],
                                                   KORCrvParam* ioEnd[2], KORSurParam* iEndTarget[2])
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << "KORConstantFilletPieceSurSurMk2::DeformTracks" << KORTOVOutput::endl;
  out << "Check en entree : " << KORTOVOutput::endl;
  CheckDeformation(nullptr);
  PrintStars();
  for (long i = 0; i < GetNumberOfSamples(); ++i)
    out << "  " << _parameters.GetPoint(i)[0];
  out << KORTOVOutput::endl;
  PrintStars();
  for (long i = 0; i < 2; ++i)
  {
    if (!ioStart[i] || !ioEnd[i] || !iStartTarget[i] || !iEndTarget[i])
      continue;
    double l = 0.0;
    double m = 0.0;
    ReportOnTrack(i, *ioStart[i], l);
    ReportOnTrack(i, *ioEnd[i], m);
    DeformSupport(i, l, m, *iStartTarget[i], *iEndTarget[i]);
    ReportOnSupport(l, i, *ioStart[i]);
    ReportOnSupport(m, i, *ioEnd[i]);
  }
  CorrectSections();
  out << "Check en sortie : " << KORTOVOutput::endl;
  CheckDeformation(nullptr);
  return 1;
}
