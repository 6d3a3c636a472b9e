#ifndef KOREdtLoadVectorSpring_h
#define KOREdtLoadVectorSpring_h

class DS_dmod;

// The kernel vector spring of the object layer's vector-spring loads (vec_flag 1 when a target is given).
// Returns the new tag or the kernel's code.
int KOREdtAddVectorSpring(DS_dmod* dmod, int tag_flag, int domain_flag, int vec_kind, double* dpt, double* vec,
                          double gain);

#endif
