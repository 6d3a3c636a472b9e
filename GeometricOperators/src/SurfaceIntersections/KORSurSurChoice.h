#ifndef KORSurSurChoice_h
#define KORSurSurChoice_h

class KORGeoFactory;
class KORSurface;

// The operator that intersects two surfaces, chosen from their kinds and positions.
enum class KORSurSurOperator
{
  PlnPln,
  PlnSur,
  WithInits
};

// The choice with the operands as the operator receives them: the plane first for the plane/surface
// operator, whose order is 1 when the caller gave the plane first and 0 when the operands were
// swapped. The offset flag tells whether the pair holds an offset surface away from its partner.
struct KORSurSurChoice
{
  KORSurSurOperator kind = KORSurSurOperator::WithInits;
  KORSurface* first = nullptr;
  KORSurface* second = nullptr;
  long order = 1;
  int offsetFlag = 0;
};

// iSurface1 and iSurface2 are distinct and not null.
KORSurSurChoice KORChooseSurSurIntersection(const KORGeoFactory& iFactory, KORSurface* iSurface1,
                                            KORSurface* iSurface2, unsigned char iExact);

// Whether the plane/surface operator takes the pair: iSurface is the operand represented by the plane
// iPlaneRep, iOtherRep the representation of the other operand iOther.
bool KORUsePlnSurIntersection(const KORGeoFactory& iFactory, const KORSurface& iSurface, const KORSurface& iPlaneRep,
                              const KORSurface& iOtherRep, const KORSurface& iOther, unsigned char iExact);

#endif
