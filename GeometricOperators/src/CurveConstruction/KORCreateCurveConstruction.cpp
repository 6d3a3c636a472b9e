#include "KORCreateCurveConstruction.h"

#include "CurveConstruction/KORCrvQuinticInterpolationMk2.h"
#include "CurveConstruction/KORMatchSplineCurveMk2.h"
#include "Frame/KOROperatorCreation.h"
#include "KORMathSetOfPointsND.h"

namespace
{
constexpr const char* kQuinticInterpolation = "KORQuinticInterpolation";
constexpr const char* kMatchSplineCurve = "KORMatchSplineCurve";

constexpr const char* kCreateQuintic = "CreateCrvQuinticInterpolation";
constexpr const char* kCreateMatch = "CreateMatchSplineCurve";

[[noreturn]] void RefuseArgument(const char* iArgument, const char* iMethod, const char* iOperator)
{
  KORGeoOpeThrowInputError(0x20003, iArgument, iMethod, iOperator);
}

[[noreturn]] void RefuseQuinticArgument(const char* iArgument)
{
  RefuseArgument(iArgument, kCreateQuintic, kQuinticInterpolation);
}

[[noreturn]] void RefuseMatchArgument(const char* iArgument)
{
  RefuseArgument(iArgument, kCreateMatch, kMatchSplineCurve);
}

bool Increasing(const double* iParameters, long iCount)
{
  for (long i = 1; i < iCount; ++i)
    if (!(iParameters[i] > iParameters[i - 1]))
      return false;
  return true;
}

// A derivative set has the points' dimension and, when the flags read it, one entry per point; the
// entries read are finite.
void CheckDerivatives(const KORMathSetOfPointsND* iSet, const KORMathSetOfPointsND& iPoints, const long* iFlags,
                      long iKind)
{
  if (!iSet)
    return;
  const long dimension = iPoints.GetDimension();
  if (iSet->GetDimension() != dimension)
    RefuseQuinticArgument("KORMathSetOfPointsND");
  const long count = iPoints.GetNumberOfPoints();
  bool read = false;
  for (long i = 0; iFlags && i < count && !read; ++i)
    read = (iFlags[i] & iKind) != 0;
  if (read && iSet->GetNumberOfPoints() != count)
    RefuseQuinticArgument("KORMathSetOfPointsND");
  for (long i = 0; iFlags && i < count; ++i)
    if (iFlags[i] & iKind)
      KORCheckFinite(iSet->GetPoint(i), dimension, "KORMathSetOfPointsND", kCreateQuintic, kQuinticInterpolation);
}
} // namespace

KORQuinticInterpolation* CreateCrvQuinticInterpolation(const KORMathSetOfPointsND* iPoints, const double* iParameters,
                                                       KORMathSetOfPointsND* ioFirstDerivatives,
                                                       KORMathSetOfPointsND* ioSecondDerivatives,
                                                       const long* iConstraints, KORSkillValue iMode)
{
  KORCheckInput(iPoints, kQuinticInterpolation, "KORMathSetOfPointsND");
  const long count = iPoints->GetNumberOfPoints();
  if (count < 2)
    RefuseQuinticArgument("KORMathSetOfPointsND");
  KORCheckFinite(iPoints->GetPoints(), count * iPoints->GetDimension(), "KORMathSetOfPointsND", kCreateQuintic,
                 kQuinticInterpolation);
  for (long i = 0; iConstraints && i < count; ++i)
    if (iConstraints[i] < 0 || iConstraints[i] > 3)
      RefuseQuinticArgument("constraints");
  // An imposed derivative must be readable: a flag without its set is refused like a short set.
  for (long i = 0; iConstraints && i < count; ++i)
    if ((iConstraints[i] & 1 && !ioFirstDerivatives) || (iConstraints[i] & 2 && !ioSecondDerivatives))
      RefuseQuinticArgument("KORMathSetOfPointsND");
  CheckDerivatives(ioFirstDerivatives, *iPoints, iConstraints, 1);
  CheckDerivatives(ioSecondDerivatives, *iPoints, iConstraints, 2);
  if (iParameters && !Increasing(iParameters, count))
    RefuseQuinticArgument("parameters");
  if (iParameters)
    KORCheckFinite(iParameters, count, "parameters", kCreateQuintic, kQuinticInterpolation);
  return KORRunAndReturn<KORQuinticInterpolation>(
    KORNewOperator<KORCrvQuinticInterpolationMk2>(iPoints, iParameters, ioFirstDerivatives, ioSecondDerivatives,
                                                  iConstraints),
    iMode, kQuinticInterpolation);
}

void Remove(KORQuinticInterpolation*& ioOperator) { KORRemoveOperator(ioOperator); }

KORMatchSplineCurve* CreateMatchSplineCurve(KORMathSetOfPointsND* ioParameters, KORMathSetOfPointsND* ioPoints,
                                            KORMathSetOfPointsND* ioFirstDerivatives,
                                            KORMathSetOfPointsND* ioSecondDerivatives, KORSkillValue iMode)
{
  for (const KORMathSetOfPointsND* set : {ioParameters, ioPoints, ioFirstDerivatives, ioSecondDerivatives})
    KORCheckInput(set, kMatchSplineCurve, "KORMathSetOfPointsND");
  const long count = ioParameters->GetNumberOfPoints();
  const long dimension = ioPoints->GetDimension();
  if (count < 2 || ioParameters->GetDimension() != 1)
    RefuseMatchArgument("parameters");
  for (const KORMathSetOfPointsND* set : {ioPoints, ioFirstDerivatives, ioSecondDerivatives})
    if (set->GetNumberOfPoints() != count || set->GetDimension() != dimension)
      RefuseMatchArgument("KORMathSetOfPointsND");
  if (!Increasing(ioParameters->GetPoints(), count))
    RefuseMatchArgument("parameters");
  return KORRunAndReturn<KORMatchSplineCurve>(
    KORNewOperator<KORMatchSplineCurveMk2>(ioParameters, ioPoints, ioFirstDerivatives, ioSecondDerivatives), iMode,
    kMatchSplineCurve);
}

void Remove(KORMatchSplineCurve*& ioOperator) { KORRemoveOperator(ioOperator); }
