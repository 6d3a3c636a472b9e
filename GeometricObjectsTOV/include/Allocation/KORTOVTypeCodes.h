#ifndef KORTOVTypeCodes_h
#define KORTOVTypeCodes_h

// Geometric type codes, the argument of IsATypeOf. Bits 0-3 hold a level L from 0 to 7; then one
// hexadecimal digit per level from the top nibble down (bits 28-31 digit 1, ..., bits 4-7 digit 7).
// A code of level L names every class whose first L digits are those of the code. Geometry has
// first digit 0, laws 1, the root container F at every level.

// Every geometry (0x00000001) and every point (0x04000002) have no trace name.
inline constexpr unsigned int KORCurveType = 0x03000002u;
inline constexpr unsigned int KOREdgeCurveType = 0x03400003u;
inline constexpr unsigned int KORIntCurveType = 0x03410004u;
inline constexpr unsigned int KORSimCurveType = 0x03430004u;
inline constexpr unsigned int KORPCurveType = 0x03700003u;
inline constexpr unsigned int KORMacroPointType = 0x04200003u;
inline constexpr unsigned int KORPointOnCurveType = 0x04300003u;
inline constexpr unsigned int KORPointOnSurfaceType = 0x04400003u;
inline constexpr unsigned int KORSurfaceType = 0x06000002u;
inline constexpr unsigned int KORCellType = 0x09000002u;
inline constexpr unsigned int KORDomainType = 0x0A000002u;

// 1 when a class of code iOwnCode belongs to the type that iQueryCode names, else 0. A query level
// above 7 names nothing.
int KORTOVIsATypeOf(unsigned int iOwnCode, unsigned int iQueryCode);

// The name under which traces print a family code ("KORCurveType", ...); null for other codes.
const char* KORTOVTypeCodeName(unsigned int iCode);

#endif
