#ifndef KORIntersectionSign_h
#define KORIntersectionSign_h

// Side of an intersection solution with respect to the surface normal: 1 along it, -1 against it, 5 for a
// tangent solution or no sign, 0 for a point on the surface or a side not computed.
using KORIntersectionSign = long;

#endif
