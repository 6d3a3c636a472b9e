#include "KOREdtLoadPressure.h"

#include "DMLoadInterface.h"

int KOREdtAddPressure(DS_dmod* dmod, int tag_flag, int domain_flag, double* first, double* second, double gain)
{
  const int negate_flag = gain < 0.0 ? 1 : 0;
  const double magnitude = negate_flag ? -gain : gain;
  int rtn_err = 0;
  if (first && !second)
    return DM_add_pt_press(rtn_err, dmod, tag_flag, domain_flag, first, magnitude, negate_flag, -1);
  return DM_add_dist_press(rtn_err, dmod, tag_flag, domain_flag, first, second, magnitude, negate_flag, -1);
}
