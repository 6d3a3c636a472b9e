#include "EnergyDeformationSteps.h"

#include "DMModelInterface.h"
#include "DMScaleInterface.h"
#include "DMSolveInterface.h"
#include "DS_cstrn.h"
#include "DS_dmod.h"
#include "DS_pfunc.h"
#include "DS_point_cstrn.h"
#include "KORKnotVector.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "ReadWriteGeometries.h"

#include <cstdio>

// The sheet becomes a deformable model pulled towards its own shape (delta 1); a point constraint moves its
// middle 0.2 along the normal; the solved poles are written back into the sheet.
void ShowEnergyDeformation(KORNurbsSurface* iSheet)
{
  KORSurLimits box;
  iSheet->GetLimits(box);
  const KORSurParam middle(0.5, 0.5, box);
  KORMathPoint start;
  KORMathDirection normal;
  iSheet->EvalPoint(middle, start);
  iSheet->EvalNormal(middle, normal);
  const KORMathPoint target = start + 0.2 * KORMathVector(normal);

  int rtn = 0;
  DS_pfunc* shape = ReadWriteGeometries::GetDS_pfuncFromNurbsSurface(iSheet);
  DS_dmod* model =
    shape ? DM_make_dmod_surface(rtn, shape, nullptr, 0, 2, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0)
          : nullptr;
  if (!model)
  {
    std::printf("Energy deformation of the bicubic sheet: no model (%d)\n", rtn);
    return;
  }
  double uv[2] = {0.5, 0.5};
  DM_scale_unit_dpt_to_pfunc(rtn, model->pfunc, 2, uv);
  const double goal[3] = {target.GetX(), target.GetY(), target.GetZ()};
  model->add_cstrn(new DS_point_cstrn(model, nullptr, ds_src_user, nullptr, uv, goal, nullptr, nullptr, nullptr,
                                      nullptr, DS_CST_POS_1, 1.0, 1.0, ++model->tag_counter, nullptr),
                   1);
  DM_solve(rtn, model, 1, 0.0);
  if (rtn == 0)
    ReadWriteGeometries::GetNurbsSurfaceFromDS_pfunc(model->pfunc, iSheet);
  KORMathPoint reached;
  iSheet->EvalPoint(middle, reached);
  std::printf("Bicubic sheet of %ld x %ld poles as a deformable model, its middle moved 0.2 along the normal "
              "(solve %d): distance of the written-back sheet to the target %.3g\n",
              static_cast<long>(iSheet->GetKnotVectorU()->GetNumberOfControlPoints()),
              static_cast<long>(iSheet->GetKnotVectorV()->GetNumberOfControlPoints()), rtn, reached.DistanceTo(target));
  int deleteErr = 0;
  DM_delete_dmod(deleteErr, model);
}
