#ifndef KORSurfaceTypeCodes_h
#define KORSurfaceTypeCodes_h

// Geometric type identifiers of the surfaces whose kind the operators test with IsATypeOf.
namespace KORSurfaceTypeCode
{
inline constexpr unsigned int Surface = 0x06000002u;
inline constexpr unsigned int Plane = 0x06090004u;
inline constexpr unsigned int Cylinder = 0x06051005u;
inline constexpr unsigned int Cone = 0x06053005u;
inline constexpr unsigned int Sphere = 0x06052005u;
inline constexpr unsigned int Torus = 0x06054005u;
inline constexpr unsigned int TabulatedCylinder = 0x060D0004u;
inline constexpr unsigned int Revolution = 0x060A0004u;
inline constexpr unsigned int Sweep = 0x060C0004u;
inline constexpr unsigned int Offset = 0x06080004u;
inline constexpr unsigned int ProcOffset = 0x060E0004u;
inline constexpr unsigned int GenericFillet = 0x060F0004u;
inline constexpr unsigned int Nurbs = 0x06070004u;
inline constexpr unsigned int Fillet = 0x06060004u;
inline constexpr unsigned int GenericRuled = 0x06100004u;
// Walls of pocket borders.
inline constexpr unsigned int Chamfer = 0x06010004u;
inline constexpr unsigned int Draft = 0x06040004u;
} // namespace KORSurfaceTypeCode

#endif
