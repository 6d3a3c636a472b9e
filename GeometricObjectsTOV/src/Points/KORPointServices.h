#ifndef KORPointServices_h
#define KORPointServices_h

#include "KORMathPoint.h"

class KORGeometry;
class KORMathBox;
class KORPoint;
class KORTransfoManager;

// What the point classes share.
namespace KORPointServices
{
// Kind codes that the points test and that have no name of their own elsewhere.
inline constexpr unsigned int PointKind = 0x04000002u;
inline constexpr unsigned int CartesianPointKind = 0x04100003u;

// Input error 0x20001 with iWhat ("Curve pointer") for a null pointer.
void CheckPointer(const void* iPointer, const char* iWhat);

// The other point's position when iOther is a point, with the manager's image of iPosition;
// false when iOther is no point or the manager has no transformation to apply.
bool ImageAndOther(KORTransfoManager& iManager, const KORMathPoint& iPosition, const KORGeometry* iOther,
                   KORMathPoint& oImage, KORMathPoint& oOther);

// The box reduced to a point.
void BoxOf(const KORMathPoint& iPoint, KORMathBox& oBox);
} // namespace KORPointServices

#endif
