#ifndef KORCurveTypeCodes_h
#define KORCurveTypeCodes_h

// Geometric type identifiers of the curves whose kind the operators test with IsATypeOf.
namespace KORCurveTypeCode
{
inline constexpr unsigned int Line = 0x03500003u;
inline constexpr unsigned int EdgeCurve = 0x03400003u;
inline constexpr unsigned int PCurve = 0x03700003u;
} // namespace KORCurveTypeCode

#endif
