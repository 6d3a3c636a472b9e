#ifndef KOREdtLoadPressure_h
#define KOREdtLoadPressure_h

class DS_dmod;

// The kernel pressure of the object layer's pressure loads: the magnitude of the gain with its sign apart.
// A first point without a second is a point pressure; otherwise a pressure over the domain between the two
// (null ends: the ends of the domain). Returns the new tag or the kernel's code.
int KOREdtAddPressure(DS_dmod* dmod, int tag_flag, int domain_flag, double* first, double* second, double gain);

#endif
