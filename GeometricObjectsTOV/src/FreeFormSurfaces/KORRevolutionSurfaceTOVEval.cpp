#include "KORRevolutionSurfaceTOV.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORMathDirection.h"
#include "KORMathFunctionX.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathLinearX.h"
#include "KORMathPoint.h"
#include "KORMathSingleMemoryX.h"
#include "KORMathVector.h"
#include "Surfaces/KORQuadricServices.h"
#include "KORRevolutionSurfaceTOVFunctionXY.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Surfaces/KORSurfaceGrid.h"
#include "KORWriteUneSeuleFois.h"

#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

// Evaluation of the surface of revolution and its patch equations.

namespace
{
// R(theta) = N + c M + s A and its derivatives in v (a the angle factor).
struct KORRevolutionRotation
{
  double r[4][3][3];

  KORRevolutionRotation(const KORRevolutionSurfaceTOV::Matrices& iMatrices, double iTheta, int iOrders)
  {
    const double c = std::cos(iTheta);
    const double s = std::sin(iTheta);
    const double a = iMatrices.a;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
      {
        const double m = iMatrices.M[i][j];
        const double rot = iMatrices.A[i][j];
        r[0][i][j] = iMatrices.N[i][j] + c * m + s * rot;
        if (iOrders < 1)
          continue;
        r[1][i][j] = a * (-s * m + c * rot);
        r[2][i][j] = -a * a * (c * m + s * rot);
        r[3][i][j] = a * a * a * (s * m - c * rot);
      }
  }

  KORMathVector Apply(int iOrder, const KORMathVector& iVector) const
  {
    const double x[3] = {iVector.GetX(), iVector.GetY(), iVector.GetZ()};
    double y[3];
    for (int i = 0; i < 3; ++i)
      y[i] = r[iOrder][i][0] * x[0] + r[iOrder][i][1] * x[1] + r[iOrder][i][2] * x[2];
    return KORMathVector(y[0], y[1], y[2]);
  }
};

// The unit normal of Su ^ Sv when it is well defined.
bool KORRevolutionRegularNormal(const KORMathVector& iSu, const KORMathVector& iSv, KORMathDirection& oNormal)
{
  const double su2 = iSu.SquareNorm();
  const double sv2 = iSv.SquareNorm();
  const KORMathVector n = iSu ^ iSv;
  if (su2 < 1e-12 || sv2 < 1e-12 || n.SquareNorm() < 1e-12 * (su2 + sv2 + 1.0))
    return false;
  oNormal = KORMathDirection(n);
  return true;
}
} // namespace

// --- Point evaluation --------------------------------------------------------------------------------

void KORRevolutionSurfaceTOV::EvalProfile(const KORSurParam& iParam, long iCommand, KORMathVector oProfile[4],
                                          double& oTheta) const
{
  if (!_data.profile)
    KORGeoThrowInternalError(0x20008, "KORRevolutionSurfaceTOV::Eval");
  KORMathPoint point;
  _data.profile->Eval(ProfileParam(iParam.GetParamU()), KORCrvEvalCommand(iCommand), &point,
                      (iCommand & 2) ? &oProfile[1] : nullptr, (iCommand & 4) ? &oProfile[2] : nullptr,
                      (iCommand & 8) ? &oProfile[3] : nullptr);
  oProfile[0] = point - _data.axis.GetOrigin();
  oTheta = _matrices.a * iParam.GetParamV();
}

void KORRevolutionSurfaceTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  KORMathVector p[4];
  double theta = 0.0;
  EvalProfile(iParam, 1, p, theta);
  const KORRevolutionRotation rotation(_matrices, theta, 0);
  oPoint = _data.axis.GetOrigin() + rotation.Apply(0, p[0]);
}

KORMathPoint KORRevolutionSurfaceTOV::EvalPoint(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPoint KORRevolutionSurfaceTOV::EvalPoint(...). "
                               "Remplacer par void KORRevolutionSurfaceTOV::EvalPoint(...).");
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORRevolutionSurfaceTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  KORMathVector p[4];
  double theta = 0.0;
  EvalProfile(iParam, 3, p, theta);
  const KORRevolutionRotation rotation(_matrices, theta, 1);
  oDu = _data.uScale * rotation.Apply(0, p[1]);
  oDv = rotation.Apply(1, p[0]);
}

void KORRevolutionSurfaceTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                              KORMathVector& oDvv) const
{
  KORMathVector p[4];
  double theta = 0.0;
  EvalProfile(iParam, 7, p, theta);
  const KORRevolutionRotation rotation(_matrices, theta, 2);
  const double alpha = _data.uScale;
  oDuu = alpha * alpha * rotation.Apply(0, p[2]);
  oDuv = alpha * rotation.Apply(1, p[1]);
  oDvv = rotation.Apply(2, p[0]);
}

void KORRevolutionSurfaceTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                             KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  KORMathVector p[4];
  double theta = 0.0;
  EvalProfile(iParam, 15, p, theta);
  const KORRevolutionRotation rotation(_matrices, theta, 3);
  const double alpha = _data.uScale;
  oDuuu = alpha * alpha * alpha * rotation.Apply(0, p[3]);
  oDuuv = alpha * alpha * rotation.Apply(1, p[2]);
  oDuvv = alpha * rotation.Apply(2, p[1]);
  oDvvv = rotation.Apply(3, p[0]);
}

void KORRevolutionSurfaceTOV::EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                                        KORSurEvalLocal& oResult) const
{
  long profileCommand = 1;
  if (iCommand.IsSetToEvalFirstDeriv() || iCommand.IsSetToEvalNormal())
    profileCommand |= 2;
  if (iCommand.IsSetToEvalSecondDeriv())
    profileCommand |= 2 | 4;
  if (iCommand.IsSetToEvalThirdDeriv())
    profileCommand |= 2 | 4 | 8;
  KORMathVector p[4];
  double theta = 0.0;
  EvalProfile(iParam, profileCommand, p, theta);
  const KORRevolutionRotation rotation(_matrices, theta, 3);
  const double alpha = _data.uScale;
  oResult.SetCommand(iCommand);
  if (iCommand.IsSetToEvalPoint())
    oResult.SetPoint(_data.axis.GetOrigin() + rotation.Apply(0, p[0]));
  if (iCommand.IsSetToEvalFirstDeriv() || iCommand.IsSetToEvalNormal())
  {
    const KORMathVector su = alpha * rotation.Apply(0, p[1]);
    const KORMathVector sv = rotation.Apply(1, p[0]);
    if (iCommand.IsSetToEvalFirstDeriv())
    {
      oResult.SetFirstDerivU(su);
      oResult.SetFirstDerivV(sv);
    }
    if (iCommand.IsSetToEvalNormal())
    {
      KORMathDirection normal;
      if (!KORRevolutionRegularNormal(su, sv, normal))
        KORSurfaceTOV::EvalNormal(iParam, normal);
      oResult.SetNormal(normal);
    }
  }
  if (iCommand.IsSetToEvalSecondDeriv())
  {
    oResult.SetSecondDerivU2(alpha * alpha * rotation.Apply(0, p[2]));
    oResult.SetSecondDerivUV(alpha * rotation.Apply(1, p[1]));
    oResult.SetSecondDerivV2(rotation.Apply(2, p[0]));
  }
  if (iCommand.IsSetToEvalThirdDeriv())
  {
    oResult.SetThirdDerivU3(alpha * alpha * alpha * rotation.Apply(0, p[3]));
    oResult.SetThirdDerivU2V(alpha * alpha * rotation.Apply(1, p[2]));
    oResult.SetThirdDerivUV2(alpha * rotation.Apply(2, p[1]));
    oResult.SetThirdDerivV3(rotation.Apply(3, p[0]));
  }
}

// --- Grid evaluation ---------------------------------------------------------------------------------

void KORRevolutionSurfaceTOV::Eval(const KORSurLimits& iLimits, long iCommand, KORMathGridOfPoints* oPoints,
                                   KORMathGridOfVectors* oFirst, KORMathGridOfVectors* oSecond) const
{
  long nU = 0;
  long nV = 0;
  CheckEvalPointsCount(iCommand, oPoints, oFirst, oSecond, nU, nV);
  if (nU < 1 || nV < 1 || !(iCommand & 7))
    return;
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  iLimits.GetExtremities(uLow, vLow, uHigh, vHigh);
  const double alpha = _data.uScale;
  const bool first = (iCommand & 2) != 0;
  const bool second = (iCommand & 4) != 0;
  const long curveCommand = 1 | ((first || second) ? 2 : 0) | (second ? 4 : 0);
  // The profile at the U nodes, once.
  std::vector<KORMathVector> d(static_cast<std::size_t>(nU));
  std::vector<KORMathVector> d1(static_cast<std::size_t>(nU));
  std::vector<KORMathVector> d2(static_cast<std::size_t>(nU));
  for (long i = 0; i < nU; ++i)
  {
    const double u = KORSurfaceGridValue(uLow, uHigh, nU, i);
    KORMathPoint point;
    const auto k = static_cast<std::size_t>(i);
    _data.profile->Eval(ProfileParam(u), KORCrvEvalCommand(curveCommand), &point, (curveCommand & 2) ? &d1[k] : nullptr,
                        (curveCommand & 4) ? &d2[k] : nullptr, nullptr);
    d[k] = point - _data.axis.GetOrigin();
  }
  long firstIndex = 0;
  long secondIndex = 0;
  for (long j = 0; j < nV; ++j)
  {
    const KORRevolutionRotation rotation(_matrices, KORSurfaceGridValue(vLow, vHigh, nV, j) * _matrices.a, 2);
    for (long i = 0; i < nU; ++i)
    {
      const auto k = static_cast<std::size_t>(i);
      if ((iCommand & 1) && oPoints)
        oPoints->SetPoint(_data.axis.GetOrigin() + rotation.Apply(0, d[k]), i, j);
      if (first)
      {
        KORSetGridVector(oFirst, firstIndex++, rotation.Apply(0, alpha * d1[k]));
        KORSetGridVector(oFirst, firstIndex++, rotation.Apply(1, d[k]));
      }
      if (second)
      {
        KORSetGridVector(oSecond, secondIndex++, rotation.Apply(0, (alpha * alpha) * d2[k]));
        KORSetGridVector(oSecond, secondIndex++, rotation.Apply(1, alpha * d1[k]));
        KORSetGridVector(oSecond, secondIndex++, rotation.Apply(2, d[k]));
      }
    }
  }
}

// --- Equations ---------------------------------------------------------------------------------------

void KORRevolutionSurfaceTOV::GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV,
                                               long& oNbAux) const
{
  oOffsetU = _data.uIndexOffset;
  oNbU = 1;
  if (_data.profile)
  {
    KORCrvLimits limits;
    _data.profile->GetMaxLimits(limits);
    oNbU = limits.GetHighArcNumber() - limits.GetLowArcNumber() + 1;
  }
  oOffsetV = 0;
  oNbV = 1;
  oNbAux = 6 * oNbU + 7;
}

namespace
{
// The three coordinate functions of the surface on the profile functions iProfile (of u).
void KORRevolutionCoordinates(const KORRevolutionSurfaceTOV::Matrices& iMatrices, const KORMathPoint& iOrigin,
                              const KORMathFunctionX* const iProfile[3], const KORMathFunctionXY*& oX,
                              const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ)
{
  const double origin[3] = {iOrigin.GetX(), iOrigin.GetY(), iOrigin.GetZ()};
  const KORMathFunctionXY** outputs[3] = {&oX, &oY, &oZ};
  for (int k = 0; k < 3; ++k)
  {
    KORRevolutionSurfaceTOVFunctionXY::Definition definition;
    definition.originK = origin[k];
    definition.a = iMatrices.a;
    for (int j = 0; j < 3; ++j)
    {
      definition.m[j] = iMatrices.M[k][j];
      definition.rot[j] = iMatrices.A[k][j];
      definition.n[j] = iMatrices.N[k][j];
      definition.origin[j] = origin[j];
    }
    *outputs[k] = new KORRevolutionSurfaceTOVFunctionXY(definition, iProfile);
  }
}

// Wraps the profile's functions (memory of the last point) and composes them with t = beta + alpha u.
void KORRevolutionComposedEntries(KORMathFunctionX** ioEntries, const KORMathFunctionX* iMapping,
                                  const KORMathFunctionX* const iProfile[3])
{
  for (int j = 0; j < 3; ++j)
  {
    ioEntries[j] = new KORMathSingleMemoryX(iProfile[j], 0.0);
    ioEntries[3 + j] = KORMathFunctionX::CreateCompositionX(ioEntries[j], iMapping);
  }
}
} // namespace

void KORRevolutionSurfaceTOV::BuildMappingEntry() const
{
  KORMathFunctionX** table = GetAuxiliaryFunctions();
  if (table && !table[0])
    table[0] = new KORMathLinearX(_data.uShift, _data.uScale);
}

void KORRevolutionSurfaceTOV::BuildPatchEntries(long iPatchU) const
{
  KORMathFunctionX** table = GetAuxiliaryFunctions();
  const long first = 6 * (iPatchU + _data.uIndexOffset) + 1;
  if (!table || first < 7 || first + 5 >= GetAuxiliaryCount() || table[first])
    return;
  const KORMathFunctionX* profile[3] = {nullptr, nullptr, nullptr};
  _data.profile->GetEquation(iPatchU, profile[0], profile[1], profile[2]);
  if (!profile[0] || !profile[1] || !profile[2])
    return;
  KORRevolutionComposedEntries(table + first, table[0], profile);
}

void KORRevolutionSurfaceTOV::CreateLocalEquation(long iPatchU, long, const KORMathFunctionXY*& oX,
                                                  const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ) const
{
  oX = nullptr;
  oY = nullptr;
  oZ = nullptr;
  if (!_data.profile)
    return;
  BuildMappingEntry();
  BuildPatchEntries(iPatchU);
  KORMathFunctionX** table = GetAuxiliaryFunctions();
  const long first = 6 * (iPatchU + _data.uIndexOffset) + 1;
  if (table && first >= 7 && first + 5 < GetAuxiliaryCount() && table[first + 3])
  {
    const KORMathFunctionX* composed[3] = {table[first + 3], table[first + 4], table[first + 5]};
    KORRevolutionCoordinates(_matrices, _data.axis.GetOrigin(), composed, oX, oY, oZ);
    return;
  }
  // No table to keep the profile functions: the coordinate functions own copies of them.
  const KORMathFunctionX* profile[3] = {nullptr, nullptr, nullptr};
  _data.profile->GetEquation(iPatchU, profile[0], profile[1], profile[2]);
  if (!profile[0] || !profile[1] || !profile[2])
    return;
  const KORMathLinearX mapping(_data.uShift, _data.uScale);
  KORMathFunctionX* entries[6] = {};
  KORRevolutionComposedEntries(entries, &mapping, profile);
  const KORMathFunctionX* composed[3] = {entries[3], entries[4], entries[5]};
  const KORMathFunctionXY* shared[3] = {nullptr, nullptr, nullptr};
  KORRevolutionCoordinates(_matrices, _data.axis.GetOrigin(), composed, shared[0], shared[1], shared[2]);
  oX = shared[0]->DeepDuplicate();
  oY = shared[1]->DeepDuplicate();
  oZ = shared[2]->DeepDuplicate();
  for (const KORMathFunctionXY* function : shared)
    delete function;
  for (KORMathFunctionX* entry : entries)
    delete entry;
}

void KORRevolutionSurfaceTOV::CreateGlobalEquation(const KORMathFunctionXY*& ioX, const KORMathFunctionXY*& ioY,
                                                   const KORMathFunctionXY*& ioZ) const
{
  if (ioX || !_data.profile)
    return;
  KORMathFunctionX** table = GetAuxiliaryFunctions();
  if (!table || GetAuxiliaryCount() < 7)
  {
    KORSurfaceTOV::CreateGlobalEquation(ioX, ioY, ioZ);
    return;
  }
  BuildMappingEntry();
  if (!table[1])
  {
    const KORMathFunctionX* profile[3] = {nullptr, nullptr, nullptr};
    _data.profile->GetGlobalEquation(profile[0], profile[1], profile[2]);
    if (!profile[0] || !profile[1] || !profile[2])
      return;
    KORRevolutionComposedEntries(table + 1, table[0], profile);
  }
  const KORMathFunctionX* composed[3] = {table[4], table[5], table[6]};
  KORRevolutionCoordinates(_matrices, _data.axis.GetOrigin(), composed, ioX, ioY, ioZ);
}

void KORRevolutionSurfaceTOV::UpdateFunctionsForExtrapol(long iOldOffsetU, long iOldOffsetV, long iOldNbU,
                                                         long iOldNbV, long iOldNbAux)
{
  if (iOldNbAux == GetAuxiliaryCount())
    return;
  // The base re-sizes the table keeping its first entries; the per-patch entries are taken out
  // first and put back at the cells of their arcs.
  KORMathFunctionX** old = GetAuxiliaryFunctions();
  std::vector<KORMathFunctionX*> entries;
  if (old)
  {
    entries.assign(old, old + iOldNbAux);
    std::fill(old, old + iOldNbAux, nullptr);
  }
  KORSurfaceTOV::UpdateFunctionsForExtrapol(iOldOffsetU, iOldOffsetV, iOldNbU, iOldNbV, iOldNbAux);
  KORMathFunctionX** table = GetAuxiliaryFunctions();
  const long size = table ? GetAuxiliaryCount() : 0;
  const long shift = 6 * (_data.uIndexOffset - iOldOffsetU);
  for (long k = 0; k < static_cast<long>(entries.size()); ++k)
  {
    const long target = k < 7 ? k : k + shift;
    if (target >= 0 && target < size && (k < 7 || target >= 7))
      table[target] = entries[static_cast<std::size_t>(k)];
    else
      delete entries[static_cast<std::size_t>(k)];
  }
}
