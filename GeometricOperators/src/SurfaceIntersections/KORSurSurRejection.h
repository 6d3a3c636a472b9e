#ifndef KORSurSurRejection_h
#define KORSurSurRejection_h

class KORMathBox;
class KORSurface;
class KORSurLimits;

// One operand of a surface/surface intersection as the quick tests see it: the operand, the surface
// that represents it (every type test and evaluation uses that one) and its working domain.
struct KORSurSurOperand
{
  const KORSurface* operand = nullptr;
  const KORSurface* representation = nullptr;
  const KORSurLimits* domain = nullptr;
};

// The quick proofs that two surfaces cannot meet, in the order the run tries them; each answers true
// when it proves it. iSearchBox may be empty (no search box). r is the resolution.

// Cylinders, cones and tori: their axes too far apart for their radii, or (cylinders and cones) their
// axial extents apart.
bool KORSurSurAxesApart(const KORSurSurOperand& iFirst, const KORSurSurOperand& iSecond, double iResolution);
// The implicit equation of iImplicit keeps one sign over every patch box of iOther (inflated by r)
// within its working domain; false when iImplicit has no implicit equation.
bool KORSurSurImplicitApart(const KORSurSurOperand& iImplicit, const KORSurSurOperand& iOther,
                            const KORMathBox& iSearchBox, double iResolution);
// The bounding boxes apart by more than r, when each representation's limits hold its working domain.
bool KORSurSurBoxesApart(const KORSurSurOperand& iFirst, const KORSurSurOperand& iSecond, double iResolution);
// A constant-radius fillet whose tube lies inside a torus's tube.
bool KORSurSurFilletInsideTorus(const KORSurSurOperand& iFirst, const KORSurSurOperand& iSecond, double iResolution);
// Two offsets of one reference at offsets more than r apart.
bool KORSurSurOffsetsApart(const KORSurSurOperand& iFirst, const KORSurSurOperand& iSecond, double iResolution);

// Every test above in its order.
bool KORSurSurCannotMeet(const KORSurSurOperand& iFirst, const KORSurSurOperand& iSecond, const KORMathBox& iSearchBox,
                         double iResolution);

// Whether the border of a plane may be ignored: its working domain holds the whole search box in the
// plane's coordinates, with a margin of r. False for another surface or without a search box.
bool KORSurSurPlaneHoldsSearchBox(const KORSurSurOperand& iOperand, const KORMathBox& iSearchBox, double iResolution);

#endif
