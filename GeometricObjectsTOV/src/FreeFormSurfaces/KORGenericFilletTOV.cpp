#include "KORGenericFilletTOV.h"

#include "KORSectionSweep.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurEvalResult.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "KORGenericFilletArc.h"
#include "KORGenericFilletEquation.h"
#include "Surfaces/KORQuadricServices.h"
#include "TIE_KORGenericFillet.h"

#include <atomic>
#include <cmath>
#include <utility>

// The generic fillet: setting, section equations, evaluation and orientation. Limits and iso-curves
// are in KORGenericFilletTOVLimits.cpp, boxes and offsets in KORGenericFilletTOVBoxes.cpp, copies and
// the record in KORGenericFilletTOVStr.cpp.

KORImplementTOVClass(KORGenericFilletTOV, KORSurfaceTOV)
KORImplementTIE(KORGenericFillet, KORGenericFilletTOV)
KORRegisterTOVType(KORGenericFilletTOV)

namespace
{
using Data = KORGenericFilletTOVData;

// The knots of the definition parameters: degree 5, multiplicity 3 inside, C2 across the knots.
KORKnotVector GenericFilletKnots(long iPeriodic, long iCount, const double* iKnots)
{
  KORKnotVector knots(iPeriodic, iCount, iKnots, 2, 0);
  knots.SetDegree(5);
  return knots;
}

// Copies the ten values of one point (trace 1, trace 2, centre at three coordinates from their
// index, the sector angle) into a row.
void GenericFilletCopyRow(const double* iPoint, long iTrace1, long iTrace2, long iCentre, long iSector, double* oRow)
{
  for (int c = 0; c < 3; ++c)
  {
    oRow[Data::Trace1 + c] = iPoint[iTrace1 + c];
    oRow[Data::Trace2 + c] = iPoint[iTrace2 + c];
    oRow[Data::Centre + c] = iPoint[iCentre + c];
  }
  oRow[Data::Sector] = iPoint[iSector];
}

bool GenericFilletIndicesFit(long iDimension, long iTrace1, long iTrace2, long iCentre, long iSector)
{
  for (long index : {iTrace1, iTrace2, iCentre})
    if (index < 0 || index + 3 > iDimension)
      return false;
  return iSector >= 0 && iSector < iDimension;
}

KORMathPoint GenericFilletPoint(const double* iXYZ) { return KORMathPoint(iXYZ[0], iXYZ[1], iXYZ[2]); }

// The local step along u that moves off a degenerate point at the centre.
double GenericFilletStepU(double iLocalU, double iLength, double iResolution)
{
  if (std::fabs(iLocalU) < KOREpsg)
    return iResolution * iLength;
  return std::min(iResolution * (iLength - iLocalU), iResolution * iLength);
}
} // namespace

KORGenericFilletTOV::KORGenericFilletTOV()
  : _reference(this)
{
  BindInterfaceInPlace<TIEKORGenericFillet<KORGenericFilletTOV>>(this);
}

// The cached patch equations refer to the quintics of the auxiliary table, both freed by the base.
KORGenericFilletTOV::~KORGenericFilletTOV() = default;

// --- Setting -----------------------------------------------------------------------------------

void KORGenericFilletTOV::Set(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                              const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                              long iTrace1, long iTrace2, long iCentre, long iSector, short iModification)
{
  if (!iParameters || iParameters->GetNumberOfPoints() < 2)
    KORSectionSweep::RefuseInput("SetOfPointsND NumberOfPoints");
  const long n = iParameters->GetNumberOfPoints();
  const KORMathSetOfPointsND* sets[3] = {iPoints, iFirstDerivs, iSecondDerivs};
  for (const KORMathSetOfPointsND* set : sets)
    if (!set || set->GetNumberOfPoints() != n ||
        !GenericFilletIndicesFit(set->GetDimension(), iTrace1, iTrace2, iCentre, iSector))
      KORSectionSweep::RefuseInput("SetOfPointsND NumberOfPoints");

  Data data;
  data.count = n;
  std::vector<double>* arrays[3] = {&data.values, &data.firstDerivs, &data.secondDerivs};
  for (int a = 0; a < 3; ++a)
  {
    arrays[a]->assign(static_cast<std::size_t>(n * Data::RowSize), 0.0);
    for (long k = 0; k < n; ++k)
      GenericFilletCopyRow(sets[a]->GetPoint(k), iTrace1, iTrace2, iCentre, iSector,
                           arrays[a]->data() + k * Data::RowSize);
  }
  double sum = 0.0;
  for (long k = 0; k < n; ++k)
  {
    const double* row = data.Row(data.values, k);
    sum += (GenericFilletPoint(row + Data::Trace1) - GenericFilletPoint(row + Data::Centre)).SquareNorm();
  }
  data.meanRadius = std::sqrt(sum / static_cast<double>(n));
  if (!(data.meanRadius >= KOREpsilon))
    KORSectionSweep::RefuseInput("Fillet Radius");
  std::vector<double> parameters(static_cast<std::size_t>(n));
  for (long k = 0; k < n; ++k)
    parameters[static_cast<std::size_t>(k)] = iParameters->GetPoint(k)[0];
  data.startU = parameters.front();
  data.endU = parameters.back();
  data.startV = 0.0;
  data.minV = 0.0;
  data.endV = data.meanRadius;
  data.maxV = data.meanRadius;
  data.knots = GenericFilletKnots(0, n, parameters.data());

  // The orientation is read from evaluations of the new rows; a refusal puts the old ones back.
  Data previous = std::move(_data);
  Install(std::move(data));
  const long orientation = ComputeSurfaceOrientation(parameters.data());
  if (orientation == 0)
  {
    Install(std::move(previous));
    KORSectionSweep::RefuseInput("Fillet Invalid Data");
  }
  _data.orientation = orientation;
  if (iModification)
    IsModified();
}

void KORGenericFilletTOV::Install(Data&& ioData)
{
  ClearBoxes();
  ClearEquations();
  _data = std::move(ioData);
}

unsigned char KORGenericFilletTOV::AddOnePoint(long iPosition, double iParameter, const double* iPoint,
                                               const double* iFirstDerivative, const double* iSecondDerivative,
                                               long iTrace1, long iTrace2, long iCentre, long iSector)
{
  const long n = _data.count;
  if (!IsModifiable() || n < 2 || iPosition < 0 || iPosition > n || !iPoint || !iFirstDerivative ||
      !iSecondDerivative)
    return 0;
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const bool atEnd = iPosition == 0 || iPosition == n;
  if (atEnd && _data.knots.IsPeriodic())
    return 0;
  if (iPosition > 0 && !(knots[iPosition - 1] < iParameter))
    return 0;
  if (iPosition < n && !(iParameter < knots[iPosition]))
    return 0;
  if (iPosition == 0)
    _data.startU = iParameter;
  if (iPosition == n)
    _data.endU = iParameter;
  std::vector<double> parameters(knots, knots + n);
  parameters.insert(parameters.begin() + iPosition, iParameter);
  const long periodic = _data.knots.IsPeriodic();
  _data.knots = GenericFilletKnots(periodic, n + 1, parameters.data());
  const double* given[3] = {iPoint, iFirstDerivative, iSecondDerivative};
  std::vector<double>* arrays[3] = {&_data.values, &_data.firstDerivs, &_data.secondDerivs};
  for (int a = 0; a < 3; ++a)
  {
    double row[Data::RowSize];
    GenericFilletCopyRow(given[a], iTrace1, iTrace2, iCentre, iSector, row);
    arrays[a]->insert(arrays[a]->begin() + iPosition * Data::RowSize, row, row + Data::RowSize);
  }
  _data.count = n + 1;
  IsModified();
  return 1;
}

void KORGenericFilletTOV::GetCreationData(KORMathSetOfPointsND& oParameters, KORMathSetOfPointsND& oValues,
                                          KORMathSetOfPointsND& oFirstDerivatives,
                                          KORMathSetOfPointsND& oSecondDerivatives) const
{
  oParameters = KORMathSetOfPointsND(1, _data.count);
  oValues = KORMathSetOfPointsND(Data::RowSize, _data.count);
  oFirstDerivatives = KORMathSetOfPointsND(Data::RowSize, _data.count);
  oSecondDerivatives = KORMathSetOfPointsND(Data::RowSize, _data.count);
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  for (long k = 0; k < _data.count; ++k)
  {
    oParameters.AddPoint(knots + k);
    oValues.AddPoint(_data.Row(_data.values, k));
    oFirstDerivatives.AddPoint(_data.Row(_data.firstDerivs, k));
    oSecondDerivatives.AddPoint(_data.Row(_data.secondDerivs, k));
  }
}

void KORGenericFilletTOV::SetMeanRadius(double iRadius)
{
  if (!(iRadius >= KOREpsilon))
    KORSectionSweep::RefuseInput("Fillet Radius");
  _data.meanRadius = iRadius;
  IsModified();
}

// --- Section equations -------------------------------------------------------------------------

void KORGenericFilletTOV::GetGenerativeQuintic(long iArc, KORMathPolynomX* oQuintics) const
{
  if (iArc < 1 || iArc > _data.count - 1)
    KORGeoThrowInputError(0x20006, "Arc Number", iArc);
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const double length = knots[iArc] - knots[iArc - 1];
  const double* v0 = _data.Row(_data.values, iArc - 1);
  const double* d0 = _data.Row(_data.firstDerivs, iArc - 1);
  const double* s0 = _data.Row(_data.secondDerivs, iArc - 1);
  const double* v1 = _data.Row(_data.values, iArc);
  const double* d1 = _data.Row(_data.firstDerivs, iArc);
  const double* s1 = _data.Row(_data.secondDerivs, iArc);
  for (long i = 0; i < Data::RowSize; ++i)
  {
    // Output i: coordinate i / 3 of trace 1, trace 2, centre (i % 3); the sector angle last.
    const long place = i == Data::Sector ? Data::Sector : 3 * (i % 3) + i / 3;
    double coefficients[6];
    KORMathHermiteQuintic(v0[place], d0[place], s0[place], v1[place], d1[place], s1[place], length, coefficients);
    oQuintics[i].SetCoefficients(5, coefficients);
  }
}

void KORGenericFilletTOV::GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV,
                                           long& oNbAux) const
{
  const long arcs = _data.count > 1 ? _data.count - 1 : 0;
  oOffsetU = 0;
  oNbU = arcs;
  oOffsetV = 0;
  oNbV = 1;
  oNbAux = 12 * arcs;
}

void KORGenericFilletTOV::CreateLocalEquation(long iPatchU, long, const KORMathFunctionXY*& oX,
                                              const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ) const
{
  // The three coordinates share the sector angle, computed once per u.
  KORMathFunctionX** entries =
    Sweep().ArcFunctions(iPatchU, GetAuxiliaryFunctions(), GetAuxiliaryCount(),
                         "KORGenericFilletTOV::CreateLocalEquation", [&](KORMathFunctionX** oEntries)
                         {
                           KORMathQuinticX quintics[10];
                           GetGenerativeQuintic(iPatchU, quintics);
                           for (int i = 0; i < 9; ++i)
                             oEntries[i] = new KORMathQuinticX(quintics[i]);
                           oEntries[10] = new KORMathQuinticX(quintics[9]);
                         });
  const double inverseRadius = 1.0 / _data.meanRadius;
  oX = new KORGenericFilletEquation(entries[2], entries[0], entries[1], entries[9], inverseRadius);
  oY = new KORGenericFilletEquation(entries[5], entries[3], entries[4], entries[9], inverseRadius);
  oZ = new KORGenericFilletEquation(entries[8], entries[6], entries[7], entries[9], inverseRadius);
}

// --- Evaluation --------------------------------------------------------------------------------

KORMathPoint KORGenericFilletTOV::EvalPoint(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPoint KORGenericFilletTOV::EvalPoint(...). Remplacer "
                            "par void KORGenericFilletTOV::EvalPoint(...).");
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORGenericFilletTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  const KORGenericFilletArc arc(*this, iParam.GetPatchNumberU());
  double f[3];
  arc.Eval(iParam.GetLocalParamU(), iParam.GetLocalParamV(), 1, f, nullptr, nullptr, nullptr, nullptr, nullptr);
  oPoint = GenericFilletPoint(f);
}

void KORGenericFilletTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  const KORGenericFilletArc arc(*this, iParam.GetPatchNumberU());
  double fu[3];
  double fv[3];
  arc.Eval(iParam.GetLocalParamU(), iParam.GetLocalParamV(), 2, nullptr, fu, fv, nullptr, nullptr, nullptr);
  oDu = KORMathVector(fu);
  oDv = KORMathVector(fv);
}

void KORGenericFilletTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                          KORMathVector& oDvv) const
{
  const KORGenericFilletArc arc(*this, iParam.GetPatchNumberU());
  double fuu[3];
  double fuv[3];
  double fvv[3];
  arc.Eval(iParam.GetLocalParamU(), iParam.GetLocalParamV(), 4, nullptr, nullptr, nullptr, fuu, fuv, fvv);
  oDuu = KORMathVector(fuu);
  oDuv = KORMathVector(fuv);
  oDvv = KORMathVector(fvv);
}

void KORGenericFilletTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                         KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  const KORGenericFilletArc arc(*this, iParam.GetPatchNumberU());
  double uuu[3];
  double uuv[3];
  double uvv[3];
  double vvv[3];
  arc.ThirdDerivs(iParam.GetLocalParamU(), iParam.GetLocalParamV(), uuu, uuv, uvv, vvv);
  oDuuu = KORMathVector(uuu);
  oDuuv = KORMathVector(uuv);
  oDuvv = KORMathVector(uvv);
  oDvvv = KORMathVector(vvv);
}

namespace
{
// A local u a little further along the arc, off a degenerate point at the centre (back from the very
// end of the arc, where the step is 0).
double GenericFilletStepOff(const KORGenericFilletTOV& iSurface, long iArcNumber, double iU)
{
  double start = 0.0;
  double end = 0.0;
  iSurface.GetData().knots.GetInternalExtremities(iArcNumber, start, end);
  const double length = end - start;
  const double resolution = iSurface.GetResolution();
  const double u = iU + GenericFilletStepU(iU, length, resolution);
  return u == iU ? iU - resolution * length : u;
}

// The normal of a degenerate section: the orientation times the direction from the point to the
// centre, taken a little further along u when the point lies on the centre.
KORMathVector GenericFilletCentreNormal(const KORGenericFilletTOV& iSurface, const KORGenericFilletArc& iArc,
                                        long iArcNumber, double iU, double iV, long iOrientation)
{
  double f[3];
  iArc.Eval(iU, iV, 1, f, nullptr, nullptr, nullptr, nullptr, nullptr);
  KORMathVector toCentre = iArc.Centre(iU) - GenericFilletPoint(f);
  if (toCentre.SquareNorm() <= KOREpsg)
  {
    const double u = GenericFilletStepOff(iSurface, iArcNumber, iU);
    iArc.Eval(u, iV, 1, f, nullptr, nullptr, nullptr, nullptr, nullptr);
    toCentre = iArc.Centre(u) - GenericFilletPoint(f);
  }
  return static_cast<double>(iOrientation) * toCentre;
}

// Unit vector of a non-null vector; false for a null one.
bool GenericFilletUnit(const KORMathVector& iVector, KORMathDirection& oDirection)
{
  const double norm = iVector.Norm();
  if (!(norm > 0.0))
    return false;
  oDirection = KORMathDirection(iVector.GetX() / norm, iVector.GetY() / norm, iVector.GetZ() / norm);
  return true;
}
} // namespace

KORMathDirection KORGenericFilletTOV::EvalNormal(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathDirection KORGenericFilletTOV::EvalNormal(...) . "
                            "Remplacer par void KORGenericFilletTOV::EvalNormal(...) .");
  KORMathDirection normal;
  EvalNormal(iParam, normal);
  return normal;
}

void KORGenericFilletTOV::EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const
{
  const long arcNumber = iParam.GetPatchNumberU();
  const double u = iParam.GetLocalParamU();
  const double v = iParam.GetLocalParamV();
  const KORGenericFilletArc arc(*this, arcNumber);
  double fu[3];
  double fv[3];
  arc.Eval(u, v, 2, nullptr, fu, fv, nullptr, nullptr, nullptr);
  const KORMathVector dv = KORMathVector(fv);
  if (dv.Norm() > GetResolution() && GenericFilletUnit(KORMathVector(fu) ^ dv, oNormal))
    return;
  const long orientation = GetSurfaceOrientation();
  const KORGenericFilletArc local(*this, arcNumber, false);
  GenericFilletUnit(GenericFilletCentreNormal(*this, local, arcNumber, u, v, orientation), oNormal);
}

void KORGenericFilletTOV::EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                                    KORSurEvalLocal& oResult) const
{
  const long orientation = GetSurfaceOrientation();
  const long arcNumber = iParam.GetPatchNumberU();
  const double u = iParam.GetLocalParamU();
  const double v = iParam.GetLocalParamV();
  long mask = 0;
  if (iCommand.IsSetToEvalPoint())
    mask |= 1;
  if (iCommand.IsSetToEvalFirstDeriv() || iCommand.IsSetToEvalNormal())
    mask |= 2;
  if (iCommand.IsSetToEvalSecondDeriv())
    mask |= 4;
  const KORGenericFilletArc arc(*this, arcNumber);
  double f[3] = {0.0, 0.0, 0.0};
  double fu[3] = {0.0, 0.0, 0.0};
  double fv[3] = {0.0, 0.0, 0.0};
  double fuu[3] = {0.0, 0.0, 0.0};
  double fuv[3] = {0.0, 0.0, 0.0};
  double fvv[3] = {0.0, 0.0, 0.0};
  arc.Eval(u, v, mask, f, fu, fv, fuu, fuv, fvv);
  oResult.SetCommand(iCommand);
  if (iCommand.IsSetToEvalNormal())
  {
    const double resolution = GetResolution();
    KORMathDirection normal;
    bool done = KORMathVector(fv).Norm() > resolution &&
                GenericFilletUnit(KORMathVector(fu) ^ KORMathVector(fv), normal);
    if (!done)
    {
      const KORGenericFilletArc local(*this, arcNumber, false);
      double p[3];
      local.Eval(u, v, 1, p, nullptr, nullptr, nullptr, nullptr, nullptr);
      const KORMathVector toCentre = local.Centre(u) - GenericFilletPoint(p);
      if (toCentre.SquareNorm() > KOREpsg)
        done = GenericFilletUnit(static_cast<double>(orientation) * toCentre, normal);
      else
      {
        // Off the centre a little further along u.
        const double u2 = GenericFilletStepOff(*this, arcNumber, u);
        double fu2[3];
        double fv2[3];
        local.Eval(u2, v, mask | 1 | 2, p, fu2, fv2, nullptr, nullptr, nullptr);
        if (KORMathVector(fv2).Norm() > resolution)
          done = GenericFilletUnit(KORMathVector(fu2) ^ KORMathVector(fv2), normal);
        if (!done)
          done = GenericFilletUnit(static_cast<double>(orientation) * (local.Centre(u2) - GenericFilletPoint(p)),
                                   normal);
      }
    }
    oResult.SetNormal(KORMathVector(normal.GetX(), normal.GetY(), normal.GetZ()));
  }
  if (iCommand.IsSetToEvalPoint())
    oResult.SetPoint(GenericFilletPoint(f));
  if (iCommand.IsSetToEvalFirstDeriv())
  {
    oResult.SetFirstDerivU(KORMathVector(fu));
    oResult.SetFirstDerivV(KORMathVector(fv));
  }
  if (iCommand.IsSetToEvalSecondDeriv())
  {
    oResult.SetSecondDerivU2(KORMathVector(fuu));
    oResult.SetSecondDerivUV(KORMathVector(fuv));
    oResult.SetSecondDerivV2(KORMathVector(fvv));
  }
  if (iCommand.IsSetToEvalThirdDeriv())
  {
    double uuu[3];
    double uuv[3];
    double uvv[3];
    double vvv[3];
    arc.ThirdDerivs(u, v, uuu, uuv, uvv, vvv);
    oResult.SetThirdDerivU3(KORMathVector(uuu));
    oResult.SetThirdDerivU2V(KORMathVector(uuv));
    oResult.SetThirdDerivUV2(KORMathVector(uvv));
    oResult.SetThirdDerivV3(KORMathVector(vvv));
  }
}

double KORGenericFilletTOV::GetRadiusAtPoint(const KORSurParam& iParam) const
{
  const KORGenericFilletArc arc(*this, iParam.GetPatchNumberU(), false);
  const double u = iParam.GetLocalParamU();
  return (arc.Trace1(u) - arc.Centre(u)).Norm();
}

// --- Orientation -------------------------------------------------------------------------------

long KORGenericFilletTOV::GetSurfaceOrientation() const
{
  if (_data.orientation != 0)
    return _data.orientation;
  const double middle = 0.5 * (_data.startU + _data.endU);
  KORSurParam param0;
  KORSurParam param1;
  CreateParam(middle, _data.startV, param0);
  CreateParam(middle, _data.endV, param1);
  // Normals from du x dv only: a degenerate middle section cannot use the orientation it is asked
  // for, so the rows decide then (and +1 when none does).
  KORMathVector du0;
  KORMathVector dv0;
  KORMathVector du1;
  KORMathVector dv1;
  EvalFirstDeriv(param0, du0, dv0);
  EvalFirstDeriv(param1, du1, dv1);
  KORMathDirection n0;
  KORMathDirection n1;
  const double resolution = GetResolution();
  long orientation = 0;
  if (dv0.Norm() > resolution && dv1.Norm() > resolution && GenericFilletUnit(du0 ^ dv0, n0) &&
      GenericFilletUnit(du1 ^ dv1, n1))
  {
    KORMathPoint p0;
    KORMathPoint p1;
    EvalPoint(param0, p0);
    EvalPoint(param1, p1);
    const double r = GetRadiusAtPoint(param0);
    const KORMathVector m0 = r * KORMathVector(n0.GetX(), n0.GetY(), n0.GetZ());
    const KORMathVector m1 = r * KORMathVector(n1.GetX(), n1.GetY(), n1.GetZ());
    const double inward = ((p0 + m0) - (p1 + m1)).Norm();
    const double outward = ((p0 - m0) - (p1 - m1)).Norm();
    orientation = outward > inward ? 1 : -1;
  }
  else
  {
    const double* knots = nullptr;
    _data.knots.GetKnots(knots);
    orientation = ComputeSurfaceOrientation(knots);
    if (orientation == 0)
      orientation = 1;
  }
  _data.orientation = orientation;
  return orientation;
}

long KORGenericFilletTOV::ComputeSurfaceOrientation(const double* iParameters) const
{
  const long n = _data.count;
  if (n < 2 || !iParameters)
    return 0;
  const double resolution = GetResolution();
  auto decide = [&](long iRow) -> long
  {
    const double* row = _data.Row(_data.values, iRow);
    const KORMathPoint t1 = GenericFilletPoint(row + Data::Trace1);
    const KORMathPoint t2 = GenericFilletPoint(row + Data::Trace2);
    const KORMathPoint c = GenericFilletPoint(row + Data::Centre);
    if (!(std::fabs(row[Data::Sector]) > KOREpsg) || !((t1 - c).SquareNorm() > KOREpsg))
      return 0;
    KORSurParam param0;
    KORSurParam param1;
    CreateParam(iParameters[iRow], _data.startV, param0);
    CreateParam(iParameters[iRow], _data.endV, param1);
    KORMathVector du0;
    KORMathVector dv0;
    KORMathVector du1;
    KORMathVector dv1;
    EvalFirstDeriv(param0, du0, dv0);
    EvalFirstDeriv(param1, du1, dv1);
    if (!(dv0.Norm() > resolution) || !(dv1.Norm() > resolution))
      return 0;
    auto sign = [](const KORMathVector& iDu, const KORMathVector& iDv, const KORMathVector& iToCentre) -> long
    {
      const KORMathVector cross = iDu ^ iDv;
      if (!(iDu.Norm() > KOREpsg) || !(cross.Norm() > KOREpsg))
        return 0;
      return cross * iToCentre > 0.0 ? 1 : -1;
    };
    const long o1 = sign(du0, dv0, c - t1);
    const long o2 = sign(du1, dv1, c - t2);
    if (o1 >= 0 && o2 >= 0 && (o1 != 0 || o2 != 0))
      return 1;
    if (o1 <= 0 && o2 <= 0 && (o1 != 0 || o2 != 0))
      return -1;
    return 0;
  };
  for (long k = n / 2; k < n; ++k)
    if (const long orientation = decide(k))
      return orientation;
  for (long k = n / 2; k >= 0; --k)
    if (const long orientation = decide(k))
      return orientation;
  return 0;
}

KORSurfaceLimitWarnings* KORGenericFilletTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KORGenericFilletTOV");
  return &warnings;
}
