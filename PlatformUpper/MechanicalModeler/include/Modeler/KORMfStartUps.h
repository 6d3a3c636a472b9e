#ifndef KORMfStartUps_h
#define KORMfStartUps_h

// The start-ups that every part container opens: features carrying a solid's geometry, and any other
// 3D geometry, found by type and name (both the constant).
inline constexpr char MfSolidGeom[] = "SolidGeom";
inline constexpr char MfGeom3D[] = "Geom3D";
inline constexpr char MfStartUpCatalog[] = "MechanicalModelerStartUps";

#endif
