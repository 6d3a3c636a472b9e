#ifndef DSTolerances_h
#define DSTolerances_h

// The distance tolerance of the kernel (every kernel tolerance is a multiple of it) and the angle
// tolerance, stored and reported only.
extern double DS_tolerance;
extern double DS_angle_tol;

#endif
