#include "KORFrFOpeInputError.h"

#include "KORCodedErrorTable.h"

#include <iterator>

namespace
{
// clang-format off
constexpr KORErrorTemplate kFrFInputTemplates[] = {
  {0x20001, "InvalidGetUse", "Invalid use of a Get method.",
   "The [S1] method should be tested before calling the [S2] method."},
  {0x20002, "FailingCreation", "Operator can not be created.",
   "A [S1] can not be created, check dictionary."},
  {0x20003, "NULLPointer", "NULL pointer used as an argument.",
   "Can not create a [S1] with a NULL [S2]."},
  {0x20004, "InvalidSupport", "Arguments have an invalid support.",
   "[S1] should lie on a [S2] to be used in the [S3] operator."},
  {0x20005, "InvalidInputDegree", "InvalidInputDegree.",
   "The degree must be between [I1] and [I2]."},
  {0x20006, "InvalidInputKnotValue", "InvalidInputKnotValue.",
   "The knot value must be between [R1] and [R2]."},
  {0x20007, "InvalidInputMultiplicity", "InvalidInputMultiplicity.",
   "The multiplicity must be between [I1] and [I2]."},
  {0x20008, "InvalidInputValue", "InvalidInputValue.",
   "The [S1] value is not valid."},
  {0x20009, "NonIsoparametricCurve", "NonIsoparametricCurve.",
   "Error in [S1] method : [S2] curve should be isoparametric."},
  {0x2000a, "NonConvertibleCurveType", "NonConvertibleCurveType.",
   "Type of Curve not convertible yet..."},
  {0x2000b, "NonPlanarSupportForbidden", "NonPlanarSupportForbidden.",
   "PCurves with non planar support not taken into account yet..."},
  {0x2000c, "InvalidElementTypeInInput", "InvalidElementTypeInInput.",
   "The type of the element in input is invalid."},
  {0x2000d, "InvalidSetOfPointsInInput", "InvalidSetOfPointsInInput.",
   "One SetOfPoints in input has a wrong number of points."},
  {0x2000e, "InvalidAngularSection", "InvalidAngularSection.",
   "The maximum angular section for [S1] is [S2] degrees."},
  {0x2000f, "VectorNotInTangentPlane", "VectorNotInTangentPlane",
   "Vector [S1] is not in tangent plane of Surface [S2] at point defined by [S3]."},
  {0x20010, "DegeneratedSurface", "DegeneratedSurface",
   "Surface [S1] is degenerated at point defined by [S2]."},
  {0x20011, "FirstFundamentalFormNULL", "FirstFundamentalFormNULL",
   "On Surface [S1], in direction [S2], Firt Fundamental Form is NULL. Curvature not defined."},
  {0x20012, "SetOfImposedPointsCROSSED", "SetOfImposedPointsCROSSED",
   "The set of imposed points [S1], is crossed."},
  {0x20013, "SetOfImposedPointsOUTOFLIMITS", "SetOfImposedPointsOUTOFLIMITS",
   "The set of imposed points [S1], is out of the existing limits."},
  {0x20014, "NewImposedPointCROSSING", "NewImposedPointCROSSING",
   "The new imposed point [S1], is crossing with the existing set of points."},
  {0x20015, "NewImposedPointOUTOFLIMITS", "NewImposedPointOUTOFLIMITS",
   "The new imposed point [S1], is out of the existing limits."},
  {0x20016, "NonConvertibleSurfaceType", "NonConvertibleSurfaceType",
   "[S1] is a Type of Surface not convertible yet."},
  {0x20017, "InvalidInputContinuity", "InvalidInputContinuity",
   "[S1] Continuity must be at least [S2]"},
  {0x20018, "InvalidProfilePosition", "InvalidProfilePosition",
   "Mean Profile plane  must intersect Guide"},
  {0x20019, "NoIntersection", "No Intersection",
   "No Intersection with one guide at parameter [S1]"},
};
// clang-format on
static_assert(std::size(kFrFInputTemplates) == 25 && KORIdsFollowRows(kFrFInputTemplates));
} // namespace

KORImplementClass(KORFrFOpeInputError, DataExtension, KORInputError, FreeFormOperators)

void KORFrFOpeInputError::GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const
{
  KORHandErrorRows(KORCodedRowsOf<kFrFInputTemplates>, oCount, oRows);
}

void KORFrFRaise(unsigned int iId, const char* iFile, int iLine, const char* iFirst, const char* iSecond,
                 const char* iThird)
{
  KORFrFOpeInputError error(iId);
  const char* values[] = {iFirst, iSecond, iThird};
  const int count = iThird ? 3 : iSecond ? 2 : iFirst ? 1 : 0;
  if (count)
    error.SetStringParameters(count, values, count);
  error.Throw(iFile, iLine);
}
