#include "KOREdtLoadVectorSpring.h"

#include "DMPickInterface.h"

int KOREdtAddVectorSpring(DS_dmod* dmod, int tag_flag, int domain_flag, int vec_kind, double* dpt, double* vec,
                          double gain)
{
  int rtn_err = 0;
  return DM_add_VectorSpring(rtn_err, dmod, tag_flag, domain_flag, vec_kind, dpt, vec, vec ? 1 : 0, gain, -1);
}
