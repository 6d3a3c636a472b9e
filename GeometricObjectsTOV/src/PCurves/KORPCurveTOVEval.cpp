#include "KORPCurveTOV.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvEvalResult.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORPlaneTOV.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurface.h"

#include <array>
#include <vector>

// 3D evaluation of the p-curves: the (u, v) evaluation through the support by the chain rule.

namespace
{
// Highest derivative order a command asks (0 for the point alone).
int HighestOrder(long iCommand)
{
  if (iCommand & 8)
    return 3;
  if (iCommand & 4)
    return 2;
  return (iCommand & 2) ? 1 : 0;
}

// Writes the results of one parameter that the command asks, three doubles each.
class Writer
{
public:
  Writer(long iCommand, double* oValues) : _command(iCommand), _out(oValues) {}

  void Point(const KORMathPoint& iPoint)
  {
    if (_command & 1)
      Put(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
  }
  void Derivative(int iOrder, const KORMathVector& iVector)
  {
    if (_command & (1L << iOrder))
      Put(iVector.GetX(), iVector.GetY(), iVector.GetZ());
  }

private:
  void Put(double iX, double iY, double iZ)
  {
    *_out++ = iX;
    *_out++ = iY;
    *_out++ = iZ;
  }

  long _command;
  double* _out;
};

KORMathVector At(const KORSurEvalLocal& iLocal, KORSurEvalCommand::Evaluations iEvaluation)
{
  return KORMathVector(iLocal.GetValue(iEvaluation));
}

int ResultCount(long iCommand)
{
  int count = 0;
  for (int bit = 0; bit < 4; ++bit)
    count += (iCommand >> bit) & 1;
  return count;
}
} // namespace

void KORPCurveTOV::EvalXYZ(const long& iCommand, const int& iCount, const KORCrvParam* iParams, double* oValues) const
{
  const long command = iCommand & 15;
  if (!command || iCount <= 0)
    return;
  const KORSurface& support = Support("KORPCurveTOV::EvalXYZ");
  const std::size_t count = static_cast<std::size_t>(iCount);
  const int stride = 3 * ResultCount(command);
  // A few parameters, a single point mostly, are worked on the stack.
  constexpr std::size_t stackCount = 4;
  std::array<KORSurParam, stackCount> uvOnStack;
  std::vector<KORSurParam> uvOnHeap(count > stackCount ? count : 0);
  KORSurParam* const uv = count > stackCount ? uvOnHeap.data() : uvOnStack.data();

  // The point alone of a few parameters: the support's point evaluation.
  if (command == 1 && iCount < 3)
  {
    for (std::size_t i = 0; i < count; ++i)
    {
      EvalUV(iParams[i], KORCrvEvalCommand::EvalPoint, &uv[i], nullptr, nullptr, nullptr);
      KORMathPoint point;
      support.EvalPoint(uv[i], point);
      Writer(command, oValues + i * stride).Point(point);
    }
    return;
  }

  std::array<KORMathVector2D, 3 * stackCount> vectorsOnStack;
  std::vector<KORMathVector2D> vectorsOnHeap(count > stackCount ? 3 * count : 0);
  KORMathVector2D* const vectors = count > stackCount ? vectorsOnHeap.data() : vectorsOnStack.data();
  // A plane is affine in (u, v): its origin and first derivatives serve every parameter.
  if (support.IsATypeOf(KORPlaneTOVConstants.typeCode))
  {
    const KORSurParam zero(0.0, 0.0, support.GetParamReference());
    KORMathPoint origin;
    KORMathVector su;
    KORMathVector sv;
    support.EvalPoint(zero, origin);
    support.EvalFirstDeriv(zero, su, sv);
    EvalUV(KORCrvEvalCommand(command), iCount, iParams, uv, vectors);
    for (std::size_t i = 0; i < count; ++i)
    {
      Writer out(command, oValues + i * stride);
      double u = 0.0;
      double v = 0.0;
      if (command & 1)
        uv[i].GetParams(u, v);
      out.Point(origin + u * su + v * sv);
      for (int order = 1; order <= 3; ++order)
      {
        const KORMathVector2D& d = vectors[3 * i + order - 1];
        out.Derivative(order, d.GetX() * su + d.GetY() * sv);
      }
    }
    return;
  }

  // Any other support: every order up to the highest asked, then the chain rule.
  const long uvCommand = (1L << (HighestOrder(command) + 1)) - 1;
  EvalUV(KORCrvEvalCommand(uvCommand), iCount, iParams, uv, vectors);
  const KORSurEvalCommand surfaceCommand(uvCommand);
  using E = KORSurEvalCommand;
  for (std::size_t i = 0; i < count; ++i)
  {
    KORSurEvalLocal local(surfaceCommand);
    support.EvalLocal(uv[i], surfaceCommand, local);
    Writer out(command, oValues + i * stride);
    KORMathPoint point;
    local.GetPoint(point);
    out.Point(point);
    if (uvCommand < 3)
      continue;
    const double u1 = vectors[3 * i].GetX();
    const double v1 = vectors[3 * i].GetY();
    const KORMathVector su = At(local, E::FirstDerivU);
    const KORMathVector sv = At(local, E::FirstDerivV);
    out.Derivative(1, u1 * su + v1 * sv);
    if (uvCommand < 7)
      continue;
    const double u2 = vectors[3 * i + 1].GetX();
    const double v2 = vectors[3 * i + 1].GetY();
    const KORMathVector suu = At(local, E::SecondDerivU2);
    const KORMathVector suv = At(local, E::SecondDerivUV);
    const KORMathVector svv = At(local, E::SecondDerivV2);
    out.Derivative(2, u2 * su + v2 * sv + (u1 * u1) * suu + (2.0 * u1 * v1) * suv + (v1 * v1) * svv);
    if (uvCommand < 15)
      continue;
    const double u3 = vectors[3 * i + 2].GetX();
    const double v3 = vectors[3 * i + 2].GetY();
    out.Derivative(
      3, u3 * su + v3 * sv + (3.0 * u1 * u2) * suu + (3.0 * (u1 * v2 + u2 * v1)) * suv + (3.0 * v1 * v2) * svv +
           (u1 * u1 * u1) * At(local, E::ThirdDerivU3) + (3.0 * u1 * u1 * v1) * At(local, E::ThirdDerivU2V) +
           (3.0 * u1 * v1 * v1) * At(local, E::ThirdDerivUV2) + (v1 * v1 * v1) * At(local, E::ThirdDerivV3));
  }
}

void KORPCurveTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                        KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const
{
  long command = iCommand.GetMask();
  KORMathVector* derivs[3] = {oFirstDeriv, oSecondDeriv, oThirdDeriv};
  // Results without storage are not computed.
  if (!oPoint)
    command &= ~1L;
  for (int order = 1; order <= 3; ++order)
    if (!derivs[order - 1])
      command &= ~(1L << order);
  double values[12];
  EvalXYZ(command, 1, &iParam, values);
  const double* value = values;
  if (command & 1)
  {
    *oPoint = KORMathPoint(value);
    value += 3;
  }
  for (int order = 1; order <= 3; ++order)
  {
    if (!(command & (1L << order)))
      continue;
    *derivs[order - 1] = KORMathVector(value);
    value += 3;
  }
}

void KORPCurveTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORCrvEvalLocal& oResult) const
{
  oResult.SetCommand(iCommand);
  const long command = iCommand.GetMask();
  if (command == 1)
  {
    KORSurParam uv;
    EvalUV(iParam, iCommand, &uv, nullptr, nullptr, nullptr);
    KORMathPoint point;
    Support("KORPCurveTOV::Eval").EvalPoint(uv, point);
    oResult.SetPoint(point);
    return;
  }
  KORMathPoint point;
  KORMathVector derivs[3];
  Eval(iParam, iCommand, &point, &derivs[0], &derivs[1], &derivs[2]);
  if (command & 1)
    oResult.SetPoint(point);
  if (command & 2)
    oResult.SetFirstDeriv(derivs[0]);
  if (command & 4)
    oResult.SetSecondDeriv(derivs[1]);
  if (command & 8)
    oResult.SetThirdDeriv(derivs[2]);
}

void KORPCurveTOV::Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
                        KORCrvEvalResult& oResult) const
{
  oResult.SetNumberOfPoints(iNbPoints);
  oResult.SetCommand(iCommand);
  const long command = iCommand.GetMask();
  if (iNbPoints <= 0 || !command)
    return;
  std::vector<KORCrvParam> params;
  params.reserve(static_cast<std::size_t>(iNbPoints));
  for (long i = 0; i < iNbPoints; ++i)
    params.emplace_back(iNbPoints == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(iNbPoints - 1), iLimits);
  const int stride = 3 * ResultCount(command);
  std::vector<double> values(static_cast<std::size_t>(stride * iNbPoints));
  EvalXYZ(command, static_cast<int>(iNbPoints), params.data(), values.data());
  for (long i = 0; i < iNbPoints; ++i)
  {
    const double* value = values.data() + i * stride;
    if (command & 1)
    {
      oResult.GetPoints().SetPoint(KORMathPoint(value), i);
      value += 3;
    }
    KORMathSetOfVectors* sets[3] = {(command & 2) ? &oResult.GetFirstDeriv() : nullptr,
                                    (command & 4) ? &oResult.GetSecondDeriv() : nullptr,
                                    (command & 8) ? &oResult.GetThirdDeriv() : nullptr};
    for (KORMathSetOfVectors* set : sets)
    {
      if (!set)
        continue;
      set->SetVector(KORMathVector(value), i);
      value += 3;
    }
  }
}

void KORPCurveTOV::Eval(const KORCrvLimits& iLimits, long iCommand, KORMathSetOfPoints*& oPoints,
                        KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const
{
  const long count = CheckEvalPointsCount(iCommand, oPoints, oFirstDerivs, oSecondDerivs);
  if (count <= 0)
    return;
  KORMathSetOfPoints* points = (iCommand & 1) ? oPoints : nullptr;
  KORMathSetOfVectors* first = (iCommand & 2) ? oFirstDerivs : nullptr;
  KORMathSetOfVectors* second = (iCommand & 4) ? oSecondDerivs : nullptr;
  const long command = (points ? 1 : 0) | (first ? 2 : 0) | (second ? 4 : 0);
  if (!command)
    return;
  KORCrvEvalResult result;
  Eval(iLimits, count, KORCrvEvalCommand(command), result);
  for (long i = 0; i < count; ++i)
  {
    if (points && i < points->GetNumberOfPoints())
      points->SetPoint(result.GetPoints().GetPoint(i), i);
    if (first && i < first->GetNumberOfVectors())
      first->SetVector(result.GetFirstDeriv().GetVector(i), i);
    if (second && i < second->GetNumberOfVectors())
      second->SetVector(result.GetSecondDeriv().GetVector(i), i);
  }
}
