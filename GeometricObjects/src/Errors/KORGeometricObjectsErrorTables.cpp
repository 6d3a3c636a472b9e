#include "Errors/KORGeometricObjectsErrorTables.h"

#include "KORCodedErrorTable.h"

#include <iterator>

namespace
{
// clang-format off
constexpr KORErrorTemplate kInputTemplates[] = {
  {0x20001, "InvalidPointer", "Invalid pointer.",
   "[S1] is NULL."},
  {0x20002, "InvalidInput", "Invalid input.",
   "[S1] is less than zero."},
  {0x20003, "InvalidSupport", "Invalid support.",
   "[S1] is not a valid type for a PCurve support."},
  {0x20004, "InvalidInputValueSmallerThanI", "Invalid input value",
   "The [S1] value must be smaller than [I1]."},
  {0x20005, "InvalidInputValueLargerThanI", "Invalid input value",
   "The [S1] value must be larger than [I1]."},
  {0x20006, "InvalidInputValueBeetweenI", "Invalid input value",
   "The [S1] value must be between [I1] and [I2]."},
  {0x20007, "InvalidInputValueSmallerThanR", "Invalid input value",
   "The [S1] value must be smaller than [R1]."},
  {0x20008, "InvalidInputValueLargerThanR", "Invalid input value",
   "The [S1] value must be larger than [R1]."},
  {0x20009, "InvalidInputValueBeetweenR", "Invalid input value",
   "The [S1] value must be between [R1] and [R2]."},
  {0x2000a, "InvalidInputValueSmallerThanC", "Invalid input value",
   "The [S1] value must be smaller than [S2]."},
  {0x2000b, "InvalidInputValueLargerThanC", "Invalid input value",
   "The [S1] value must be larger than [S2]."},
  {0x2000c, "InvalidInputType", "Invalid type of object",
   "The [S1] argument is not of an allowed type."},
  {0x2000d, "InvalidInputObjectNotInInfiniteBox", "Invalid input value",
   "The [S1] must be inside the infinite box."},
  {0x2000e, "InvalidInputObjectTypeNotSupported", "Invalid input type",
   "The [S1] must be a [S2]."},
  {0x2000f, "InvalidInputObjectIsEmpty", "Object is empty",
   "The [S1] object does not contain any [S2] object"},
  {0x20010, "InvalidInputCoordinatesDifferentFromPreviousOnes", "Invalid coordinates",
   "The input coordinates ( [R1] , [R2] , [R3] ) are different from previous input coordinates ( [R4] , [R5] , [R6] )."},
  {0x20011, "InvalidInputPointIsNotOnSurface", "The input point should be located on the surface",
   "The input point ( [R1] , [R2] , [R3] ) is not close enough from the surface."},
  {0x20012, "InvalidInputMacroElementWithSeveralComponents", "Too many components.",
   "An input composite geometric element contains several 3D components."},
  {0x20013, "InvalidInputMergeIsNotPossible", "Impossible to merge the curves.",
   "No long enough common zone was found on both curves."},
  {0x20014, "InvalidSurface", "Invalid Surface",
   "Surfaces with degenerate normal are not allowed"},
  {0x20015, "ObjectCannotBeReferredTo", "Input object cannot be referred to.",
   "The input object must be a TOV object and must be in the same container as the refering TOV object."},
  {0x20016, "ModificationWhileEquationOpened", "Cannot change the object while its equations are opened.",
   "An attempt to change the geometry of the object was made while its equations are still in use."},
  {0x20017, "InvalidInputOrientation", "Invalid orientation.",
   "The orientation value must be -1 or 1."},
  {0x20018, "InvalidInputObjectCannotBelongToSeveralObjects", "An object cannot belong to several objects.",
   "You tried to put into a [S1] a [S2] already belonging to a [S3]."},
  {0x20019, "InvalidInputCurveDoesNotBelongToEdgeCurve", "The specified Curve does not belong to the EdgeCurve.",
   "The specified Curve must belong to the EdgeCurve. Check EdgeCurve's contents with Next method."},
  {0x2001a, "InvalidInputCurveSeveralTimesInEdgeCurve", "A curve cannot be several times within an EdgeCurve.",
   "The input curve already belongs to the EdgeCurve. Check the EdgeCurve using NextThru method before entering new curves."},
  {0x2001b, "CloudOfPointsVectorIsNotDefined", "The CloudOfPoints does not include a vector definition.",
   "You tried to set a vector value for a CloudOfPoints with no vector defined."},
  {0x2001c, "SelfIntersectingSurface", "Surface would be self-intersecting.",
   "This [S1] surface cannot have [S2] [R1]."},
  {0x2001d, "PointNotOnSurface", "The input point does not lie on this surface.",
   "The point ([R1],[R2],[R3]) does not lie on this [S1]."},
  {0x2001e, "BadOrder", "Arguments must have a nice order.",
   "The [S1] must be [S2] the [S3]."},
  {0x2001f, "IntervalPeriodConflict", "Interval length is incompatible with period.",
   "The [S1] must be [S2] the period."},
  {0x20020, "NonIncreasingValues", "Non Increasing Values.",
   "The [S1] must be increasing."},
  {0x20021, "InvalidInputPeriodicMultiplicities", "Invalid multiplicities for periodic KnotVector.",
   "The first and last multiplicity of a periodic KnotVector should be the same."},
  {0x20022, "InvalidInputNonPeriodicMultiplicities", "Invalid multiplicities for KnotVector.",
   "The first and last multiplicity of a non-periodic KnotVector must be equal to [I1]."},
};

constexpr KORErrorTemplate kInternalTemplates[] = {
  {0x20001, "UnavailableMethod", "Method not yet available",
   "The method [S1] for the [S2] object is not yet available."},
  {0x20002, "ObjectCreationFailed", "Object creation failed",
   "[S1] class object could not be created."},
  {0x20003, "InterfaceBindingFailed", "Interface Binding failed",
   "Binding of [S1] implementation to [S2] interface failed. Check Dictionary."},
  {0x20004, "InvalidOrderMethodCall", "Method is not available at this point",
   "The method [S1] should be called after a call to [S2]."},
  {0x20005, "InvalidParameterValue", "Invalid Value for Parameter",
   "The numerical value for a parameter is outside the valid range."},
  {0x20006, "InvalidObjectType", "Invalid Value for object type",
   "No class can me matched to the object type value [I1] ."},
  {0x20007, "ObjectShouldBeA", "Invalid type of object",
   "The [S1] should be a [S2]."},
  {0x20008, "InvalidMethodCall", "Method is not available for this object",
   "The method [S1] should not be called for this object."},
  {0x20009, "NotValuableParameter", "KORCrvParam or KORSurParam not associated to a geometric object.",
   "The parameters of type KORCrvParam or KORSurParam must be filled by a CreateParam \non a geometricobject (KORCurve or KORSurface) to be valuable by a method [S1]."},
  {0x2000a, "GetLimitsOnEmptyBox", "[S1] on an empty [S2] has no mean.",
   "The method [S1] assumes that the [S2] is not empty. You should use the method IsEmpty \nbefore to ensure it is not empty before calling it."},
  {0x2000b, "PointSurfaceProjectionFailed", "The point could not be projected on the surface.",
   "The point ( [R1] , [R2] , [R3] ) was expected to be able to be projected on a surface /nand the projection actually failed."},
  {0x2000c, "PointCurveProjectionFailed", "The point could not be projected on the curve.",
   "The point ( [R1] , [R2] , [R3] ) was expected to be able to be projected on a curve /nand the projection actually failed."},
  {0x2000d, "UnavailableResult", "Unavailable result of multiple evaluation.",
   "The result [S1] of a multiple evaluation asked to a [S2] has not been ordered previously by SetCommand."},
  {0x2000e, "UnsetObject", "The [S1] is not set yet.",
   "A method of this [S1] should not be called before this object is initialized"},
  {0x2000f, "InvalidStreamUnstreamOrder", "Error while [S1] an object, linked objects processing is not completed.",
   "A [S2] method cannot be called while [S1] an object (tag [I1], type [I2]), as far as linked objects processing is not completed."},
  {0x20010, "InvalidStreamUnstreamOfLinks", "Error in linked objects processing, while [S1] an object.",
   "While [S1] an object (tag [I1], type [I2]), the [S2] method cannot be called when [S3]."},
  {0x20011, "InvalidStreamLinksCountExceeded", "Exceeding linked objects processing expectation while streaming an object.",
   "While streaming an object (tag [I1], type [I2]), trying to write too many linked objects."},
  {0x20012, "CorruptedContainer", "Geometric container cannot be read.",
   "Checking flags are not found at the expected positions, geometric container is considered corrupted and cannot be read."},
  {0x20013, "UnknownObjectType", "Unaccessible object type.",
   "The [I1] type cannot be interpreted with that version."},
  {0x20014, "UnknownVersion", "Unknown version.",
   "The [S1] version for geometric container does not match the current version, nor one of its predecessors."},
};
// clang-format on

static_assert(std::size(kInputTemplates) == 34 && KORIdsFollowRows(kInputTemplates));
static_assert(std::size(kInternalTemplates) == 20 && KORIdsFollowRows(kInternalTemplates));
} // namespace

std::span<const KORErrorTemplate> KORGeometricObjectsErrorTables::InputTemplates() { return kInputTemplates; }

std::span<const KORErrorTemplate> KORGeometricObjectsErrorTables::InternalTemplates() { return kInternalTemplates; }

std::span<const KORErrDsc> KORGeometricObjectsErrorTables::InputRows() { return KORCodedRowsOf<kInputTemplates>; }

std::span<const KORErrDsc> KORGeometricObjectsErrorTables::InternalRows() { return KORCodedRowsOf<kInternalTemplates>; }
