#include "KORCircularSweepTOV.h"

#include "KORSectionSweep.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathIntervalND.h"
#include "KORMathPoint.h"
#include "KORMathPointsToCubic.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Surfaces/KORSurfaceGrid.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "KORCircularSweepSection.h"
#include "KORCircularSweepTOVFunctionXY.h"
#include "Surfaces/KORQuadricServices.h"
#include "TIE_KORCircularSweep.h"

#include <atomic>
#include <cmath>
#include <utility>
#include <vector>

// The circular sweep: setting, arc cubics, equations and evaluation.
// Parameters, limits and iso curves are in KORCircularSweepTOVLimits.cpp,
// copies, moves and the record in KORCircularSweepTOVStr.cpp.

KORImplementTOVClass(KORCircularSweepTOV, KORSurfaceTOV)
KORImplementTIE(KORCircularSweep, KORCircularSweepTOV)
KORRegisterTOVType(KORCircularSweepTOV)

namespace
{
using CircularSweepData = KORCircularSweepTOVData;
namespace CircularSweepSection = KORCircularSweepSection;

void CircularSweepPut(const KORMathVector& iVector, double* oXYZ) { iVector.GetCoord(oXYZ[0], oXYZ[1], oXYZ[2]); }

// The frame of one sample: from the radii u, v (and their derivatives), the
// axes A1, A2, the half opening sigma, and their derivatives when asked.
struct CircularSweepFrame
{
  KORMathVector a1;
  KORMathVector a2;
  double sigma = 0.0;
  KORMathVector da1;
  KORMathVector da2;
  double dsigma = 0.0;
};

// False when the two radii are parallel or null: the arc has no plane.
bool CircularSweepMakeFrame(const KORMathVector& iU, const KORMathVector& iV, const KORMathVector* iDu,
                            const KORMathVector* iDv, CircularSweepFrame& oFrame)
{
  const KORMathVector w = iU ^ iV;
  const double j = w.Norm();
  const double k = iU * iV;
  if (!(j > KOREpsilon * iU.Norm() * iV.Norm()) || !(j > 0.0))
    return false;
  const double theta = std::atan2(j, k);
  const double sinTheta = std::sin(theta);
  oFrame.sigma = 0.5 * theta;
  const double alpha = KORPIBY4 - oFrame.sigma;
  const double ca = std::cos(alpha);
  const double sa = std::sin(alpha);
  oFrame.a1 = (ca * iU - sa * iV) / sinTheta;
  oFrame.a2 = (ca * iV - sa * iU) / sinTheta;
  if (!iDu || !iDv)
    return true;
  const KORMathVector& du = *iDu;
  const KORMathVector& dv = *iDv;
  const double ds = 0.5 * ((w * ((iU ^ dv) + (du ^ iV))) * k / j - j * (du * iV + dv * iU)) / (k * k + j * j);
  oFrame.dsigma = ds;
  const double m = 2.0 * ds * std::cos(theta) / sinTheta;
  oFrame.da1 = (ca * (du + ds * iV) + sa * (ds * iU - dv)) / sinTheta - m * oFrame.a1;
  oFrame.da2 = (ca * (dv + ds * iU) + sa * (ds * iV - du)) / sinTheta - m * oFrame.a2;
  return true;
}

// Value and first three derivatives of a cubic (constant term first) at t.
void CircularSweepCubicAt(const double iCoefficients[4], double iT, double oDerivs[4])
{
  const double* c = iCoefficients;
  oDerivs[0] = c[0] + iT * (c[1] + iT * (c[2] + iT * c[3]));
  oDerivs[1] = c[1] + iT * (2.0 * c[2] + iT * 3.0 * c[3]);
  oDerivs[2] = 2.0 * c[2] + 6.0 * c[3] * iT;
  oDerivs[3] = 6.0 * c[3];
}
} // namespace

KORCircularSweepTOV::KORCircularSweepTOV()
  : _reference(this)
{
  BindInterfaceInPlace<TIEKORCircularSweep<KORCircularSweepTOV>>(this);
}

// The cached patch equations refer to the cubics of the auxiliary table, both
// freed by the base.
KORCircularSweepTOV::~KORCircularSweepTOV() = default;

// --- Setting --------------------------------------------------------------------------------------

void KORCircularSweepTOV::Set(const KORMathSetOfPointsNDWithVectors* iPoints, const double* iParams, short iMode)
{
  if (!iPoints || iPoints->GetNumberOfPoints() < 2 || !iParams)
    KORSectionSweep::RefuseInput("SetOfPointsND NumberOfPoints");
  if (iPoints->GetDimension() != CircularSweepData::Dimension)
    KORSectionSweep::RefuseInput("SetOfPointsND Dimension");
  const long n = iPoints->GetNumberOfPoints();

  CircularSweepData data;
  data.count = n;
  KORMathSetOfPointsNDTwoTangents sections(CircularSweepData::Dimension, n);
  KORMathSetOfPointsNDTwoTangents sectors(1, n);
  for (long i = 0; i < n; ++i)
  {
    const double* p = iPoints->GetPoint(i);
    const double* d = iPoints->GetVector(i);
    const KORMathVector u = KORMathVector(p + 3) - KORMathVector(p);
    const KORMathVector v = KORMathVector(p + 6) - KORMathVector(p);
    const bool atEnd = i == 0 || i == n - 1;
    const KORMathVector du = KORMathVector(d + 3) - KORMathVector(d);
    const KORMathVector dv = KORMathVector(d + 6) - KORMathVector(d);
    CircularSweepFrame frame;
    if (!CircularSweepMakeFrame(u, v, atEnd ? &du : nullptr, atEnd ? &dv : nullptr, frame))
      KORSectionSweep::RefuseInput("SetOfPointsND Opening");
    double section[CircularSweepData::Dimension] = {p[0], p[1], p[2]};
    CircularSweepPut(frame.a1, section + 3);
    CircularSweepPut(frame.a2, section + 6);
    sections.AddPoint(section);
    sectors.AddPoint(&frame.sigma);
    if (!atEnd)
      continue;
    double tangent[CircularSweepData::Dimension] = {d[0], d[1], d[2]};
    CircularSweepPut(frame.da1, tangent + 3);
    CircularSweepPut(frame.da2, tangent + 6);
    if (i == 0)
    {
      sections.SetFirstTangent(tangent);
      sectors.SetFirstTangent(&frame.dsigma);
    }
    if (i == n - 1)
    {
      sections.SetLastTangent(tangent);
      sectors.SetLastTangent(&frame.dsigma);
    }
  }
  data.tangents.assign(static_cast<std::size_t>(CircularSweepData::Dimension * n), 0.0);
  data.sectorTangents.assign(static_cast<std::size_t>(n), 0.0);
  if (sections.ComputeTangents(iParams, data.tangents.data()) != 0 ||
      sectors.ComputeTangents(iParams, data.sectorTangents.data()) != 0)
    KORSectionSweep::RefuseInput("SetOfPointsND Parameters");
  data.sections = sections;
  data.sectors = sectors;
  data.startU = iParams[0];
  data.endU = iParams[n - 1];
  data.startV = -1.0;
  data.endV = 1.0;
  data.knots = KORKnotVector(0, n, iParams, 2, 0);
  Install(std::move(data));
  if (iMode)
    IsModified();
}

void KORCircularSweepTOV::Install(CircularSweepData&& ioData)
{
  ClearBoxes();
  ClearEquations();
  _data = std::move(ioData);
}

KORMathSetOfPointsNDWithVectors* KORCircularSweepTOV::GetCreationPoints() const
{
  auto* points = new KORMathSetOfPointsNDWithVectors(CircularSweepData::Dimension, _data.count);
  for (long i = 0; i < _data.count; ++i)
  {
    const double* s = _data.sections.GetPoint(i);
    const double sigma = _data.sectors.GetPoint(i)[0];
    const double dsigma = _data.sectorTangents[static_cast<std::size_t>(i)];
    double t[CircularSweepData::Dimension];
    for (long j = 0; j < CircularSweepData::Dimension; ++j)
      t[j] = _data.Tangent(j, i);
    const KORMathVector c = KORMathVector(s);
    const KORMathVector a1 = KORMathVector(s + 3);
    const KORMathVector a2 = KORMathVector(s + 6);
    const KORMathVector dc = KORMathVector(t);
    const KORMathVector da1 = KORMathVector(t + 3);
    const KORMathVector da2 = KORMathVector(t + 6);
    const double b = KORPIBY4 - sigma;
    const double e = KORPIBY4 + sigma;
    double point[CircularSweepData::Dimension];
    double vector[CircularSweepData::Dimension];
    CircularSweepPut(c, point);
    CircularSweepPut(c + std::cos(b) * a1 + std::sin(b) * a2, point + 3);
    CircularSweepPut(c + std::cos(e) * a1 + std::sin(e) * a2, point + 6);
    CircularSweepPut(dc, vector);
    CircularSweepPut(dc + std::cos(b) * da1 + std::sin(b) * da2 + dsigma * (std::sin(b) * a1 - std::cos(b) * a2),
                     vector + 3);
    CircularSweepPut(dc + std::cos(e) * da1 + std::sin(e) * da2 + dsigma * (std::cos(e) * a2 - std::sin(e) * a1),
                     vector + 6);
    points->AddPointWithVector(point, vector);
  }
  return points;
}

// --- Arc cubics and equations ---------------------------------------------------------------------

void KORCircularSweepTOV::ArcCubics(long iArc, double oCoefficients[10][4]) const
{
  if (iArc < 1 || iArc > _data.count - 1)
    KORGeoThrowInputError(0x20006, "Arc Number", iArc);
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const double h = knots[iArc] - knots[iArc - 1];
  const double* s0 = _data.sections.GetPoint(iArc - 1);
  const double* s1 = _data.sections.GetPoint(iArc);
  for (long j = 0; j < CircularSweepData::Dimension; ++j)
    KORMathPointsToCubic(s0[j], _data.Tangent(j, iArc - 1), s1[j], _data.Tangent(j, iArc), h, oCoefficients[j]);
  KORMathPointsToCubic(_data.sectors.GetPoint(iArc - 1)[0], _data.sectorTangents[static_cast<std::size_t>(iArc - 1)],
                       _data.sectors.GetPoint(iArc)[0], _data.sectorTangents[static_cast<std::size_t>(iArc)], h,
                       oCoefficients[9]);
}

void KORCircularSweepTOV::GetGenerativePoints(const long& iArc, double* oCx, double* oCy, double* oCz, double* oA1x,
                                              double* oA1y, double* oA1z, double* oA2x, double* oA2y, double* oA2z,
                                              double* oSigma) const
{
  double cubics[10][4];
  ArcCubics(iArc, cubics);
  double* outputs[10] = {oCx, oCy, oCz, oA1x, oA1y, oA1z, oA2x, oA2y, oA2z, oSigma};
  for (int k = 0; k < 10; ++k)
    for (int i = 0; i < 4; ++i)
      outputs[k][i] = cubics[k][i];
}

void KORCircularSweepTOV::GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const
{
  const long arcs = _data.count > 1 ? _data.count - 1 : 0;
  oOffsetU = 0;
  oNbU = arcs;
  oOffsetV = 0;
  oNbV = 1;
  oNbAux = 11 * arcs;
}

void KORCircularSweepTOV::CreateLocalEquation(long iPatchU, long, const KORMathFunctionXY*& oX,
                                              const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ) const
{
  // The three coordinates share sigma, computed once per u.
  KORMathFunctionX** entries =
    Sweep().ArcFunctions(iPatchU, GetAuxiliaryFunctions(), GetAuxiliaryCount(),
                         "KORCircularSweepTOV::CreateLocalEquation", [&](KORMathFunctionX** oEntries)
                         {
                           double cubics[10][4];
                           ArcCubics(iPatchU, cubics);
                           for (int i = 0; i < 9; ++i)
                             oEntries[i] = new KORMathPolynomX(3, cubics[i]);
                           oEntries[10] = new KORMathPolynomX(3, cubics[9]);
                         });
  oX = new KORCircularSweepTOVFunctionXY(entries[0], entries[3], entries[6], entries[9]);
  oY = new KORCircularSweepTOVFunctionXY(entries[1], entries[4], entries[7], entries[9]);
  oZ = new KORCircularSweepTOVFunctionXY(entries[2], entries[5], entries[8], entries[9]);
}

// --- Evaluation -----------------------------------------------------------------------------------

void KORCircularSweepTOV::Derivatives(const KORSurParam& iParam, double oDerivs[3][10]) const
{
  double cubics[10][4];
  ArcCubics(iParam.GetPatchNumberU(), cubics);
  const double t = iParam.GetLocalParamU();
  double values[10][4];
  for (int k = 0; k < 10; ++k)
    CircularSweepCubicAt(cubics[k], t, values[k]);
  for (int c = 0; c < 3; ++c)
    CircularSweepSection::Derivatives(values[c], values[3 + c], values[6 + c], values[9], iParam.GetLocalParamV(),
                                      oDerivs[c]);
}

KORMathPoint KORCircularSweepTOV::EvalPoint(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPoint "
                            "KORCircularSweepTOV::EvalPoint(...). Remplacer "
                            "par void KORCircularSweepTOV::EvalPoint(...).");
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORCircularSweepTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  const long arc = iParam.GetPatchNumberU();
  if (arc >= 1 && arc <= _data.count - 1 && IsEquationComputed(arc, 1))
  {
    EquationLock lock(*this);
    const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
    GetEquation(arc, 1, xyz[0], xyz[1], xyz[2]);
    const double u = iParam.GetLocalParamU();
    const double v = iParam.GetLocalParamV();
    oPoint = KORMathPoint(xyz[0]->Eval(u, v), xyz[1]->Eval(u, v), xyz[2]->Eval(u, v));
    return;
  }
  double d[3][10];
  Derivatives(iParam, d);
  oPoint = KORMathPoint(d[0][CircularSweepSection::F], d[1][CircularSweepSection::F], d[2][CircularSweepSection::F]);
}

namespace
{
KORMathVector CircularSweepPartial(const double iDerivs[3][10], int iIndex)
{
  return KORMathVector(iDerivs[0][iIndex], iDerivs[1][iIndex], iDerivs[2][iIndex]);
}
} // namespace

void KORCircularSweepTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  double d[3][10];
  Derivatives(iParam, d);
  oDu = CircularSweepPartial(d, CircularSweepSection::Fx);
  oDv = CircularSweepPartial(d, CircularSweepSection::Fy);
}

void KORCircularSweepTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                          KORMathVector& oDvv) const
{
  double d[3][10];
  Derivatives(iParam, d);
  oDuu = CircularSweepPartial(d, CircularSweepSection::Fxx);
  oDuv = CircularSweepPartial(d, CircularSweepSection::Fxy);
  oDvv = CircularSweepPartial(d, CircularSweepSection::Fyy);
}

void KORCircularSweepTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                         KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  double d[3][10];
  Derivatives(iParam, d);
  oDuuu = CircularSweepPartial(d, CircularSweepSection::Fxxx);
  oDuuv = CircularSweepPartial(d, CircularSweepSection::Fxxy);
  oDuvv = CircularSweepPartial(d, CircularSweepSection::Fxyy);
  oDvvv = CircularSweepPartial(d, CircularSweepSection::Fyyy);
}

KORMathDirection KORCircularSweepTOV::EvalNormal(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathDirection "
                            "KORCircularSweepTOV::EvalNormal(...) . "
                            "Remplacer par void KORSurfaceTOV::EvalNormal(...) .");
  KORMathDirection normal;
  EvalNormal(iParam, normal);
  return normal;
}

void KORCircularSweepTOV::EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const
{
  KORMathVector du;
  KORMathVector dv;
  EvalFirstDeriv(iParam, du, dv);
  const KORMathVector n = du ^ dv;
  oNormal.SetCoord(n.GetX(), n.GetY(), n.GetZ());
}

void KORCircularSweepTOV::Eval(const KORSurLimits& iLimits, long iOrder, KORMathGridOfPoints* oPoints,
                               KORMathGridOfVectors* oFirst, KORMathGridOfVectors* oSecond) const
{
  long nu = 0;
  long nv = 0;
  CheckEvalPointsCount(iOrder, oPoints, oFirst, oSecond, nu, nv);
  if (nu < 1 || nv < 1)
    return;
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  iLimits.GetExtremities(lowU, lowV, highU, highV);
  // The arc's cubics are rebuilt only when the arc changes; along v the section functions step the
  // angle by a constant rotation.
  long arc = 0;
  KORMathPolynomX cubics[10];
  const std::size_t column = static_cast<std::size_t>(nv);
  std::vector<double> values[3][6];
  for (auto& coordinate : values)
    for (std::vector<double>& output : coordinate)
      output.assign(column, 0.0);
  for (long i = 0; i < nu; ++i)
  {
    const double global = KORSurfaceGridValue(lowU, highU, nu, i);
    KORParamData u{global, 1};
    _data.knots.ConvertGlobalToLocalParameter(global, u.localParam, u.arcNumber);
    if (u.arcNumber != arc)
    {
      double coefficients[10][4];
      ArcCubics(u.arcNumber, coefficients);
      for (int k = 0; k < 10; ++k)
        cubics[k].SetCoefficients(3, coefficients[k]);
      arc = u.arcNumber;
    }
    const double mins[2] = {u.localParam, lowV};
    const double maxs[2] = {u.localParam, highV};
    const KORMathIntervalND box(2, mins, maxs);
    const long counts[2] = {1, nv};
    for (int c = 0; c < 3; ++c)
    {
      const KORCircularSweepTOVFunctionXY section(&cubics[c], &cubics[3 + c], &cubics[6 + c], &cubics[9]);
      std::vector<double>* out = values[c];
      section.Eval(box, counts, iOrder & 7, out[0].data(), out[1].data(), out[2].data(), out[3].data(),
                   out[4].data(), out[5].data());
    }
    auto vectorAt = [&](int iOutput, long iNode)
    {
      const std::size_t j = static_cast<std::size_t>(iNode);
      return KORMathVector(values[0][iOutput][j], values[1][iOutput][j], values[2][iOutput][j]);
    };
    for (long j = 0; j < nv; ++j)
    {
      const long node = i + j * nu;
      if ((iOrder & 1) && oPoints && i < oPoints->GetNumberOfRows() && j < oPoints->GetNumberOfColumns())
      {
        const KORMathVector point = vectorAt(0, j);
        oPoints->SetPoint(KORMathPoint(point.GetX(), point.GetY(), point.GetZ()), i, j);
      }
      if ((iOrder & 2) && oFirst)
      {
        KORSetGridVector(oFirst, 2 * node, vectorAt(1, j));
        KORSetGridVector(oFirst, 2 * node + 1, vectorAt(2, j));
      }
      if ((iOrder & 4) && oSecond)
      {
        KORSetGridVector(oSecond, 3 * node, vectorAt(3, j));
        KORSetGridVector(oSecond, 3 * node + 1, vectorAt(4, j));
        KORSetGridVector(oSecond, 3 * node + 2, vectorAt(5, j));
      }
    }
  }
}

KORSurfaceLimitWarnings* KORCircularSweepTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KORCircularSweepTOV");
  return &warnings;
}
