#ifndef TestTypeCodes_h
#define TestTypeCodes_h

// Type codes of the families (IsATypeOf) that the code under test selects on.
inline constexpr unsigned int TestCurveType = 0x3000002;
inline constexpr unsigned int TestPCurveType = 0x3700003;
inline constexpr unsigned int TestPointType = 0x4000002;
inline constexpr unsigned int TestPointOnEdgeCurveType = 0x4310004;

#endif
