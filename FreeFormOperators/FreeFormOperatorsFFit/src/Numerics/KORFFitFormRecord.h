#ifndef KORFFitFormRecord_h
#define KORFFitFormRecord_h

// The description of one form (one point set) that the kernel's routines read.
struct KORFFitFormRecord
{
  int nbCoordinates = 0;        // 1 to 3
  int columnOffset = 0;         // the form's first coordinate column in the point array, minus 1
  double weight = 0.;           // 1 / forms (1 / additional entries for an additional entry)
  double referenceDistance = 0.;
  unsigned char flags = 0;      // bit 0: coordinates unscaled
  double scale[3] = {1., 1., 1.};

  bool IsUnscaled() const { return (flags & 1U) != 0; }
  double Scale(int iCoordinate) const { return IsUnscaled() ? 1. : scale[iCoordinate]; }
};

#endif
