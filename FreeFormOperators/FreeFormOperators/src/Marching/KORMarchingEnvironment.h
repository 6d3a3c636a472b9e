#ifndef KORMarchingEnvironment_h
#define KORMarchingEnvironment_h

// The switches of the marching operator, read once per process as decimal integers (text that is not
// a number reads as 0).

// The tolerance factor m: interpolation 0.1 m and sampling 30 m resolutions. Unset, 0, negative or not
// a number counts as 1: the tolerance is never zero.
long KORMarchingToleranceFactor();
// The value of the interpolation switch, 0 when unset; 3 asks for the five-value repartition.
long KORMarchingInterpolationSwitch();
// The precision report's grid: 0 when unset (no report), else rows x 100 + points per row.
long KORMarchingVerifSwitch();
// Whether the verification variable is set at all.
bool KORMarchingVerifIsSet();

#endif
