#include "DMErrorCodes.h"

namespace
{
struct DMErrorMeaning
{
  int code;
  const char* meaning;
};

constexpr DMErrorMeaning kErrorMeanings[] = {
  {-102, "model pointer null"},
  {-103, "the active patch is asked for (tag_flag 1 or -1) and there is none"},
  {-104, "end conditions asked of a patch (a model with a parent)"},
  {-106, "the new patch covers the whole domain of its parent"},
  {-107, "the new patch overlaps an existing child patch"},
  {-108, "the model is not a curve model"},
  {-109, "the model is not a surface model"},
  {-111, "the patch to remove is a root model"},
  {-114, "no patch with that tag or entity"},
  {-115, "the model's shape is not a B-spline or NURBS shape (DS_PFN 1 to 4)"},
  {-116, "the pfunc is not a B-spline curve (DS_PFN 1) or surface (DS_PFN 2) as the function requires"},
  {-117, "the pfunc is not a NURBS curve (3) or surface (4) as required"},
  {-118, "the pfunc is not a circle/ellipse curve (5)"},
  {-119, "the model has no shape pfunc"},
  {-120, "no constraint, load or tagged object with that tag"},
  {-122, "point dimension (domain_dim) not 1 or 2, or not the shape's domain dimension"},
  {-123, "a domain point lies outside the domain it is converted from or to, or the kernel failed to build or evaluate the result"},
  {-126, "the two axis vectors of a circle/ellipse are parallel or one is degenerate"},
  {-127, "src_type not 0 to 3"},
  {-128, "the curve sources given break the rule of the source kind (a domain curve is missing and no complete function source replaces it), or a curve was not cut at the element boundaries"},
  {-129, "a domain curve's image dimension differs from its model's domain dimension"},
  {-130, "the zone and the model's shape differ in domain dimension"},
  {-131, "the domain curve's image dimension differs from the surface's domain dimension"},
  {-132, "the curve load's domain curve has another image dimension than the model's domain dimension"},
  {-133, "the curve load's target curve has another image dimension than the model"},
  {-134, "a domain curve is not a curve (domain dimension not 1)"},
  {-135, "the curve load's domain curve or target curve is not a curve (domain dimension not 1)"},
  {-136, "the ellipse's bounding box is not inside the shape's domain"},
  {-137, "the solver reports conflicting constraints (positive solver result)"},
  {-138, "no convergence within the iteration limit (solver result -1)"},
  {-139, "the constraint refuses the requested behaviour or state"},
  {-140, "the constraint's rights (bit 1 of its behaviour word) forbid converting it"},
  {-141, "the constraint's rights (bit 0 of its behaviour word) forbid removing it"},
  {-142, "the constraint's source kind cannot be turned into a load"},
  {-143, "the load's type cannot be turned into a constraint"},
  {-144, "the constraint is neither a point nor a curve constraint"},
  {-145, "the tagged object has no domain point to read or move"},
  {-146, "the tagged object has no image point of that kind"},
  {-147, "the image point is not movable"},
  {-148, "the pick line hits no patch"},
  {-149, "an output array argument must arrive null (the function allocates it)"},
  {-150, "an output array is null"},
  {-151, "a required argument is null"},
  {-152, "tag_flag 0"},
  {-153, "patch refinement below 1"},
  {-154, "continuity outside -1 to 2"},
  {-155, "walk_flag not 0, 1 or 2"},
  {-156, "cont_flag not 0 or 1"},
  {-157, "dt not above DS_tolerance"},
  {-158, "mass negative"},
  {-159, "damp negative"},
  {-160, "tag not allowed: a new model takes -1 or a tag of at least 2; a new constraint or load takes -1 (draw the next tag of its tree) or a tag of at least 1"},
  {-161, "end condition outside 0 to 2"},
  {-162, "singularity flag outside 0 to 3"},
  {-163, "negate_flag not 0 or 1"},
  {-164, "spring count below 1"},
  {-165, "point index outside the tagged object's points"},
  {-166, "dir_flag outside 0 to 2"},
  {-167, "empty or reversed pick range"},
  {-168, "first energy weight negative (alpha; au or av)"},
  {-169, "second energy weight negative (beta; bu or bv)"},
  {-170, "delta negative"},
  {-171, "both curve weights at or below DS_tolerance"},
  {-172, "integration degree out of range: it must be above 0, at most 79 and at least twice the degree (each direction)"},
  {-173, "image_dim below 1"},
  {-174, "degree negative"},
  {-175, "knot count below 1"},
  {-176, "knot indices do not fit: the last knot index plus 2 must equal dof_count plus degree"},
  {-178, "tolerance not positive"},
  {-179, "default state not 0 or 1"},
  {-180, "interior state not 0 or 1"},
  {-181, "ipt_flag not 0 or 1"},
  {-182, "constraint state outside -1 to 1"},
  {-183, "inc_flag not 0 or 1"},
  {-184, "group_flag not 0 or 1"},
  {-185, "seam number outside the patch's seams"},
  {-186, "display gain smaller than DS_tolerance in magnitude"},
  {-187, "mesh count not positive (the v count only for surfaces)"},
  {-188, "journal cascade value outside 0 to 3"},
  {-202, "fillet radius above half the rectangle's shorter side"},
  {-203, "fillet radius not above DS_tolerance"},
  {-204, "source selector not 1 or 2"},
  {-205, "a circle angle outside [-DS_tolerance, 2*pi + DS_tolerance]"},
  {-206, "image scale factor smaller than DS_tolerance in magnitude"},
  {-207, "domain_flag value not accepted by the function"},
  {-209, "zone flag not 0 or 1"},
  {-211, "the model's tree belongs to a link mesh (extrapolation refused)"},
  {-212, "a B-spline basis was not built (allocation failed)"},
  {-213, "the pfunc was not built or copied (allocation failed)"},
  {-214, "the model was not built (allocation failed)"},
  {-215, "the operation is not available"},
};
} // namespace

const char* DM_error_meaning(int code)
{
  if (code >= -18 && code <= -1)
    return "hardware fault caught during the call";
  if (code == -24)
    return "out of memory";
  for (const DMErrorMeaning& entry : kErrorMeanings)
    if (entry.code == code)
      return entry.meaning;
  return nullptr;
}
