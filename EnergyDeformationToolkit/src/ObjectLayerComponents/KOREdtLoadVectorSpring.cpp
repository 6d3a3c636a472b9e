#include "KOREdtLoadVectorSpring.h"

// The toolkit's exported vector spring. Weak while it is built beside this layer: a library without it
// makes no kernel load (-215, not provided).
int DM_add_VectorSpring(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, int vec_kind, double* dpt,
                        double* vec, int vec_flag, double gain, int tag) __attribute__((weak));

int KOREdtAddVectorSpring(DS_dmod* dmod, int tag_flag, int domain_flag, int vec_kind, double* dpt, double* vec,
                          double gain)
{
  if (!DM_add_VectorSpring)
    return -215;
  int rtn_err = 0;
  return DM_add_VectorSpring(rtn_err, dmod, tag_flag, domain_flag, vec_kind, dpt, vec, vec ? 1 : 0, gain, -1);
}
