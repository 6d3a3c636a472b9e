#include "KOREdtLoadVectorSpring.h"

#if __has_include("DMPickInterface.h")
#include "DMPickInterface.h"
#endif

int KOREdtAddVectorSpring(DS_dmod* dmod, int tag_flag, int domain_flag, int vec_kind, double* dpt, double* vec,
                          double gain)
{
#if __has_include("DMPickInterface.h")
  int rtn_err = 0;
  return DM_add_VectorSpring(rtn_err, dmod, tag_flag, domain_flag, vec_kind, dpt, vec, vec ? 1 : 0, gain, -1);
#else
  // Until the toolkit exports its vector spring, no kernel load is made.
  (void)dmod, (void)tag_flag, (void)domain_flag, (void)vec_kind, (void)dpt, (void)vec, (void)gain;
  return -215;
#endif
}
