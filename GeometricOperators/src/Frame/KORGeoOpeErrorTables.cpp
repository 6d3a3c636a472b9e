#include "Frame/KORGeoOpeErrorTables.h"

#include "KORCodedErrorTable.h"

#include <iterator>

namespace
{
// clang-format off
constexpr KORErrorTemplate kOperatorInputTemplates[] = {
  {0x20001, "FailingCreation", "Operator can not be created.",
   "A [S1] can not be created, check dictionary."},
  {0x20002, "IncompatibleArgument", "Arguments should have identical support.",
   "Both [S1] should lie on the same [S2]."},
  {0x20003, "InvalidArgument", "Invalid Argument in a Get Method.",
   "[S1] used as argument of [S2] method should be one of those used during the creation of the [S3]."},
  {0x20004, "InvalidDomain", "Invalid KORSurLimits in HoldDomain Method.",
   "The [S1] KORSurLimits should be contained by the limits of the [S1] surface."},
  {0x20005, "InvalidGetUse", "Invalid use of a Get method.",
   "The [S1] method should be tested before calling the [S2] method."},
  {0x20006, "InvalidImplementation", "Invalid Geometric object implementation.",
   "A [S1] has not a valid implementation to be used in [S2] operator."},
  {0x20007, "InvalidIndicationPoint", "Indication Point is invalid.",
   "The [S1] is not a valid indication point."},
  {0x20008, "InvalidObject", "Argument has an invalid type.",
   "Only [S1] can be used in [S2] method to replace a [S1] in a [S3] operator. A new operator should be created."},
  {0x20009, "InvalidSupport", "Arguments have an invalid support.",
   "[S1] should lie on a [S2] to be used in the [S3] operator."},
  {0x2000a, "NonPositiveInputValue", "Input Value is negative or null.",
   "[S1] should be positive and not equal to zero."},
  {0x2000b, "NULLPointer", "NULL pointer used as an argument.",
   "Can not create a [S1] with a NULL [S2]."},
  {0x2000c, "SameArgument", "Arguments should be different.",
   "Trying to [S1] a [S2] with itself."},
  {0x2000d, "UnavailableMethod", "Method not available.",
   "The method [S1] can not be called for a [S2] not [S3]"},
};

constexpr KORErrorTemplate kOperatorInternalTemplates[] = {
  {0x20001, "ImpossibleParameter", "Parameter can not be provided.",
   "The parameter value can not be provided for [S1] object."},
  {0x20002, "ImpossiblePCurve", "PCurve can not be provided.",
   "The PCurve can not be provided for [S1] surface."},
  {0x20003, "MarchingStop", "Intersection curve can not be computed.",
   "A numerical problem prevents to compute an intersection with [S1] diagnostic."},
  {0x20004, "SignatureError", "Inconsistency in signature computation.",
   "A singularity in [S1] [S2] may exist, but can not be detected contact your support organization."},
  {0x20005, "UnavalaibleImplementation", "Unavailable Imlementation.",
   "[S1] is not implementated yet."},
  {0x20006, "UnavailableIndex", "Invalid intersection solution.",
   "An intersection solution does not begin or end correctly."},
  {0x20007, "MaxDeviation", "Too big deviation.",
   "The deviation between PCurves [R1] is bigger than the resolution of the EdgeCurve."},
  {0x20008, "ShortLength", "Too small length.",
   "Lenght of a representant in the KOREdgeCurve is too small."},
};
// clang-format on

static_assert(std::size(kOperatorInputTemplates) == 13 && KORIdsFollowRows(kOperatorInputTemplates));
static_assert(std::size(kOperatorInternalTemplates) == 8 && KORIdsFollowRows(kOperatorInternalTemplates));
} // namespace

std::span<const KORErrDsc> KORGeoOpeInputRows() { return KORCodedRowsOf<kOperatorInputTemplates>; }

std::span<const KORErrDsc> KORGeoOpeInternalRows() { return KORCodedRowsOf<kOperatorInternalTemplates>; }
